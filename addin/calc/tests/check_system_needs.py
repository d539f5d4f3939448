#!/usr/bin/env python3
"""Holds the README's minimum system for the Calc extension to the library itself.

    check_system_needs.py LIBRARY README

The newest version of the C library (GLIBC_), of the C++ library (GLIBCXX_) and of
LibreOffice's UNO (LIBO_UDK_) that the library's imports ask for must each be named in
the README's section on LibreOffice, which says which systems have them. A failure names
the version the library needs."""
import re
import subprocess
import sys

FAMILIES = ["GLIBC", "GLIBCXX", "LIBO_UDK"]


def version_key(version):
    return [int(part) for part in re.split(r"[._]", version)]


def newest_needed(library):
    imports = subprocess.run(["objdump", "-T", library], check=True, capture_output=True, text=True).stdout
    newest = {}
    for family, version in re.findall(r"\((%s)_([0-9][0-9._]*)\)" % "|".join(FAMILIES), imports):
        if family not in newest or version_key(version) > version_key(newest[family]):
            newest[family] = version
    return newest


def main(library, readme):
    with open(readme, encoding="utf-8") as f:
        section = re.search(r"^## LibreOffice.*?(?=^## |\Z)", f.read(), re.M | re.S)
    section = section.group(0) if section else ""
    failures = []
    newest = newest_needed(library)
    for family in FAMILIES:
        if family not in newest:
            failures.append("the library asks for no %s_ version at all: is it still the Calc component?" % family)
        elif not re.search(r"\b%s_%s\b" % (family, re.escape(newest[family])), section):
            failures.append("the library needs %s_%s, which README.md's section on LibreOffice does not name: "
                            "say there which systems have it" % (family, newest[family]))
    for failure in failures:
        print("FAIL " + failure)
    print("needs " + ", ".join("%s_%s" % (f, newest[f]) for f in FAMILIES if f in newest))
    print("%d passed, %d failed" % (0 if failures else 1, 1 if failures else 0))
    return 1 if failures else 0


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    sys.exit(main(*sys.argv[1:]))
