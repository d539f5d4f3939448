#!/usr/bin/python3
"""Formulas typed into a new Calc document with Kelvaran.oxt installed: each function,
each message text, ranges as a row, a column and a block, array constants, a chain of
cells whose names other formulas compute (calculated after the call that reads them), and
the bad input a user can type. Numbers must equal what the kelvaran command gives, bit for
bit; texts must be the add-in's texts; after every call the document must still answer.

Formulas are written in Calc's API notation: ";" between arguments, and inside an array
constant ";" between columns and "|" between rows, so {"N2"|"O2"} is the column that a
user types as {"N2";"O2"} in Excel or in an English Calc.

usage: calc_typed_formulas.py Kelvaran.oxt KELVARAN WORK_DIR"""
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "tests"))
from addin_calls import kelvaran, registered_functions  # noqa: E402
from office_session import SKIP, OfficeSession, office_available, shown  # noqa: E402
from typed_names import TYPED_NAMES  # noqa: E402

LONG = "x" * 5000
# Methane in air at phi 1 among its products, a column of names and one of moles.
METHANE_AIR = ["CH4", "CO2", "H2O", "N2", "O2", "CO", "H2", "OH", "H", "O", "NO", "N", "Ar", "HO2", "NO2", "N2O", "HCO"]
METHANE_AIR_MOLES = [1.0, 0.0, 0.0, 7.4556, 2.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0892, 0.0, 0.0, 0.0, 0.0]
# What the sheet holds before the formulas: (cell, content); "=" starts a formula.
SHEET = [
    ("A1", "N2"), ("A2", "O2"), ("B1", 0.79), ("B2", 0.21),                  # a column
    ("A4", "N2"), ("B4", "O2"), ("A5", 0.79), ("B5", 0.21),                  # a row
    ("D1", "N2"), ("E1", "O2"), ("D2", "Ar"), ("E2", "CO2"),                 # a block
    ("F1", 0.78), ("G1", 0.2), ("F2", 0.01), ("G2", 0.01),
    ("H1", "N2"), ("H2", "=NA()"), ("I1", 0.79), ("I2", "=1/0"),             # error cells
    ("J1", "N2"), ("J2", '=""'), ("K1", 0.79), ("K2", "=TRUE()"),            # empty text, boolean
    ("D4", "N2"), ("D5", "O2"), ("D6", 0.5), ("D7", -0.1), ("D8", 0), ("D9", 0),
    ("D10", "H2O"), ("D11", "Unobtainium"),
    ("F4", "CH4"), ("F5", "O2"), ("F6", "N2"), ("G4", 1.0), ("G5", 2.5), ("G6", 9.4),      # methane and air
    ("F8", "CO2"), ("F9", "H2O"), ("F10", "O2"), ("F11", "N2"),                          # its products
    ("G8", 1.0), ("G9", 2.0), ("G10", 0.5), ("G11", 9.4),
    ("E10", "=EMPTYCELL"),  # replaced below: stays empty
] + [("T%d" % (k + 1), name) for k, name in enumerate(METHANE_AIR)] + [
    ("U%d" % (k + 1), moles) for k, moles in enumerate(METHANE_AIR_MOLES)]

