#!/usr/bin/env python3
"""Follows every link and picture of the project's documents.

    check_links.py PROJECT_FOLDER

A link to a file of the project must find it; a link to a heading (#anchor), in the same
document or another, must find that heading as GitHub names it. Links to web addresses
are not followed. A failure names the document, the line and the link."""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from markdown_files import HEADING, documents, finish, text_outside_blocks  # noqa: E402

LINK = re.compile(r"!?\[[^\]]*\]\(([^)\s]+)(?:\s+\"[^\"]*\")?\)")
CODE_SPAN = re.compile(r"`[^`]*`")


def anchor(heading):
    """The anchor GitHub gives a heading: lower case, punctuation dropped, blanks as hyphens."""
    text = re.sub(r"[`*_]", "", heading).strip().lower()
    text = re.sub(r"[^\w\- ]", "", text)
    return text.replace(" ", "-")


def anchors(project, path):
    found = set()
    for line in text_outside_blocks(project, path):
        title = HEADING.match(line)
        if title:
            name, n = anchor(title.group(1)), 1
            while name in found:  # a repeated heading gets -1, -2, ...
                name, n = "%s-%d" % (anchor(title.group(1)), n), n + 1
            found.add(name)
    return found


def main():
    project = os.path.abspath(sys.argv[1])
    failures = links = 0
    for path in documents(project):
        for number, line in enumerate(text_outside_blocks(project, path), 1):
            for target in LINK.findall(CODE_SPAN.sub("", line)):
                if re.match(r"^[a-z]+:", target):
                    continue
                links += 1
                file_part, _, heading = target.partition("#")
                linked = os.path.normpath(os.path.join(os.path.dirname(path), file_part)) if file_part else path
                problem = None
                if not os.path.exists(os.path.join(project, linked)):
                    problem = "no file %s" % linked
                elif heading and linked.endswith(".md") and heading not in anchors(project, linked):
                    problem = "no heading #%s in %s" % (heading, linked)
                if problem:
                    failures += 1
                    print("FAIL %s:%d: link %s: %s" % (path, number, target, problem))
    return finish(links, failures, "link")


if __name__ == "__main__":
    sys.exit(main())
