#!/usr/bin/python3
"""The Python module against the kelvaran command, bit for bit: every function, every
message, the names engineers type, and arrays of temperatures across the joints of the
intervals, each element compared with what kelvaran prints for the same arguments.

usage: python_differential_test.py KELVARAN (with the module on PYTHONPATH)"""
import concurrent.futures
import math
import os
import sys

import numpy as np

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "tests"))
import kelvaran  # noqa: E402
from kelvaran_command import kelvaran as kelvaran_command  # noqa: E402
from typed_names import TYPED_NAMES  # noqa: E402

# The Python function of each worksheet function, from the module's own table.
FUNCTIONS = {record[0]: getattr(kelvaran, record[1]) for record in kelvaran._kelvaran.functions()}

GASES = ["H2O", "N2", "O2", "CO2", "CO", "Co", "CH4", "e-", "Cs", "CS", "Ar", "Water", "methane", "C8H18(L), n-octa"]
CONDENSED = ["Al(cr)", "Al(L)", "H2O(L)", "Octane", "ZrO2(L)"]
MIXTURES = [
    (["N2", "O2"], [0.79, 0.21]),
    (["N2", "O2", "Ar", "CO2"], [0.78084, 0.209476, 0.00934, 0.000314]),
    (["Methane", "Ethane", "Propane", "isoButane", "Butane", "isoPentane", "Pentane", "Hexane", "Benzene",
      "Heptane", "Octane", "isoOctane"], [0.1, 0.2, 0.15, 0.05, 0.12, 0.08, 0.09, 0.11, 0.06, 0.07, 0.13, 0.14]),
    (["CO", "H2O", "Co"], [1, 2, 0]),
    (["H2O", "H2O(L)"], [1, 1]),
    (["N2", "Xyz"], [1, 1]),
    (["N2", "O2"], [1, -1]),
    (["N2", "O2"], [0, 0]),
    (["N2", "O2"], [1, 2, 3]),
    (["N2", "O2"], [9e307, 9e307]),
]
# Equilibria: (names, moles, temperature, pressure), from solutions to each failure.
CHON = ["CO2", "H2O", "N2", "O2", "CO", "H2", "OH", "H", "O", "NO", "N", "Ar"]
EQUILIBRIA = [
    (["CH4"] + CHON, [1, 0, 0, 7.4556, 2, 0, 0, 0, 0, 0, 0, 0, 0.0892], 2000.0, 101.325),
    (["N2", "N"], [1, 0], 6000.0, 100.0),
    (["N2", "N", "n2"], [1, 0, 1], 6000.0, 100.0),
    (["H2", "O2", "H2O", "OH", "H", "O", "HO2", "H2O2"], [2, 1, 0, 0, 0, 0, 0, 0], 3500.0, 2026.5),
    (["C3H8", "O2", "N2", "CO2", "H2O", "CO", "H2", "CH4", "C(gr)"], [4, 5, 18.64, 0, 0, 0, 0, 0, 0], 1000.0, 101.325),
    (["H2", "O2", "N2", "H2O", "H2O(L)", "OH"], [1, 1, 3.7278, 0, 0, 0], 330.0, 101.325),
    (["N2", "O2", "NO", "N", "O", "NO+", "e-"], [3.7278, 1, 0, 0, 0, 0, 0], 9000.0, 101.325),
    (["N2", "O2"], [1, -1], 1000.0, 100.0),
    (["N2", "O2"], [0, 0], 1000.0, 100.0),
    (["N2", "Xyz"], [1, 0], 1000.0, 100.0),
    (["N2", "O2"], [1, 1, 1], 1000.0, 100.0),
    (["H2O(L)", "OH"], [1, 0], 1000.0, 100.0),
    (["N2", "O2", "NO"], [1, 1, 0], 100.0, 100.0),
    (["N2", "O2", "NO"], [1, 1, 0], 2000.0, 0.0),
]

# Sequences of one member are one-cell ranges, which the command line cannot write (it
# passes a lone value as typed): the error table covers them.


def joints(name):
    """Temperatures at, inside and just outside each interval of the substance."""
    temperatures = [0.0, 50.0, 25000.0]
    for record in kelvaran.species():
        if record.formula == name or record.name.lower() == name.lower() or record.formula.lower() == name.lower():
            for low, high in record.intervals:
                temperatures += [low, high, (low + high) / 2, math.nextafter(low, 0), math.nextafter(high, 1e9)]
            break
    return sorted(set(temperatures))


