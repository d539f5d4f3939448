#!/usr/bin/python3
"""Reads every formula of the example workbook back from its tokens and compares it, cell
by cell, with the formulas the example's sheets write, as the generator lists them
(generate_example_workbook --formulas): every single-cell formula, every array formula
over its cells. No formula may be missing and none may be extra.

usage: check_example_workbook_formulas.py example_spreadsheet.xls GENERATOR
Fails with a message naming the first sheet and cell whose formula differs."""
import struct
import subprocess
import sys

from biff_reader import SUBSTREAM_WORKSHEET, FormulaText, split_records, substreams, unicode_string, workbook_stream
from check_report import column_name, finish


def written_formulas(generator):
    """{sheet: ({cell: formula}, {cell: (formula, width)})} in the sheets' order, as the
    generator lists them; an array formula's width is -1 unless it lies in one row."""
    listing = subprocess.run([generator, "--formulas"], capture_output=True, text=True, check=True).stdout
    sheets = {}
    for line in listing.splitlines():
        fields = line.split("\t")
        formulas, arrays = sheets.setdefault(fields[0], ({}, {}))
        if len(fields) == 3:
            formulas[fields[1]] = fields[2]
        else:
            rows, columns = int(fields[3]), int(fields[4])
            arrays[fields[1]] = (fields[2], columns if rows == 1 else -1)
    return sheets


failures = []


def fail(message):
    failures.append(message)


def read_formulas(records, extern_names):
    """{A1 name: formula text} of the single-cell formulas, {A1 name: (text, width)} of the
    array formulas, and the cells an array formula covers, from one worksheet's records."""
    formulas, arrays, covered = {}, {}, set()
    for k, r in enumerate(records):
        if r.type != 0x0006:
            continue
        row, column = r.u16(0), r.u16(2)
        name = "%s%d" % (column_name(column), row + 1)
        formula = FormulaText(r.body[22:], extern_names)
        if formula.exp is None:
            formulas[name] = formula.text
        elif formula.exp == (row, column):
            array = records[k + 1]
            first_row, last_row, first_column, last_column = struct.unpack_from("<HHBB", array.body, 0)
            width = last_column - first_column + 1 if first_row == last_row else -1
            arrays[name] = (FormulaText(array.body[14:], extern_names).text, width)
        else:
            covered.add((name, "%s%d" % (column_name(formula.exp[1]), formula.exp[0] + 1)))
    return formulas, arrays, covered


def main():
    _, stream = workbook_stream(sys.argv[1])
    parts = substreams(split_records(stream))
    globals_records = parts[0][1]
    extern_names = [unicode_string(r.body, 6, 1)[0] for r in globals_records if r.type == 0x0023]
    sheet_names = [unicode_string(r.body, 6, 1)[0] for r in globals_records if r.type == 0x0085]
    worksheets = [p[1] for p in parts if p[0] == SUBSTREAM_WORKSHEET]
    expected_sheets = written_formulas(sys.argv[2])
    if sheet_names != list(expected_sheets):
        fail("sheets %r, expected %r" % (sheet_names, list(expected_sheets)))
        return
    for sheet, records in zip(sheet_names, worksheets):
        formulas, arrays, covered = read_formulas(records, extern_names)
        expected, expected_arrays = expected_sheets[sheet]
        for name in sorted(set(expected) | set(formulas), key=lambda n: (int(n.lstrip("ABCDEFGHIJKLMNOPQRSTUVWXYZ")), n)):
            if formulas.get(name) != expected.get(name):
                fail("%s!%s holds %s, expected %s" % (sheet, name, formulas.get(name), expected.get(name)))
        for name in sorted(set(expected_arrays) | set(arrays)):
            if arrays.get(name) != expected_arrays.get(name):
                fail("%s!%s holds the array formula %r, expected %r" % (sheet, name, arrays.get(name),
                                                                       expected_arrays.get(name)))
        wanted_cover = set()
        for name, (_, width) in expected_arrays.items():
            row, first = int(name.lstrip("ABCDEFGHIJKLMNOPQRSTUVWXYZ")), ord(name[0]) - 65
            wanted_cover |= {("%s%d" % (column_name(first + k), row), name) for k in range(1, width)}
        if covered != wanted_cover:
            fail("%s: cells inside array formulas %r, expected %r" % (sheet, sorted(covered ^ wanted_cover)[:4],
                                                                      "the rest of each array formula's row"))


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main()
    finish(failures, "example workbook: every formula as written, every array formula over its cells")