# (formula, expected): a text, a number from kelvaran as (function, arguments...), an
# argument itself such a call, or ("row", function, argument...) and ("column", function,
# argument...) for a row or a column result entered as an array formula.
FORMULAS = [
    # every function, and its message texts
    # (the last element and substance and the numbers beyond them: last_and_beyond)
    ("=ELEMENT(1)", ("row", "Element", 1.0)),
    ("=ELEMENT(80.9)", ("row", "Element", 80.0)),
    ("=ELEMENT(0)", ("Element", 0.0)),
    ("=SUBSTANCE(1)", ("row", "Substance", 1.0)),
    ("=SUBSTANCE(609)", ("row", "Substance", 609.0)),
    ('=WEIGHT("H2O")', ("Weight", "H2O")),
    ('=WEIGHT("h2o")', ("Weight", "H2O")),
    ('=WEIGHT("Hg")', ("Weight", "Hg")),
    ('=WEIGHT("Unobtainium")', "[Unobtainium] not found"),
    ('=FORMATION("CO2")', ("Formation", "CO2")),
    ('=SPECIFICHEAT("H2O";1000)', ("SpecificHeat", "H2O", 1000.0)),
    ('=SPECIFICHEAT("H2O";10)', "T out of range"),
    ('=ENTHALPY("H2O";1000)', ("Enthalpy", "H2O", 1000.0)),
    ('=ENTHALPY(D10;"1000")', ("Enthalpy", "H2O", 1000.0)),
    ('=ENTROPY("N2";300;101.325)', ("Entropy", "N2", 300.0, 101.325)),
    ('=ENTROPY("N2";300;0)', "P out of range"),
    ("=MIXWEIGHT(A1:A2;B1:B2)", ("MixWeight", [["N2"], ["O2"]], [[0.79], [0.21]])),
    ("=MIXWEIGHT(A4:B4;A5:B5)", ("MixWeight", [["N2", "O2"]], [[0.79, 0.21]])),
    ("=MIXWEIGHT(D1:E2;F1:G2)", ("MixWeight", [["N2", "O2"], ["Ar", "CO2"]], [[0.78, 0.2], [0.01, 0.01]])),
    ('=MIXWEIGHT({"N2"|"O2"};B1:B2)', ("MixWeight", [["N2"], ["O2"]], [[0.79], [0.21]])),
    ('=MIXWEIGHT({"N2";"O2"};{0.79;0.21})', ("MixWeight", [["N2", "O2"]], [[0.79, 0.21]])),
    ("=MIXSPECIFICHEAT(A1:A2;B1:B2;300)", ("MixSpecificHeat", [["N2"], ["O2"]], [[0.79], [0.21]], 300.0)),
    ("=MIXENTHALPY(A1:A2;B1:B2;1500)", ("MixEnthalpy", [["N2"], ["O2"]], [[0.79], [0.21]], 1500.0)),
    ("=MIXENTROPY(A1:A2;B1:B2;300;101.325)",
     ("MixEntropy", [["N2"], ["O2"]], [[0.79], [0.21]], 300.0, 101.325)),
    ("=MIXWEIGHT(A1:A2;A1:A2)", "<2 mol.frac"),
    ("=MIXWEIGHT(A1;B1:B2)", "name(s) not string"),   # Calc hands one cell over as its value
    ("=MIXWEIGHT(A1:A1;B1:B2)", "<2 substances"),
    ('=MIXWEIGHT("N2";B1:B2)', "name(s) not string"),
    ("=MIXWEIGHT(A1:A2;0.5)", "mol.frac. not value"),
    ("=MIXWEIGHT(A1:A2;B1)", "mol.frac. not value"),
    ("=MIXWEIGHT(A1:A2;A5:B5)", "#rows<>match"),
    ("=MIXWEIGHT(D1:E2;{0.5;0.5|0.5;0.5|0.5;0.5})", "#rows<>match"),
    ("=MIXWEIGHT(D1:E2;{0.5;0.5;0.5|0.5;0.5;0.5})", "#cols<>match"),
    ("=MIXWEIGHT(D4:D5;D6:D7)", "mol.frac[O2]<0"),
    ("=MIXWEIGHT(D4:D5;D8:D9)", "moles<=0"),
    ("=MIXWEIGHT(D10:D11;D6:D7)", "[Unobtainium] not found"),
    ("=MIXENTHALPY(A1:A2;B1:B2;10)", "T[N2] out of range"),
    ("=MIXENTROPY(A1:A2;B1:B2;300;200000000)", "P out of range"),
    ("=MIXENTROPY(A1:A2;B1:B2;300;1E-9)", "moles<=0"),  # every partial pressure too low
    ("=MIXENTROPY(5;B1:B2;300;0)", "P out of range"),
    # the temperatures found from enthalpy and entropy; a call in an argument is computed first
    ('=TEMPERATUREFROMENTHALPY("H2O";-11000)', ("TemperatureFromEnthalpy", "H2O", -11000.0)),
    ('=TEMPERATUREFROMENTHALPY("H2O";ENTHALPY("H2O";1500))',
     ("TemperatureFromEnthalpy", "H2O", ("Enthalpy", "H2O", 1500.0))),
    ('=TEMPERATUREFROMENTHALPY("H2O";1E6)', "enthalpy out of range"),
    ('=TEMPERATUREFROMENTHALPY("Unobtainium";0)', "[Unobtainium] not found"),
    ('=TEMPERATUREFROMENTROPY("N2";ENTROPY("N2";300;100);1000)',
     ("TemperatureFromEntropy", "N2", ("Entropy", "N2", 300.0, 100.0), 1000.0)),
    ('=TEMPERATUREFROMENTROPY("N2";100;101.325)', "entropy out of range"),
    ('=TEMPERATUREFROMENTROPY("N2";7;0)', "P out of range"),
    ("=MIXTEMPERATUREFROMENTHALPY(A1:A2;B1:B2;1000)",
     ("MixTemperatureFromEnthalpy", [["N2"], ["O2"]], [[0.79], [0.21]], 1000.0)),
    ("=MIXTEMPERATUREFROMENTHALPY(F8:F11;G8:G11;MIXENTHALPY(F4:F6;G4:G6;298.15))",  # the flame temperature
     ("MixTemperatureFromEnthalpy", [["CO2"], ["H2O"], ["O2"], ["N2"]], [[1.0], [2.0], [0.5], [9.4]],
      ("MixEnthalpy", [["CH4"], ["O2"], ["N2"]], [[1.0], [2.5], [9.4]], 298.15))),
    ("=MIXTEMPERATUREFROMENTHALPY(A1:A2;B1:B2;1E7)", "enthalpy out of range"),
    ("=MIXTEMPERATUREFROMENTHALPY(D4:D5;D6:D7;0)", "mol.frac[O2]<0"),
    ("=MIXTEMPERATUREFROMENTROPY(A4:B4;A5:B5;7;101.325)",
     ("MixTemperatureFromEntropy", [["N2", "O2"]], [[0.79, 0.21]], 7.0, 101.325)),
    ("=MIXTEMPERATUREFROMENTROPY(A1:A2;B1:B2;100;101.325)", "entropy out of range"),
    ("=MIXTEMPERATUREFROMENTROPY(5;B1:B2;7;0)", "P out of range"),
    # equilibria: a column of fractions from columns, a row from rows; their messages
    ("=EQUILIBRIUM(T1:T17;U1:U17;2000;101.325)",
     ("column", "Equilibrium", [[n] for n in METHANE_AIR], [[x] for x in METHANE_AIR_MOLES], 2000.0, 101.325)),
    ('=EQUILIBRIUM({"N2";"N"};{1;0};6000;100)', ("row", "Equilibrium", [["N2", "N"]], [[1.0, 0.0]], 6000.0, 100.0)),
    ("=EQUILIBRIUMTEMPERATURE(T1:T17;U1:U17;298.15;101.325)",
     ("EquilibriumTemperature", [[n] for n in METHANE_AIR], [[x] for x in METHANE_AIR_MOLES], 298.15, 101.325)),
    ("=EQUILIBRIUM(D4:D5;D6:D7;2000;100)", "moles[O2]<0"),
    ("=EQUILIBRIUM(D4:D5;D8:D9;2000;100)", "all moles 0"),
    ("=EQUILIBRIUM(D10:D11;B1:B2;2000;100)", "[Unobtainium] not found"),
    ('=EQUILIBRIUM({"H2O(L)"|"OH"};{1|0};1000;100)', "no convergence"),
    ("=EQUILIBRIUM(A1:A2;A5:B5;2000;100)", "#rows<>match"),
    ("=EQUILIBRIUMTEMPERATURE(A1:A2;B1:B2;100;100)", "T[N2] out of range"),
    ("=EQUILIBRIUMTEMPERATURE(A1:A2;B1:B2;300;0)", "P out of range"),
]
# A chain: the call is entered first, then the formulas that compute its names (one of
# them through the add-in) and fractions.
CHAIN_CALL = ("=MIXWEIGHT(M90:M91;N90:N91)", ("MixWeight", [["N2"], ["O2"]], [[0.79], [0.21]]))
CHAIN = [("M90", '="N"&"2"'), ("M91", "=INDEX(SUBSTANCE(1451);1;1)"),
         ("N90", "=1-N91"), ("N91", "=B2")]

