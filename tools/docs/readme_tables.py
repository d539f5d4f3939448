#!/usr/bin/env python3
"""Holds README.md to the function table.

    readme_tables.py --summary FUNCTION_SUMMARY [--update] PROJECT_FOLDER

"The functions at a glance" holds, between its two marker comments, exactly what
function_summary --functions writes from FunctionTable; --update writes it there. Every
message of the message table appears in the first column of the table under "Messages",
and that column holds nothing else. A failure names the functions and messages that
differ."""
import argparse
import re
import subprocess
import sys

BEGIN = "<!-- Written from FunctionTable by tools/docs/readme_tables.py --update: do not edit by hand. -->"
END = "<!-- End of the tables written from FunctionTable. -->"
MESSAGES_HEADING = "## Messages"
UPDATE = "/usr/bin/python3 tools/docs/readme_tables.py --summary build/native/tools/docs/function_summary --update ."


def summary(program, what):
    return subprocess.run([program, what], check=True, capture_output=True, text=True).stdout


def function_rows(block):
    """The first cell of each row of the functions table, by the function's name."""
    rows = {}
    for line in block.splitlines():
        found = re.match(r"^\| `(\w+)\(", line)
        if found:
            rows[found.group(1)] = line
    return rows


def check_functions(readme, generated):
    """The failures, and the README with the generated tables in place (None when it has
    them already, or has no place for them)."""
    failures = []
    if readme.count(BEGIN) != 1 or readme.count(END) != 1 or readme.index(BEGIN) > readme.index(END):
        failures.append("README.md needs the two marker lines around the tables of the functions, once each:\n"
                        "  %s\n  %s" % (BEGIN, END))
        return failures, None
    start = readme.index(BEGIN) + len(BEGIN) + 1
    written = readme[start:readme.index(END)]
    if written.strip("\n") == generated.strip("\n"):
        return failures, None
    have, want = function_rows(written), function_rows(generated)
    missing = [name for name in want if name not in have]
    removed = [name for name in have if name not in want]
    changed = [name for name in want if name in have and have[name] != want[name]]
    if missing:
        failures.append("README.md lacks the functions " + ", ".join(missing))
    if removed:
        failures.append("README.md lists functions that the table no longer has: " + ", ".join(removed))
    if changed:
        failures.append("README.md describes these functions otherwise than the table: " + ", ".join(changed))
    if not (missing or removed or changed):
        failures.append("README.md's tables of the functions differ from the function table (the arguments)")
    return failures, readme[:start] + generated.strip("\n") + "\n" + readme[readme.index(END):]


def check_messages(readme, generated, failures):
    section = re.search(r"^%s.*?$(.*?)(?=^## |\Z)" % re.escape(MESSAGES_HEADING), readme, re.M | re.S)
    if not section:
        failures.append("README.md has no section \"%s...\"" % MESSAGES_HEADING)
        return
    listed = []
    for line in section.group(1).splitlines():
        if line.startswith("|") and not line.startswith("|---"):
            first = line.split(" | ")[0]
            listed += re.findall(r"`([^`]+)`", first)
    messages = generated.splitlines()
    missing = [m for m in messages if m not in listed]
    unknown = [m for m in listed if m not in messages]
    if missing:
        failures.append("README.md's messages lack " + ", ".join('"%s"' % m for m in missing))
    if unknown:
        failures.append("README.md's messages name texts that no function gives: " +
                        ", ".join('"%s"' % m for m in unknown))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--summary", required=True)
    parser.add_argument("--update", action="store_true")
    parser.add_argument("project")
    arguments = parser.parse_args()
    path = arguments.project + "/README.md"
    with open(path, encoding="utf-8") as f:
        readme = f.read()

    failures, updated = check_functions(readme, summary(arguments.summary, "--functions"))
    if arguments.update and updated is not None:
        with open(path, "w", encoding="utf-8") as f:
            f.write(updated)
        print("wrote the tables of the functions into README.md")
        failures = []
    check_messages(readme, summary(arguments.summary, "--messages"), failures)
    for failure in failures:
        print("FAIL " + failure)
    if updated is not None and not arguments.update:
        print("To write the tables from the function table: " + UPDATE)
    if any("messages" in f for f in failures):
        print("A message is written in the first column as the cell shows it, X for the name it quotes.")
    print("%d passed, %d failed" % (0 if failures else 1, 1 if failures else 0))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
