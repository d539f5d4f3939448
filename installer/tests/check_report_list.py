#!/usr/bin/python3
"""Checks that the installer's reports are listed once and used by name:

    check_report_list.py SOURCE-FOLDER

installer/reports.h holds the reports in strictly ascending order of number; the README's
table of reports (the section "When the installer stops") names every number of the
header exactly once, in the first cell of a row, and no other; every report of the
header is given somewhere in installer/; no call of FatalError or FatalLastError there
passes a bare number. Names the numbers that differ."""
import glob
import re
import sys

source = sys.argv[1]
failures = []


def fail(message):
    failures.append(message)
    print("FAIL " + message)


def read(path):
    with open(f"{source}/{path}", encoding="utf-8") as f:
        return f.read()


header = re.findall(r"^\s+(\w+) = (\d+),", read("installer/reports.h"), re.M)
header = [(name, int(number)) for name, number in header]
section = re.search(r"^## When the installer stops.*?(?=^## |\Z)", read("README.md"), re.M | re.S)
readme = []
for first_cell in re.findall(r"^\| ([\d, ]+) \|", section.group(0) if section else "", re.M):
    readme += [int(number) for number in first_cell.split(",")]

if not header:
    fail("no reports found in installer/reports.h")
if not readme:
    fail("no table of reports found in the README's section \"When the installer stops\"")
numbers = [number for _, number in header]
if numbers != sorted(set(numbers)):
    fail("installer/reports.h is not in strictly ascending order of number")
missing = sorted(set(numbers) - set(readme))
unknown = sorted(set(readme) - set(numbers))
repeated = sorted({n for n in readme if readme.count(n) > 1})
if missing:
    fail("the README's table of reports lacks " + ", ".join(map(str, missing)))
if unknown:
    fail("the README's table of reports names reports that installer/reports.h does not have: " +
         ", ".join(map(str, unknown)))
if repeated:
    fail("the README's table of reports names more than once " + ", ".join(map(str, repeated)))

code = "".join(read(path[len(source) + 1:]) for path in sorted(glob.glob(f"{source}/installer/*.cpp")))
for name, number in header:
    if not re.search(rf"\bReport::{name}\b", code):
        fail(f"report {number} ({name}) is given nowhere in installer/")
for call in re.findall(r"\bFatal(?:Last)?Error\(\s*\d+", code):
    fail(f"a report given by its number: {call}")

print(f"{len(header)} reports; {1 if not failures else 0} passed, {0 if not failures else 1} failed")
sys.exit(1 if failures else 0)