# Bad input: after each, the document must still answer.
BAD = [
    ('=WEIGHT("")', "[] not found"),
    ("=WEIGHT(E10)", "[] not found"),                  # an empty cell
    ("=ENTHALPY(\"H2O\";E10)", "T out of range"),      # an empty cell is 0
    ("=MIXWEIGHT(;B1:B2)", "name(s) not string"),
    ("=MIXWEIGHT(A1:A2;)", "mol.frac. not value"),
    ("=WEIGHT(NA())", "#N/A"),                         # Calc passes an error on
    ("=ELEMENT(1/0)", "#DIV/0!"),
    ('=ELEMENT("abc")', "#VALUE!"),                    # Calc refuses a text that is no number
    ("=ELEMENT(40000)", "#VALUE!"),                    # beyond 16 bits, as Excel refuses it
    ("=SUBSTANCE(-1E300)", "#VALUE!"),
    ("=WEIGHT(A1:A2)", "#VALUE!"),                     # no cell of the range meets this row
    ('=WEIGHT(REPT("x";5000))', "[" + "x" * 253),     # cut at 255 characters, as in Excel
    ('=WEIGHT(REPT("x";32767))', "[" + "x" * 253),
    ('=WEIGHT("Wasser\u540d")', "[Wasser?] not found"),
    ('=WEIGHT("\u00c4\u20ac")', "[\u00c4\u20ac] not found"),
    ('=WEIGHT("\U0001f525")', "[?] not found"),
    ("=WEIGHT(1/3)", "[0.333333333333333] not found"),
    ("=ELEMENT(TRUE())", ("row", "Element", 1.0)),
    ("=MIXWEIGHT(A:A;B:B)", ">65535 substances"),      # a whole column: more than a list takes
    ("=MIXWEIGHT(A1:A2;B:B)", ">65535 mol.frac"),
    ("=MIXWEIGHT(A:B;B1:B2)", ">65535 substances"),    # too large for an XLOPER array
    ("=MIXWEIGHT(A1:B40000;B1:B2)", ">65535 substances"),  # an array, but more cells than a list takes
    ("=MIXWEIGHT(A1:J1048576;B1:B2)", "Err:504"),      # Calc refuses it before calling
    ("=MIXWEIGHT(A1:B2;A1:B2)", "<2 substances"),      # a block of mixed cells
    ("=MIXWEIGHT(J1:J2;K1:K1)", "<2 substances"),      # an empty text counts as an empty cell
    ("=MIXWEIGHT(A1:A2;K1:K2)", ("MixWeight", [["N2"], ["O2"]], [[0.79], [1.0]])),  # TRUE is 1
    ("=MIXWEIGHT(H1:H2;B1:B2)", "Err:504"),            # Calc calls no add-in with an error cell
    ("=MIXWEIGHT(A1:A2;I1:I2)", "Err:504"),
    ("=MIXWEIGHT(NA();B1:B2)", "#N/A"),
]


