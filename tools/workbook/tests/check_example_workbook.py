#!/usr/bin/python3
"""Reads the example workbook with xlrd, a reader written elsewhere, and checks its sheets,
cells, stored formula results, merged areas and the font colours of "basic".

usage: check_example_workbook.py example_spreadsheet.xls
Fails with a message naming the first sheet and cell that differ."""
import math
import os
import sys

import xlrd

from check_report import column_name, finish

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tests", "fixtures"))
import dry_air  # noqa: E402

SHEETS = ["basic", "fuels", "Cp", "H", "S"]
ADDIN_FUNCTIONS = ["Element", "Enthalpy", "Entropy", "Formation", "MixEnthalpy", "MixEntropy",
                   "MixSpecificHeat", "MixWeight", "SpecificHeat", "Substance", "Weight", "RANDBETWEEN"]
BLUE, VIOLET, RED, AUTOMATIC = 0x0C, 0x14, 0x0A, 0x7FFF

failures = []


def fail(message):
    failures.append(message)


def cell_name(row, col):
    return "%s%d" % (column_name(col), row + 1)


def position(name):
    letters = name.rstrip("0123456789")
    col = 0
    for c in letters:
        col = col * 26 + ord(c) - 64
    return int(name[len(letters):]) - 1, col - 1


def value(sheet, name):
    row, col = position(name)
    if row >= sheet.nrows or col >= sheet.ncols:
        return ""
    return sheet.cell_value(row, col)


def expect(sheet, name, expected, tolerance=0.0):
    actual = value(sheet, name)
    if isinstance(expected, float) and isinstance(actual, float) and tolerance:
        ok = math.isclose(actual, expected, rel_tol=tolerance, abs_tol=tolerance)
    else:
        ok = actual == expected
    if not ok:
        fail("%s!%s is %r, expected %r" % (sheet.name, name, actual, expected))


def expect_row(sheet, row, first_column, values, tolerance=0.0):
    col = position(first_column + "1")[1]
    for k, v in enumerate(values):
        expect(sheet, cell_name(row - 1, col + k), v, tolerance)