def kelvaran_result(program, function, arguments):
    """What kelvaran prints for the call, the sequences passed as columns: a float or a text."""
    return kelvaran_command(program, function, [[[v] for v in a] if isinstance(a, list) else a for a in arguments])


def python_result(function, arguments):
    try:
        result = FUNCTIONS[function](*arguments)
    except kelvaran.KelvaranError as e:
        return e.text
    return list(result) if isinstance(result, tuple) else result.tolist() if isinstance(result, np.ndarray) else result


def cases():
    """(function, arguments): one call each; arrays of temperatures come later."""
    calls = []
    for function, arguments, _ in TYPED_NAMES:
        if function in FUNCTIONS:
            calls.append((function, [[cell for row in a for cell in row] if isinstance(a, list) else a
                                     for a in arguments]))
    for name in GASES + CONDENSED + ["Unobtainium", "", "x" * 255, "N\u00e9on", "Wasser\u540d"]:
        calls += [("Weight", [name]), ("Formation", [name])]
    for number in [-1, 0, 1, 80, 118, 119, 609, 2035, 2036]:
        calls += [("Element", [number]), ("Substance", [number])]
    for pressure in [1e-9, 0.99e-9, 1.0, 101.325, 99999999.0, 1e8, 0.0, -1.0]:
        calls += [("Entropy", ["N2", 1000.0, pressure]), ("Entropy", ["Xyz", 1000.0, pressure])]
        calls.append(("MixEntropy", [["N2", "O2"], [0.79, 0.21], 1000.0, pressure]))
    for names, fractions in MIXTURES:
        calls.append(("MixWeight", [names, [float(x) for x in fractions]]))
        for t in [200.0, 1000.0, 5000.0, 7000.0]:
            for function in ["MixSpecificHeat", "MixEnthalpy"]:
                calls.append((function, [names, [float(x) for x in fractions], t]))
            calls.append(("MixEntropy", [names, [float(x) for x in fractions], t, 50.0]))
    # The temperatures found from values: inside and outside the ranges, the pressure's limits.
    for name in GASES + CONDENSED + ["Unobtainium", ""]:
        for h in [-12000.0, -2000.0, 0.0, 1000.0, 1e6]:
            calls.append(("TemperatureFromEnthalpy", [name, h]))
        for s in [2.0, 7.0, 12.0, 1e3]:
            calls.append(("TemperatureFromEntropy", [name, s, 20.0]))
    for pressure in [1e-9, 0.99e-9, 101.325, 99999999.0, 1e8]:
        calls += [("TemperatureFromEntropy", ["N2", 7.0, pressure]), ("TemperatureFromEntropy", ["Xyz", 7.0, pressure]),
                  ("MixTemperatureFromEntropy", [["N2", "O2"], [0.79, 0.21], 7.0, pressure])]
    for names, fractions in MIXTURES:
        for h in [-4000.0, 0.0, 2000.0, 1e6]:
            calls.append(("MixTemperatureFromEnthalpy", [names, [float(x) for x in fractions], h]))
        for s in [4.0, 8.0]:
            calls.append(("MixTemperatureFromEntropy", [names, [float(x) for x in fractions], s, 50.0]))
    for names, moles, t, p in EQUILIBRIA:
        moles = [float(x) for x in moles]
        calls += [("Equilibrium", [names, moles, t, p]), ("EquilibriumTemperature", [names, moles, 298.15, p])]
    return calls


def values_at(function, fixed, ts, pressure):
    """The finite values the forward function gives at the temperatures, and two that no
    temperature reaches: the values whose temperatures the inverse functions find."""
    extra = [] if pressure is None else [pressure]
    values = FUNCTIONS[function](*fixed, np.array(ts), *extra, errors="nan")
    return [float(v) for v in values if math.isfinite(v)] + [-1e6, 1e6]


