#!/usr/bin/python3
"""Runs every example of the project's documents and compares what it prints with what
the document prints under it.

    run_examples.py --path DIR --pythonpath DIR PROJECT_FOLDER

An example is a fenced block in one of the project's documents (every README.md, and
the Markdown files of docs/):
- a shell example holds lines that begin with "$ ": each such line (with the lines that
  a trailing backslash joins to it) is a command, run by bash in the project folder with
  DIR first on the PATH, and the lines under it, up to the next command, are what it
  prints, its errors included;
- a Python example holds lines that begin with ">>> ": it runs as a doctest, with a fresh
  namespace for each block.
Blocks without either are instructions and are not run. A failure names the document,
the line and the heading of the example, and shows both outputs."""
import argparse
import doctest
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from markdown_files import documents, fenced_blocks, finish  # noqa: E402

PROMPT = "$ "


def shell_commands(block):
    """(line number, command, expected output) for each command of a shell example."""
    commands, at = [], 0
    while at < len(block.lines):
        line = block.lines[at]
        if not line.startswith(PROMPT):
            at += 1
            continue
        number, command = block.line + at, line[len(PROMPT):]
        while command.endswith("\\") and at + 1 < len(block.lines):
            at += 1
            command = command[:-1] + "\n" + block.lines[at]
        at += 1
        expected = []
        while at < len(block.lines) and not block.lines[at].startswith(PROMPT):
            expected.append(block.lines[at])
            at += 1
        commands.append((number, command, "\n".join(expected).rstrip("\n")))
    return commands


def indented(text):
    return "\n".join("    | " + line for line in text.split("\n"))


def run_shell(project, environment, block):
    failures = 0
    for number, command, expected in shell_commands(block):
        try:
            done = subprocess.run(["bash", "-c", command], cwd=project, env=environment, stdout=subprocess.PIPE,
                                  stderr=subprocess.STDOUT, timeout=300)
            printed = done.stdout.decode("utf-8", errors="replace").rstrip("\n")
        except subprocess.TimeoutExpired:
            printed = "(still running after 300 s)"
        if printed != expected:
            failures += 1
            print("FAIL %s:%d (%s): $ %s\n  the document shows:\n%s\n  it prints:\n%s"
                  % (block.path, number, block.heading, command, indented(expected), indented(printed)))
    return failures, len(shell_commands(block))


def run_python(project, block):
    text = "\n".join(block.lines) + "\n"
    test = doctest.DocTestParser().get_doctest(text, {}, block.heading, block.path, block.line - 1)
    report = []
    runner = doctest.DocTestRunner(verbose=False)
    cwd = os.getcwd()
    os.chdir(project)
    try:
        runner.run(test, out=report.append)
    finally:
        os.chdir(cwd)
    if runner.failures:
        print("FAIL %s: %d of its Python examples print otherwise\n%s"
              % (block.where(), runner.failures, "".join(report)))
    return runner.failures, len(test.examples)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--path", required=True, help="folder put first on the PATH: the kelvaran command")
    parser.add_argument("--pythonpath", required=True, help="folder that holds the Python module")
    parser.add_argument("project")
    arguments = parser.parse_args()
    project = os.path.abspath(arguments.project)
    environment = dict(os.environ, LC_ALL="C.UTF-8",
                       PATH=os.path.abspath(arguments.path) + os.pathsep + os.environ.get("PATH", ""),
                       PYTHONPATH=os.path.abspath(arguments.pythonpath))
    sys.path.insert(0, os.path.abspath(arguments.pythonpath))

    failed = examples = 0
    for path in documents(project):
        for block in fenced_blocks(project, path):
            if any(line.startswith(PROMPT) for line in block.lines):
                f, n = run_shell(project, environment, block)
            elif any(line.lstrip().startswith(">>> ") for line in block.lines):
                f, n = run_python(project, block)
            else:
                continue
            failed += f
            examples += n
    return finish(examples, failed, "example")


if __name__ == "__main__":
    sys.exit(main())
