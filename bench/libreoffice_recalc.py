#!/usr/bin/python3
"""How long LibreOffice Calc takes for one hard recalculation of the example workbook with
Kelvaran.oxt, beside the same for the workbook with every call of the add-in replaced by
the cheapest call, Weight("H") (Calc's own way of calling an add-in, with almost no
engine work), and with every such cell replaced by its value (the floor: Calc's own work
on the rest of the formulas). Medians of 7 recalculations, after one to warm up. Not a
test: run by hand.

usage: bench/libreoffice_recalc.py dist/Kelvaran.oxt dist/example_spreadsheet.xls [WORK_DIR]"""
import os
import statistics
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "addin", "calc", "office"))
from addin_calls import PREFIX  # noqa: E402
from office_session import OfficeSession, shown  # noqa: E402
from com.sun.star.sheet.CellFlags import FORMULA  # noqa: E402

REPETITIONS = 7


def median_recalculation(doc):
    doc.calculateAll()
    times = []
    for _ in range(REPETITIONS):
        start = time.perf_counter()
        doc.calculateAll()
        times.append(time.perf_counter() - start)
    return statistics.median(times)


CHEAPEST = '=%sWEIGHT("H")' % PREFIX


def replace_addin_calls(doc, formula=None):
    """Every formula cell that calls the add-in becomes its current value; an array
    formula (a row result) is replaced as a whole. With a formula, the first cell of each
    takes that formula instead, so that Calc makes as many calls. Returns the number of
    calls replaced."""
    count = 0
    for index in range(doc.Sheets.getCount()):
        sheet = doc.Sheets.getByIndex(index)
        for a in sheet.queryContentCells(FORMULA).getRangeAddresses():
            for row in range(a.StartRow, a.EndRow + 1):
                for column in range(a.StartColumn, a.EndColumn + 1):
                    cell = sheet.getCellByPosition(column, row)
                    if PREFIX not in cell.getFormula():
                        continue
                    block = sheet.createCursorByRange(sheet.getCellRangeByPosition(column, row, column, row))
                    array = cell.getFormula().startswith("{")
                    if array:
                        block.collapseToCurrentArray()
                    size = block.getRangeAddress()
                    cells = [block.getCellByPosition(c, r) for r in range(size.EndRow - size.StartRow + 1)
                             for c in range(size.EndColumn - size.StartColumn + 1)]
                    values = [shown(c) for c in cells]
                    if array:
                        block.setArrayFormula("")
                    for target, value in zip(cells, values):
                        if isinstance(value, str):
                            target.setString(value)
                        else:
                            target.setValue(value)
                    if formula:
                        cells[0].setFormula(formula)
                    count += 1
    return count


def main(extension, workbook, work_dir):
    with OfficeSession(work_dir, extension) as office:
        doc = office.open(workbook)
        live = median_recalculation(doc)
        doc.close(True)
        doc = office.open(workbook)
        calls = replace_addin_calls(doc, CHEAPEST)
        cheapest = median_recalculation(doc)
        replace_addin_calls(doc)
        floor = median_recalculation(doc)
    print("hard recalculation, median of %d:" % REPETITIONS)
    print("  with the add-in:                     %8.1f ms  (%d calls)" % (live * 1000, calls))
    print("  every call Weight(\"H\"):             %8.1f ms" % (cheapest * 1000))
    print("  add-in calls replaced by values:     %8.1f ms" % (floor * 1000))
    print("  Calc's path per call:                %8.2f us" % ((cheapest - floor) / calls * 1e6))
    print("  the workbook's calls beyond it:      %8.1f ms" % ((live - cheapest) * 1000))


if __name__ == "__main__":
    if len(sys.argv) not in (3, 4):
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2], sys.argv[3] if len(sys.argv) == 4 else "/tmp/kelvaran_recalc_bench")