def array_cases():
    """(function, fixed arguments, temperatures, pressure or None) for calls over arrays:
    the names above and every 40th substance of the catalogue."""
    arrays = []
    for name in GASES + CONDENSED + [record.formula for record in kelvaran.species()[::40]]:
        ts = joints(name)
        arrays += [("SpecificHeat", [name], ts, None), ("Enthalpy", [name], ts, None),
                   ("Entropy", [name], ts, 20.0)]
    for names, fractions in MIXTURES[:5]:
        ts, fractions = joints(names[0]), [float(x) for x in fractions]
        arrays += [("MixSpecificHeat", [names, fractions], ts, None), ("MixEntropy", [names, fractions], ts, 300.0)]
    # The inverse functions over the values the forward ones give at those temperatures.
    for name in GASES + CONDENSED + [record.formula for record in kelvaran.species()[::160]]:
        ts = joints(name)
        arrays += [("TemperatureFromEnthalpy", [name], values_at("Enthalpy", [name], ts, None), None),
                   ("TemperatureFromEntropy", [name], values_at("Entropy", [name], ts, 20.0), 20.0)]
    for names, fractions in MIXTURES[:5]:
        ts, fractions = joints(names[0]), [float(x) for x in fractions]
        arrays += [("MixTemperatureFromEnthalpy", [names, fractions],
                    values_at("MixEnthalpy", [names, fractions], ts, None), None),
                   ("MixTemperatureFromEntropy", [names, fractions],
                    values_at("MixEntropy", [names, fractions], ts, 300.0), 300.0)]
    for names, moles, _, p in EQUILIBRIA[:4]:
        arrays.append(("EquilibriumTemperature", [names, [float(x) for x in moles]], [100.0, 200.0, 298.15, 1000.0], p))
    return arrays


# (function, fixed arguments, the value, pressures): calls over an array of pressures
# with one value, the value broadcast against them.
PRESSURES = [1e-9, 1.0, 101.325, 5e4, 99999999.0, 1e8, 0.0]
PRESSURE_ARRAYS = [
    ("Entropy", ["N2"], 1000.0),
    ("TemperatureFromEntropy", ["N2"], 7.0),
    ("MixTemperatureFromEntropy", [["N2", "O2"], [0.79, 0.21]], 7.0),
]


def same(a, b):
    if isinstance(a, float) and isinstance(b, float):
        return a == b and math.copysign(1, a) == math.copysign(1, b)
    return a == b


def main(program):
    failures = []
    calls = cases()
    uncovered = set(FUNCTIONS) - set(function for function, _ in calls)
    if uncovered:
        failures.append("no call of %s: give each function its cases here" % ", ".join(sorted(uncovered)))
    arrays = array_cases()
    for function, fixed, ts, pressure in arrays:
        calls += [(function, fixed + [t] + ([pressure] if pressure is not None else [])) for t in ts]
    for function, fixed, value in PRESSURE_ARRAYS:
        calls += [(function, fixed + [value, p]) for p in PRESSURES]
    with concurrent.futures.ThreadPoolExecutor(4) as pool:
        expected = list(pool.map(lambda call: kelvaran_result(program, *call), calls))
    wanted = dict((repr(call), want) for call, want in zip(calls, expected))

    for (function, arguments), want in zip(calls, expected):
        got = python_result(function, arguments)
        if not same(got, want):
            failures.append("%s%r gives %r, kelvaran %r" % (function, tuple(arguments), got, want))

    # The same calls over arrays: NaN where kelvaran prints a text, the first text raised.
    for function, fixed, value in PRESSURE_ARRAYS:
        values = FUNCTIONS[function](*fixed, value, np.array(PRESSURES), errors="nan")
        for p, got in zip(PRESSURES, values):
            want = wanted[repr((function, fixed + [value, p]))]
            if isinstance(want, str) != math.isnan(got) or (not isinstance(want, str) and not same(float(got), want)):
                failures.append("%s(%r, %r, P=%r) over an array gives %r, kelvaran %r" % (function, fixed, value, p, got,
                                                                                          want))
    # A pressure is given once, as a number, and again as an array as long as the
    # temperatures.
    arrays = [case + (False,) for case in arrays] + [case + (True,) for case in arrays if case[3]]
    for function, fixed, ts, pressure, spread in arrays:
        extra = [] if pressure is None else [np.full(len(ts), pressure) if spread else pressure]
        values = FUNCTIONS[function](*fixed, np.array(ts), *extra, errors="nan")
        wants = [wanted[repr((function, fixed + [t] + ([pressure] if pressure is not None else [])))] for t in ts]
        for t, got, want in zip(ts, values, wants):
            if isinstance(want, str) != math.isnan(got) or (not isinstance(want, str) and not same(float(got), want)):
                failures.append("%s(%r, T=%r) over an array gives %r, kelvaran %r" % (function, fixed, t, got, want))
        try:
            FUNCTIONS[function](*fixed, np.array(ts), *extra)
            raised = None
        except kelvaran.KelvaranError as e:
            raised = (e.text, e.index[0])
        first = next(((w, k) for k, w in enumerate(wants) if isinstance(w, str)), None)
        if raised != first:
            failures.append("%s(%r) over an array raises %r, the first text is %r" % (function, fixed, raised, first))

    for f in failures[:50]:
        print(f)
    print("%d calls compared with kelvaran, %d differences" % (len(calls), len(failures)))
    return 1 if failures else 0


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1]))
