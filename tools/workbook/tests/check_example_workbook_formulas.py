#!/usr/bin/python3
"""Reads every formula of the example workbook back from its tokens and compares it, cell
by cell, with the formulas the example is made of: the $ anchors, the fill patterns down
the columns, the first and later rows of the integral columns, the array formulas over
three and four cells. No formula may be missing and none may be extra.

usage: check_example_workbook_formulas.py example_spreadsheet.xls
Fails with a message naming the first sheet and cell whose formula differs."""
import struct
import sys

from biff_reader import SUBSTREAM_WORKSHEET, FormulaText, split_records, substreams, unicode_string, workbook_stream
from check_report import column_name, finish

BURNING_FUEL_ROWS = [5, 6, 7, 8, 9, 10, 11, 12, 14, 17, 18]
HYDROGEN_ROW = 18


def basic():
    f = {"B%d" % r: "=Weight(A%d)" % r for r in range(8, 17)}
    f.update({"B30": "=SUM(B20:B29)", "B31": "=MixWeight(A20:A29,B20:B29)"})
    f.update({"B%d" % r: "=RANDBETWEEN(100,300)/1000" for r in (35, 36, 37)})
    f.update({"B38": "=1-SUM(B35:B37)", "B39": "=SUM(B35:B38)", "B40": "=MixWeight(A35:A38,B35:B38)"})
    f.update({"B%d" % r: "=RANDBETWEEN(50,250)/1000" for r in range(44, 56)})
    f.update({"B56": "=SUM(B44:B55)", "B57": "=MixWeight(A44:A55,B44:B55)"})
    for r in list(range(8, 15)) + list(range(16, 24)):
        f["G%d" % r] = "=RANDBETWEEN(1,118)"
    f.update({"H%d" % r: "=Element(G%d)" % r for r in range(8, 15)})
    f.update({"L%d" % r: "=RANDBETWEEN(1,2035)" for r in range(8, 24)})
    arrays = {"H%d" % r: ("=Element(G%d)" % r, 3) for r in range(16, 24)}
    arrays.update({"M%d" % r: ("=Substance(L%d)" % r, 4) for r in range(8, 24)})
    return f, arrays


def fuels():
    f = {}
    for r in range(5, 22):
        f["K%d" % r] = "=-D{0}-E{0}/4+G{0}/2-H{0}".format(r)
    for r in BURNING_FUEL_ROWS:
        fuel_weight = 'Weight("H2")' if r == HYDROGEN_ROW else "Weight(A%d)" % r
        formation = "Formation(B%d)" % r if r == HYDROGEN_ROW else "Formation(A%d)" % r
        products = '(R{0}*Weight("Water")+S{0}*Weight("CarbonDioxide")+T{0}*Weight("SulfurDioxide"))'.format(r)
        f.update({
            "M%d" % r: "=-K%d" % r,
            "O%d" % r: '=M{0}*Weight("O2")/(M{0}*Weight("O2")+N{0}*{1})'.format(r, fuel_weight),
            "P%d" % r: "=1-O%d" % r,
            "Q%d" % r: "=P{0}*{1}/2.326".format(r, formation),
            "R%d" % r: "=E%d/2" % r, "S%d" % r: "=D%d" % r, "T%d" % r: "=H%d" % r,
            "U%d" % r: '=R{0}*Weight("Water")/'.format(r) + products,
            "V%d" % r: '=S{0}*Weight("CarbonDioxide")/'.format(r) + products,
            "W%d" % r: "=1-U{0}-V{0}".format(r),
            "X%d" % r: '=(U{0}*Formation("Water")+V{0}*Formation("CarbonDioxide")'
                       '+W{0}*Formation("SulfurDioxide"))/2.326'.format(r),
            "Y%d" % r: "=(Q{0}-X{0})/P{0}".format(r),
            "Z%d" % r: "=C{0}/Y{0}-1".format(r),
        })
    return f, {}


def fuel_gases(f, names, fractions):
    f.update({"%s%d" % (fractions, r): "=RANDBETWEEN(50,250)/1000" for r in range(3, 15)})
    f["%s15" % fractions] = "=MixWeight({0}3:{0}14,{1}3:{1}14)".format(names, fractions)


def specific_heat():
    f = {"A%d" % r: "=A%d+100" % (r - 1) for r in range(4, 62)}
    for r in range(3, 62):
        f.update({"%s%d" % (c, r): "=SpecificHeat(%s$2,$A%d)" % (c, r) for c in "BCDEFG"})
        f["H%d" % r] = "=MixSpecificHeat($J$3:$J$14,$K$3:$K$14,$A%d)" % r
    fuel_gases(f, "J", "K")
    return f, {}


def integral(f, over_temperature):
    """Column I: 0 at 298 K in row 4, a step back to row 3, steps forward to row 61."""
    def step(a, b):
        mean = "AVERAGE(H%d:H%d)" % (a, b) + ("/AVERAGE(A%d:A%d)" % (a, b) if over_temperature else "")
        return "(A%d-A%d)*%s" % (b, a, mean)
    f["I3"] = "=I4-" + step(3, 4)
    f.update({"I%d" % r: "=I%d+" % (r - 1) + step(r - 1, r) for r in range(5, 62)})


def enthalpy():
    f = {}
    for r in range(3, 62):
        f.update({"%s%d" % (c, r): "=Enthalpy({0}$2,$A{1})-Enthalpy({0}$2,$A$62)".format(c, r) for c in "BCDEFG"})
        f["H%d" % r] = "=SpecificHeat(B$2,A%d)" % r
        f["J%d" % r] = "=MixEnthalpy($L$3:$L$14,$M$3:$M$14,$A{0})-MixEnthalpy($L$3:$L$14,$M$3:$M$14,$A$62)".format(r)
    integral(f, False)
    fuel_gases(f, "L", "M")
    return f, {}


def entropy():
    f = {}
    for r in range(3, 62):
        f.update({"%s%d" % (c, r): "=Entropy($A$1,$A{1},{0}$2)-Entropy($A$1,$A$62,$A$63)".format(c, r) for c in "BCDEFG"})
        f["H%d" % r] = "=SpecificHeat($A$1,A%d)" % r
        f["J%d" % r] = ("=MixEntropy($L$3:$L$14,$M$3:$M$14,$A{0},F$2)"
                        "-MixEntropy($L$3:$L$14,$M$3:$M$14,$A$62,F$2)").format(r)
    integral(f, True)
    fuel_gases(f, "L", "M")
    return f, {}


EXPECTED = {"basic": basic(), "fuels": fuels(), "Cp": specific_heat(), "H": enthalpy(), "S": entropy()}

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
    if sheet_names != list(EXPECTED):
        fail("sheets %r, expected %r" % (sheet_names, list(EXPECTED)))
        return
    for sheet, records in zip(sheet_names, worksheets):
        formulas, arrays, covered = read_formulas(records, extern_names)
        expected, expected_arrays = EXPECTED[sheet]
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
    main()
    finish(failures, "example workbook: every formula as written, every array formula over its cells")