def check_basic(book, s):
    expect(s, "A1", "Kelvaran Property Functions")
    expect(s, "A2", "blue cells are user inputs")
    expect(s, "A3", "violet cells are outputs or calculations")
    expect(s, "A4", "notes in red")
    weights = [("N", 14.00643, "element"), ("Nitrogen", 14.00643, "element"), ("N2", 28.0134, "diatomic gases"),
               ("O", 15.99903, "element"), ("Oxygen", 15.99903, "element"), ("O2", 31.9988, "diatomic gases"),
               ("O3", 47.9982, ""), ("SO3", 80.0632, ""), ("Air", 28.9651159, "pre-defined mixture")]
    expect(s, "A6", "Molecular Weight of a Substance")
    for k, (name, weight, note) in enumerate(weights):
        expect_row(s, 8 + k, "A", [name, weight, note])
    air, air_weight = dry_air.read()
    expect(s, "A18", "Molecular Weight of Mixture 1")
    expect_row(s, 19, "A", ["name", "mole fraction"])
    for k, (name, fraction) in enumerate(air):
        expect_row(s, 20 + k, "A", [name, fraction])
    expect_row(s, 20, "C", ["can't all be zero"])
    expect_row(s, 21, "C", ["can't be negative"])
    expect_row(s, 30, "A", ["total", sum(f for _, f in air), "doesn't have to be normalized"], 1e-15)
    expect_row(s, 31, "A", ["mol. wt.", air_weight])

    # Mixtures 2 and 3: random fractions in thousandths within RANDBETWEEN's bounds.
    def fractions(first, last, low, high):
        for row in range(first, last + 1):
            x = value(s, "B%d" % row)
            if not (isinstance(x, float) and low <= x * 1000 <= high and abs(x * 1000 - round(x * 1000)) < 1e-9):
                fail("basic!B%d is %r, expected a draw of RANDBETWEEN(%d,%d)/1000" % (row, x, low, high))
    expect(s, "A33", "Molecular Weight of Mixture 2")
    for k, name in enumerate(["Methane", "Ethane", "Propane", "Butane"]):
        expect(s, "A%d" % (35 + k), name)
    fractions(35, 37, 100, 300)
    expect(s, "B38", 1 - (value(s, "B35") + value(s, "B36") + value(s, "B37")), 1e-15)
    expect_row(s, 39, "A", ["total", 1.0, "doesn't have to be normalized"], 1e-15)
    expect(s, "A40", "mol. wt.")
    gases = ["Methane", "Ethane", "Propane", "isoButane", "Butane", "isoPentane", "Pentane", "Hexane", "Benzene",
             "Heptane", "Octane", "isoOctane"]
    expect(s, "A42", "Molecular Weight of Mixture 3")
    for k, name in enumerate(gases):
        expect(s, "A%d" % (44 + k), name)
    fractions(44, 55, 50, 250)
    expect(s, "B56", sum(value(s, "B%d" % r) for r in range(44, 56)), 1e-12)
    for name in ["B40", "B57"]:
        if not isinstance(value(s, name), float) or not 16 < value(s, name) < 115:
            fail("basic!%s is %r, expected a mixture's molecular weight" % (name, value(s, name)))

    # Elements: one value in a single cell, rows of three from the array formulas.
    expect(s, "G6", "Elements")
    expect_row(s, 7, "G", ["atomic#", "name"])
    expect_row(s, 15, "G", ["atomic#", "name", "symbol", "mol.wt."])
    expect_row(s, 8, "G", [95.0, "Americium"])
    rows = {value(s, "G%d" % r): r for r in range(16, 24)}
    for number, row in [(88, ["Radium", "Ra", 226.0]), (80, ["Mercury", "Hg", 200.592])]:
        if number not in rows:
            fail("basic!G16:G23 has no draw %d" % number)
        else:
            expect_row(s, rows[number], "H", row)
    for r in list(range(8, 15)) + list(range(16, 24)):
        g = value(s, "G%d" % r)
        h = value(s, "H%d" % r)
        if not (isinstance(g, float) and g == int(g) and isinstance(h, str) and "out of range" not in h):
            fail("basic!G%d:H%d is %r, %r: expected an atomic number and its element" % (r, r, g, value(s, "H%d" % r)))

    expect(s, "L6", "Substances")
    expect_row(s, 7, "L", ["index", "formula", "state", "mol.wt.", "Hf"])
    rows = {value(s, "L%d" % r): r for r in range(8, 24)}
    for index, row in [(589, ["CI3", 0.0, 392.72411, 1033.7637559354328]), (1114, ["Li(cr)", 1.0, 6.941, 0.0]),
                       (1823, ["SrCO3(L)", 4.0, 147.6289, -8304.607024776315])]:
        if index not in rows:
            fail("basic!L8:L23 has no draw %d" % index)
        else:
            expect_row(s, rows[index], "M", row)


def check_colours(book, s):
    blue = ["A2"] + ["A%d" % r for r in range(8, 17)] + ["B%d" % r for r in list(range(20, 30)) + list(range(35, 39))
                                                        + list(range(44, 56))]
    violet = ["A3"] + ["B%d" % r for r in list(range(8, 17)) + [30, 31, 39, 40, 56, 57]] + \
             ["H%d" % r for r in range(8, 15)] + \
             ["%s%d" % (c, r) for r in range(16, 24) for c in "HIJ"] + \
             ["%s%d" % (c, r) for r in range(8, 24) for c in "MNOP"]
    red = ["A4"] + ["C%d" % r for r in [8, 9, 10, 11, 12, 13, 16, 20, 21, 30, 35, 36, 39, 44, 45, 56]]
    wanted = {}
    for names, colour in [(blue, BLUE), (violet, VIOLET), (red, RED)]:
        for name in names:
            wanted[position(name)] = colour
    for row in range(s.nrows):
        for col in range(s.ncols):
            if s.cell_type(row, col) in (xlrd.XL_CELL_EMPTY, xlrd.XL_CELL_BLANK):
                continue
            font = book.font_list[book.xf_list[s.cell_xf_index(row, col)].font_index]
            expected = wanted.get((row, col), AUTOMATIC)
            if font.colour_index != expected:
                fail("basic!%s has font colour %d, expected %d" % (cell_name(row, col), font.colour_index, expected))