def wizard_differences(office, program):
    """What Calc's Function Wizard shows of each function against the function table."""
    shown_by_calc = {}
    descriptions = office.create("com.sun.star.sheet.FunctionDescriptions")
    for i in range(descriptions.getCount()):
        d = {p.Name: p.Value for p in descriptions.getByIndex(i)}
        shown_by_calc[d["Name"]] = (d["Description"], [(a.Name, a.Description) for a in d["Arguments"] or ()])
    failures = []
    functions = registered_functions(program)
    if not functions:
        failures.append("kelvaran --help lists no functions")
    for name, help_text, arguments in functions:
        got = shown_by_calc.get(name.upper())
        if got != (help_text, arguments):
            failures.append("the Function Wizard shows %s as %r, registered %r" % (name, got, (help_text, arguments)))
    return failures


def last_and_beyond(program):
    """Element and Substance at the last number the tables hold and one beyond, the
    count read from the message that the number 0 gives ("... (1-118)")."""
    formulas = []
    for function in ("Element", "Substance"):
        last = int(re.search(r"\(1-(\d+)\)$", kelvaran(program, function, [0.0])).group(1))
        formulas.append(("=%s(%d)" % (function.upper(), last), ("row", function, float(last))))
        formulas.append(("=%s(%d)" % (function.upper(), last + 1), (function, float(last + 1))))
    return formulas


def put(sheet, name, content):
    cell = sheet.getCellRangeByName(name).getCellByPosition(0, 0)
    if isinstance(content, float) or isinstance(content, int):
        cell.setValue(content)
    elif content.startswith("="):
        cell.setFormula(content)
    else:
        cell.setString(content)


