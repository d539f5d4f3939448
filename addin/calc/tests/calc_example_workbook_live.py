#!/usr/bin/python3
"""The example workbook, live in LibreOffice Calc with Kelvaran.oxt installed: opens
example_spreadsheet.xls, recalculates it hard and reads every formula cell back through
UNO (exact doubles; a file export would round them to 15 digits).

- No cell shows an error (#ADDIN?, #NAME?, #VALUE!, Err:...).
- A cell that does not depend on a RANDBETWEEN draw equals the result the workbook
  stores, bit for bit, with one exception where Calc's own arithmetic, not the add-in,
  differs from the in-order double arithmetic with which the workbook's results were
  computed (checked narrowly, see calc_arithmetic): SUM and AVERAGE, which Calc adds with
  compensated (Kahan-Neumaier) summation; that can differ from adding in order in the last
  bits, up to 4 ulp. (A subtraction that misses 0 only by binary conversion error is 0 in
  Calc as in Excel, and the workbook stores 0 there.)
- RANDBETWEEN draws anew at each recalculation. For a cell that depends on a draw, each
  add-in call in its formula is computed by the kelvaran command from the arguments' live
  values, put in a spare cell, and the formula is evaluated again with those cells in
  place of the calls: it must give the live value bit for bit. The draws are frozen
  (replaced by their values) first, so that these evaluations draw nothing new.
- The document is still alive at the end.

usage: calc_example_workbook_live.py Kelvaran.oxt example_spreadsheet.xls KELVARAN WORK_DIR"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "office"))
import xlrd  # noqa: E402
from addin_calls import CALL, argument_value, kelvaran  # noqa: E402
from office_session import SKIP, OfficeSession, formula_cells, office_available, shown  # noqa: E402

SPARE_COLUMN = 200  # far right of every sheet of the workbook, and empty


def address(sheet, row, column):
    return sheet.getCellByPosition(column, row).AbsoluteName.split(".")[-1].replace("$", "")


def random_dependents(sheet, cells):
    """The cells that depend, directly or not, on a RANDBETWEEN draw of the sheet."""
    dependents = set()
    for row, column in cells:
        cell = sheet.getCellByPosition(column, row)
        if "RANDBETWEEN" not in cell.getFormula():
            continue
        dependents.add((row, column))
        found = sheet.getCellRangeByPosition(column, row, column, row).queryDependents(True)
        for a in found.getRangeAddresses():
            for r in range(a.StartRow, a.EndRow + 1):
                for c in range(a.StartColumn, a.EndColumn + 1):
                    dependents.add((r, c))
    return dependents


def array_column(sheet, row, column):
    """The cell's column within its array formula, 0 for a cell outside one."""
    cursor = sheet.createCursorByRange(sheet.getCellRangeByPosition(column, row, column, row))
    try:
        cursor.collapseToCurrentArray()
    except Exception:
        return 0
    return column - cursor.getRangeAddress().StartColumn


def recomputed(doc, sheet, row, column, program, spare_row):
    """The cell's formula evaluated with kelvaran's results in place of its add-in calls;
    returns the value and the next free spare row."""
    formula = sheet.getCellByPosition(column, row).getFormula().lstrip("{").rstrip("}")
    offset = array_column(sheet, row, column)
    pieces, last = [], 0
    for match in CALL.finditer(formula):
        arguments = [argument_value(sheet, a) for a in match.group(2).split(";")]
        value = kelvaran(program, match.group(1), arguments)
        if isinstance(value, list):
            value = value[offset]
        spare = sheet.getCellByPosition(SPARE_COLUMN, spare_row)
        if isinstance(value, float):
            spare.setValue(value)
        else:
            spare.setString(value)
        pieces += [formula[last:match.start()], "$" + address(sheet, spare_row, SPARE_COLUMN)]
        last = match.end()
        spare_row += 1
    target = sheet.getCellByPosition(SPARE_COLUMN + 1, spare_row)
    target.setFormula("".join(pieces) + formula[last:])
    return shown(target), spare_row + 1


def same(a, b):
    if isinstance(a, float) and isinstance(b, float):
        return a == b or (math.isnan(a) and math.isnan(b))
    return a == b


def calc_arithmetic(formula, live, stored):
    """Whether a difference is Calc's compensated summation, named above."""
    if not (isinstance(live, float) and isinstance(stored, float)) or CALL.search(formula):
        return False
    return ("SUM(" in formula or "AVERAGE(" in formula) and abs(live - stored) <= 4 * math.ulp(stored)


def main(extension, workbook, program, work_dir):
    if not office_available():
        print("LibreOffice is not installed")
        return SKIP
    stored = xlrd.open_workbook(workbook)
    failures, tolerated, checked, drawn = [], [], 0, 0
    with OfficeSession(work_dir, extension) as office:
        doc = office.open(workbook)
        doc.calculateAll()
        for index in range(doc.Sheets.getCount()):
            sheet = doc.Sheets.getByIndex(index)
            book_sheet = stored.sheet_by_name(sheet.Name)
            cells = formula_cells(sheet)
            random = random_dependents(sheet, cells)
            live, formulas = {}, {}
            for row, column in cells:
                cell = sheet.getCellByPosition(column, row)
                where = "%s!%s" % (sheet.Name, address(sheet, row, column))
                if cell.getError() != 0 or cell.getString().startswith(("#", "Err:")):
                    failures.append("%s shows %s (%s)" % (where, cell.getString(), cell.getFormula()))
                live[(row, column)] = shown(cell)
                formulas[(row, column)] = cell.getFormula()
            draws = [(row, column) for row, column in cells
                     if "RANDBETWEEN" in sheet.getCellByPosition(column, row).getFormula()]
            for row, column in draws:
                sheet.getCellByPosition(column, row).setValue(live[(row, column)])
            spare_row = 0
            for row, column in cells:
                where = "%s!%s" % (sheet.Name, address(sheet, row, column))
                value = live[(row, column)]
                if (row, column) in draws:
                    continue
                if (row, column) in random:
                    expected, spare_row = recomputed(doc, sheet, row, column, program, spare_row)
                    drawn += 1
                else:
                    expected = book_sheet.cell_value(row, column)
                checked += 1
                formula = formulas[(row, column)]
                if same(value, expected):
                    continue
                if (row, column) not in random and calc_arithmetic(formula, value, expected):
                    tolerated.append("%s: %r for %r (%s)" % (where, value, expected, formula))
                else:
                    failures.append("%s: LibreOffice %r, expected %r (%s)" % (
                        where, value, expected, formula))
        if not office.alive():
            failures.append("LibreOffice ended during the test")
    for t in tolerated:
        print("Calc's arithmetic: " + t)
    for f in failures[:30]:
        print(f)
    if failures:
        print("%d differences" % len(failures))
        return 1
    print("%d formula cells as stored or as kelvaran gives them for the new draws (%d of them)"
          % (checked, drawn))
    return 0


if __name__ == "__main__":
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    sys.exit(main(*sys.argv[1:]))
