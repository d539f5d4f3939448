"""The project's documents and their fenced blocks, as the documentation tests read them."""
import os
import re

SKIPPED = {"build", "dist", ".git"}
FENCE = re.compile(r"^(\s*)```(.*)$")
HEADING = re.compile(r"^#+\s+(.*)$")


def documents(project):
    """The documents for readers, as paths relative to the project: every README.md, and
    every Markdown file in docs/. Notes elsewhere are working papers, not held to this."""
    found = []
    for folder, subfolders, files in os.walk(project):
        subfolders[:] = sorted(d for d in subfolders if d not in SKIPPED and not d.startswith("."))
        in_docs = os.path.relpath(folder, project).split(os.sep)[0] == "docs"
        found += [os.path.relpath(os.path.join(folder, name), project) for name in sorted(files)
                  if name == "README.md" or (in_docs and name.endswith(".md"))]
    return found


class Block:
    def __init__(self, path, line, heading, info, lines):
        self.path, self.line, self.heading, self.info, self.lines = path, line, heading, info, lines

    def where(self):
        return "%s:%d (%s)" % (self.path, self.line, self.heading)


def fenced_blocks(project, path):
    """The fenced code blocks of a document, each with its first line's number and the
    heading it stands under; a block indented in a list loses that indentation."""
    with open(os.path.join(project, path), encoding="utf-8") as f:
        lines = f.read().split("\n")
    blocks, heading, at = [], os.path.basename(path), 0
    while at < len(lines):
        fence = FENCE.match(lines[at])
        if not fence:
            title = HEADING.match(lines[at])
            if title:
                heading = title.group(1)
            at += 1
            continue
        indent, start, body = fence.group(1), at + 1, []
        at += 1
        while at < len(lines) and not FENCE.match(lines[at]):
            body.append(lines[at][len(indent):] if lines[at].startswith(indent) else lines[at])
            at += 1
        blocks.append(Block(path, start + 1, heading, fence.group(2).strip(), body))
        at += 1
    return blocks


def text_outside_blocks(project, path):
    """The document's lines with those of its fenced blocks blanked out, so that a link
    written inside an example is not taken for one."""
    with open(os.path.join(project, path), encoding="utf-8") as f:
        lines = f.read().split("\n")
    inside = False
    for k, line in enumerate(lines):
        if FENCE.match(line):
            inside = not inside
            lines[k] = ""
        elif inside:
            lines[k] = ""
    return lines


def finish(checked, failed, what):
    """Prints the closing line and gives the exit status; documents with nothing of what
    a test checks fail it, since then its reading of them has gone wrong."""
    if checked == 0:
        print("FAIL no %s found in the documents" % what)
        failed = 1
    print("%d passed, %d failed" % (max(checked - failed, 0), failed))
    return 1 if failed else 0