def calc_constant(value):
    """A text, number or array constant in Calc's API notation."""
    if isinstance(value, list):
        return "{" + "|".join(";".join(calc_constant(v) for v in row) for row in value) + "}"
    if isinstance(value, float):
        return repr(value)
    return '"' + value.replace('"', '""') + '"'


# The names engineers type, shared with the kelvaran command's test.
TYPED = [("=%s(%s)" % (function.upper(), ";".join(calc_constant(a) for a in arguments)), expected)
         for function, arguments, expected in TYPED_NAMES]


def expected_value(expected, program):
    """A text or number as it is; a call, its arguments' calls made first, by kelvaran."""
    if isinstance(expected, (str, float)):
        return expected
    if expected[0] in ("row", "column"):
        return kelvaran(program, expected[1], list(expected[2:]))
    return kelvaran(program, expected[0], [expected_value(a, program) if isinstance(a, tuple) else a
                                           for a in expected[1:]])


def check(sheet, row, formula, expected, program):
    """Enters the formula at column P of the row (a row or a column result as an array
    formula over as many cells as kelvaran gives) and returns the differences and the
    number of rows it took."""
    want = expected_value(expected, program)
    if isinstance(expected, tuple) and expected[0] in ("row", "column"):
        across = expected[0] == "row"
        block = sheet.getCellRangeByPosition(15, row, 15 + (len(want) - 1) * across, row + (len(want) - 1) * (not across))
        block.setArrayFormula(formula)
        got = [shown(block.getCellByPosition(k * across, k * (not across))) for k in range(len(want))]
        return ([] if got == want else ["%s gives %r, expected %r" % (formula, got, want)]), 1 if across else len(want)
    else:
        cell = sheet.getCellByPosition(15, row)
        cell.setFormula(formula)
        got = shown(cell)
        if isinstance(got, str) and isinstance(want, str) and want.startswith("[x") and len(want) == 254:
            want = want + "x"  # the cut text: "[" and 254 characters of the name
    return ([] if got == want else ["%s gives %r, expected %r" % (formula, got, want)]), 1


def uncovered(program):
    """The registered functions that no formula here calls."""
    called = set(re.match(r"=(\w+)\(", formula).group(1) for formula, _ in FORMULAS + TYPED)
    return ["no formula calls %s: give each function its formulas here" % name
            for name, _, _ in registered_functions(program) if name.upper() not in called]


def main(extension, program, work_dir):
    if not office_available():
        print("LibreOffice is not installed")
        return SKIP
    failures = uncovered(program)
    with OfficeSession(work_dir, extension) as office:
        failures += wizard_differences(office, program)
        doc = office.new_sheet()
        sheet = doc.Sheets.getByIndex(0)
        for name, content in SHEET:
            if content != "=EMPTYCELL":
                put(sheet, name, content)
        row = 0
        for formula, expected in FORMULAS + TYPED + last_and_beyond(program):
            differences, rows = check(sheet, row, formula, expected, program)
            failures += differences
            row += rows
        chain_cell = sheet.getCellByPosition(15, row)
        chain_cell.setFormula(CHAIN_CALL[0])
        row += 1
        for name, content in CHAIN:
            put(sheet, name, content)
        doc.calculateAll()
        want = expected_value(CHAIN_CALL[1], program)
        if shown(chain_cell) != want:
            failures.append("the chain gives %r, expected %r" % (shown(chain_cell), want))
        for formula, expected in BAD:
            differences, rows = check(sheet, row, formula, expected, program)
            failures += differences
            row += rows
            if not office.alive() or sheet.getCellByPosition(0, 0).getString() != "N2":
                failures.append("the document no longer answers after " + formula)
                break
            doc.isModified()
        doc.calculateAll()
        if not office.alive() or shown(sheet.getCellByPosition(15, 0)) != "Hydrogen":
            failures.append("the document no longer answers after a hard recalculation")
    for f in failures:
        print(f)
    if failures:
        print("%d differences" % len(failures))
        return 1
    print("%d formulas give the add-in's results" % (len(FORMULAS) + len(TYPED) + 4 + 1 + len(BAD)))
    return 0


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    sys.exit(main(*sys.argv[1:]))
