#!/usr/bin/python3
"""The example workbook saved by Calc with Kelvaran.oxt in another file format and opened
again: its add-in calls must come back as calls of the add-in, and their results live.

Opens example_spreadsheet.xls, replaces its RANDBETWEEN draws by their values (so that
both documents compute from the same inputs), recalculates it hard and keeps the formula
and the value of every formula cell. Saves it as FORMAT (xlsx, ods or xls), opens that
file, recalculates it hard and compares: every formula cell has the same formula, which
still calls the add-in, and the same value bit for bit; none shows an error.

An .xlsx is checked further, as Excel would meet it: every call in the file must be
written as Excel writes the calls of an XLL, "_xll." and the function's name (Calc writes
both upper-cased); and the file is opened once more with every call rewritten in Excel's
own spelling (_xll.MixWeight), which must give the same formulas and values.

usage: calc_file_round_trip.py Kelvaran.oxt example_spreadsheet.xls KELVARAN FORMAT WORK_DIR"""
import math
import os
import re
import sys
import zipfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "office"))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "tools", "workbook", "tests"))
from addin_calls import CALL, PREFIX, registered_functions  # noqa: E402
from check_report import finish  # noqa: E402
from office_session import SKIP, OfficeSession, file_url, formula_cells, office_available, properties, shown  # noqa: E402

FILTERS = {"xlsx": "Calc MS Excel 2007 XML", "ods": "calc8", "xls": "MS Excel 97"}


def freeze_draws(doc):
    for index in range(doc.Sheets.getCount()):
        sheet = doc.Sheets.getByIndex(index)
        for row, column in formula_cells(sheet):
            cell = sheet.getCellByPosition(column, row)
            if "RANDBETWEEN" in cell.getFormula():
                cell.setValue(cell.getValue())


def formulas_and_values(doc):
    """{(sheet, row, column): (formula, what the cell shows)} of every formula cell."""
    doc.calculateAll()
    cells = {}
    for index in range(doc.Sheets.getCount()):
        sheet = doc.Sheets.getByIndex(index)
        for row, column in formula_cells(sheet):
            cell = sheet.getCellByPosition(column, row)
            cells[(sheet.Name, row, column)] = (cell.getFormula(), shown(cell))
    return cells


def same(a, b):
    if isinstance(a, float) and isinstance(b, float):
        return a == b or (math.isnan(a) and math.isnan(b))
    return a == b


def differences(before, after, what):
    failures = []
    for key in sorted(set(before) | set(after)):
        where = "%s %s!R%dC%d" % (what, key[0], key[1] + 1, key[2] + 1)
        if key not in after or key not in before:
            failures.append("%s: a formula cell only %s" % (where, "before" if key in before else "after"))
            continue
        (formula, value), (new_formula, new_value) = before[key], after[key]
        if new_formula != formula:
            failures.append("%s: %s, was %s" % (where, new_formula, formula))
        elif isinstance(new_value, str) and new_value.startswith(("#", "Err:")):
            failures.append("%s shows %s (%s)" % (where, new_value, new_formula))
        elif not same(new_value, value):
            failures.append("%s: %r, was %r (%s)" % (where, new_value, value, formula))
    return failures


def sheet_parts(archive):
    return [n for n in archive.namelist() if re.match(r"xl/worksheets/sheet\d+\.xml$", n)]


def xlsx_call_failures(path, names):
    """Every call of a function of the add-in must be written "_xll." and its name."""
    alternatives = "|".join(names)
    called = re.compile(r"([\w.]*\b(?:%s))\(" % alternatives, re.IGNORECASE)
    as_excel = re.compile(r"_xll\.(?:%s)" % alternatives, re.IGNORECASE)
    with zipfile.ZipFile(path) as archive:
        calls = [c for part in sheet_parts(archive) for c in called.findall(archive.read(part).decode())]
    wrong = sorted({c for c in calls if not as_excel.fullmatch(c)})
    if wrong or not calls:
        return ["the .xlsx writes %d calls, %s not as Excel does" % (len(calls), wrong)]
    return []


def in_excel_spelling(path, names, target):
    """A copy of the .xlsx with every call spelt as Excel writes it: _xll.MixWeight(."""
    spelling = {name.upper(): name for name in names}
    upper = re.compile(re.escape(PREFIX) + r"(\w+)\(")
    with zipfile.ZipFile(path) as source, zipfile.ZipFile(target, "w") as copy:
        for entry in source.infolist():
            data = source.read(entry)
            if entry.filename in sheet_parts(source):
                data = upper.sub(lambda m: "_xll.%s(" % spelling[m.group(1)], data.decode()).encode()
            copy.writestr(entry, data)
    os.chmod(target, 0o644)


def reopened(office, path):
    doc = office.desktop.loadComponentFromURL(file_url(path), "_blank", 0, properties(Hidden=True))
    try:
        return formulas_and_values(doc)
    finally:
        doc.close(True)


def main(extension, workbook, program, file_format, work_dir):
    if file_format not in FILTERS:
        sys.exit(__doc__)
    if not office_available():
        print("LibreOffice is not installed")
        return SKIP
    names = [name for name, _, _ in registered_functions(program)]
    failures = []
    with OfficeSession(work_dir, extension) as office:
        doc = office.open(workbook)
        freeze_draws(doc)
        before = formulas_and_values(doc)
        calls = sum(1 for formula, _ in before.values() if CALL.search(formula))
        saved = os.path.join(office.work_dir, "saved." + file_format)
        doc.storeToURL(file_url(saved), properties(FilterName=FILTERS[file_format]))
        doc.close(True)
        failures += differences(before, reopened(office, saved), "." + file_format)
        if file_format == "xlsx":
            failures += xlsx_call_failures(saved, names)
            as_excel = os.path.join(office.work_dir, "as_excel.xlsx")
            in_excel_spelling(saved, names, as_excel)
            failures += differences(before, reopened(office, as_excel), "Excel's spelling")
        if not office.alive():
            failures.append("LibreOffice ended during the test")
    finish(failures, "%d formula cells, %d of them calling the add-in, the same after a round trip through .%s"
           % (len(before), calls, file_format))
    return 0


if __name__ == "__main__":
    if len(sys.argv) != 6:
        sys.exit(__doc__)
    sys.exit(main(*sys.argv[1:]))
