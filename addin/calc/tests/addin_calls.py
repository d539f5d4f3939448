"""The add-in calls inside a Calc formula, and their values computed by the kelvaran
command, a path through the worksheet functions that does not pass through LibreOffice
or the Calc add-in."""
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tests"))
from kelvaran_command import kelvaran  # noqa: E402,F401  the calls' values, for the tests that import them here

PREFIX = "_XLL."  # the stored service name, upper-cased
# The workbook's calls take references, texts and numbers, never a nested call.
CALL = re.compile(re.escape(PREFIX) + r"(\w+)\(([^()]*)\)")
NUMBER = re.compile(r"^-?[0-9.]+(E[-+]?[0-9]+)?$", re.IGNORECASE)


def split_arguments(text):
    parts, current, quoted = [], "", False
    for c in text:
        if c == '"':
            quoted = not quoted
        if c == ";" and not quoted:
            parts.append(current)
            current = ""
        else:
            current += c
    return parts + [current]


def argument_value(sheet, text):
    """A text constant, a number, or the cell values of a reference (rows of cells, an
    empty cell as "")."""
    text = text.strip()
    if text.startswith('"'):
        return text[1:-1].replace('""', '"')
    if NUMBER.match(text):
        return float(text)
    rows = sheet.getCellRangeByName(text.replace("$", "")).getDataArray()
    if len(rows) == 1 and len(rows[0]) == 1:
        return rows[0][0]
    return [list(row) for row in rows]


def registered_functions(program):
    """Name, help and (argument, help) pairs of each function, from kelvaran --help, which
    prints the function table."""
    functions = []
    for line in subprocess.run([program, "--help"], capture_output=True, text=True).stdout.splitlines():
        function = re.match(r"^  (\w+)\([^)]*\)\s+(.*)$", line)
        argument = re.match(r"^      (\w+)\s+(.*)$", line)
        if function:
            functions.append((function.group(1), function.group(2), []))
        elif argument and functions:
            functions[-1][2].append((argument.group(1), argument.group(2)))
    return functions