def check_merges(book):
    merges = {
        "basic": ["G6:J6", "L6:P6"],
        "fuels": ["A1:K3", "M1:Z1", "M2:Q2", "R2:X2", "M3:N3", "O3:P3", "R3:T3", "U3:W3"],
        "Cp": ["A1:H1", "J1:K1"],
        "H": ["A1:G1", "H1:I1", "L1:M1"],
        "S": ["B1:G1", "H1:I1", "L1:M1"],
    }
    for name, ranges in merges.items():
        expected = []
        for r in ranges:
            first, last = r.split(":")
            (r1, c1), (r2, c2) = position(first), position(last)
            expected.append((r1, r2 + 1, c1, c2 + 1))
        actual = book.sheet_by_name(name).merged_cells
        if sorted(actual) != sorted(expected):
            fail("%s: merged areas %r, expected %r" % (name, sorted(actual), sorted(expected)))


def check_fuels(s):
    expect(s, "A1", "Properties of Fuels (from NIST)")
    expect(s, "M1", "Comparison to Kelvaran LHV [BTU/lbm]")
    expect_row(s, 2, "M", ["reactants"])
    expect_row(s, 2, "R", ["products"])
    expect_row(s, 2, "Y", ["Kelvaran", "NIST"])
    expect_row(s, 3, "Y", ["net", "Kelvaran"])
    expect_row(s, 4, "A", ["Name", "Formula", "LHV", "C", "H", "N", "O", "S", "Ar", "He", "O2", "", "O2", "Fuel", "O2",
                           "Fuel", "Hf", "H2O", "CO2", "SO2", "H2O", "CO2", "SO2", "Hf", "LHV", "diff."])
    fuels = [("Methane", "CH4", 21511.9, [1, 4, 0, 0, 0, 0, 0]), ("Ethane", "C2H6", 20429.2, [2, 6, 0, 0, 0, 0, 0]),
             ("Propane", "C3H8", 19922.2, [3, 8, 0, 0, 0, 0, 0]), ("IsoButane", "C4H10", 19589.8, [4, 10, 0, 0, 0, 0, 0]),
             ("Butane", "C4H10", 19657.8, [4, 10, 0, 0, 0, 0, 0]), ("IsoPentane", "C5H12", 19455.9, [5, 12, 0, 0, 0, 0, 0]),
             ("Pentane", "C5H12", 19497.2, [5, 12, 0, 0, 0, 0, 0]), ("Hexane", "C6H14", 19392.9, [6, 14, 0, 0, 0, 0, 0]),
             ("Nitrogen", "N2", 0, [0, 0, 2, 0, 0, 0, 0]), ("CarbonMonoxide", "CO", 4342.2, [1, 0, 0, 1, 0, 0, 0]),
             ("CarbonDioxide", "CO2", 0, [1, 0, 0, 2, 0, 0, 0]), ("Water", "H2O", 0, [0, 2, 0, 1, 0, 0, 0]),
             ("HydrogenSulfide", "H2S", 6533.8, [0, 2, 0, 0, 1, 0, 0]), ("Hydrogen", "H2", 51566.7, [0, 2, 0, 0, 0, 0, 0]),
             ("Helium", "He", 0, [0, 0, 0, 0, 0, 0, 1]), ("Oxygen", "O2", 0, [0, 0, 0, 2, 0, 0, 0]),
             ("Argon", "Ar", 0, [0, 0, 0, 0, 0, 1, 0])]
    for k, (name, formula, lhv, atoms) in enumerate(fuels):
        row = 5 + k
        expect_row(s, row, "A", [name, formula, float(lhv)] + [float(a) for a in atoms])
        c, h, n, o = atoms[0], atoms[1], atoms[2], atoms[3]
        expect(s, "K%d" % row, float(-c - h / 4 + o / 2 - atoms[4]))
        if lhv == 0:
            expect(s, "M%d" % row, "")
            continue
        expect(s, "N%d" % row, 1.0)
        z = value(s, "Z%d" % row)
        if not (isinstance(z, float) and abs(z) < 3e-4):
            fail("fuels!Z%d is %r, expected a relative difference below 3e-4" % (row, z))
        y = value(s, "Y%d" % row)
        if isinstance(y, float) and isinstance(z, float):
            expect(s, "Z%d" % row, lhv / y - 1)
    expect(s, "Y5", 21507.895477406913)


TEMPERATURES = [200.0, 298.0] + [float(t) for t in range(400, 6001, 100)]


def check_specific_heat(s):
    expect(s, "A1", "Specific Heat [kJ/kg/°K]")
    expect(s, "J1", "mixture of fuel gases")
    expect_row(s, 2, "A", ["°K", "H2O", "CH4", "CO2", "SO2", "N2", "O2", "mix", "", "name", "mol.frac"])
    for k in range(59):
        expect(s, "A%d" % (3 + k), 200.0 + 100 * k)
    expect(s, "B3", 1.8511676489153197)
    expect(s, "C61", 9.114160455153906)
    expect_row(s, 11, "B", [2.2919876251028857, 4.592564797670359, 1.2340158506220336, 0.847444643146977,
                            1.1671647506146323, 1.0901141406865447])
    for r in range(3, 62):
        if not isinstance(value(s, "H%d" % r), float):
            fail("Cp!H%d is %r, expected the mixture's specific heat" % (r, value(s, "H%d" % r)))
    expect(s, "J15", "mol. wt.")


def check_enthalpy(s):
    expect(s, "A1", "Enthalpy [kJ/kg]")
    expect(s, "H1", "just checking")
    expect(s, "L1", "mixture of fuel gases")
    expect_row(s, 2, "A", ["°K", "H2O", "Methane", "CO2", "SO2", "N2", "O2", "Cp", "∫CpdT", "mix", "", "name", "mol.frac"])
    for k, t in enumerate(TEMPERATURES):
        expect(s, "A%d" % (3 + k), t)
    expect_row(s, 62, "A", [298.0, "reference temperature [°K]"])
    expect_row(s, 4, "B", [0.0] * 6 + [s.cell_value(3, 7), 0.0, 0.0])
    expect_row(s, 11, "B", [1443.6763086162482, 2411.7070455545154, 759.0449928018925, 536.2067532666315,
                            766.294693287184, 709.7605776083338, 2.2919876251028857])
    expect(s, "C5", 241.5331985176299)
    expect(s, "I11", 1444.07941703344, 1e-14)


def check_entropy(s):
    expect(s, "A1", "CH4")
    expect(s, "B1", "Entropy [kJ/kg/°K] and Pressure [kPa]")
    expect_row(s, 2, "A", ["°K", 1.0, 5.0, 10.0, 50.0, 101.325, 500.0, "Cp", "∫CpdT/T", "mix", "", "name", "mol.frac"])
    for k, t in enumerate(TEMPERATURES):
        expect(s, "A%d" % (3 + k), t)
    expect_row(s, 62, "A", [298.0, "reference temperature [°K]"])
    expect_row(s, 63, "A", [101.325, "reference pressure [kPa]"])
    expect_row(s, 11, "B", [6.256921633013823, 5.422784558902725, 5.063541274863146, 4.229404200752054,
                            3.8633388237427706, 3.036023842601379])
    expect(s, "B4", 2.393582809271054)
    expect(s, "F4", 0.0)  # 298 K and 101.325 kPa: the reference itself
    expect_row(s, 4, "I", [0.0, 0.0])
    expect(s, "I11", 3.8604998257687773, 1e-14)


def main():
    book = xlrd.open_workbook(sys.argv[1], formatting_info=True)
    if book.sheet_names() != SHEETS:
        fail("sheets %r, expected %r" % (book.sheet_names(), SHEETS))
        return
    if book.addin_func_names != ADDIN_FUNCTIONS:
        fail("add-in functions %r, expected %r" % (book.addin_func_names, ADDIN_FUNCTIONS))
    basic = book.sheet_by_name("basic")
    check_basic(book, basic)
    check_colours(book, basic)
    check_merges(book)
    check_fuels(book.sheet_by_name("fuels"))
    check_specific_heat(book.sheet_by_name("Cp"))
    check_enthalpy(book.sheet_by_name("H"))
    check_entropy(book.sheet_by_name("S"))
    mixtures = [value(book.sheet_by_name(n), c) for n, c in [("basic", "B57"), ("Cp", "K15"), ("H", "M15"), ("S", "M15")]]
    if len(set(mixtures)) != 1:
        fail("the fuel-gas mixture weighs %r on basic, Cp, H and S, expected one value" % mixtures)


if __name__ == "__main__":
    main()
    finish(failures, "example workbook: sheets, cells, stored results, merged areas and colours as expected")
