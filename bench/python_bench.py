#!/usr/bin/python3
"""The Python module's time per value over arrays against plain numpy evaluating the same
polynomials in the same run: numpy takes each member's coefficients for the interval that
holds every temperature of the array (read from addin/data/species_table.cpp) and
evaluates the expressions of addin/engine/species_polynomials.h with array operations,
the mixture as the sum of its members weighted by mass share. The module does everything
a call does: it looks the names up, chooses each element's interval and checks each
element's range. CPU time, the best of 7 runs, numpy's and the module's runs taken in
turn. Then the memory that entropy over 10^7 temperatures at one pressure allocates: the
result's 80 MB alone, the pressure never spread into an array. Not a test: run by hand,
with the module on PYTHONPATH.

usage: PYTHONPATH=build/native/addin/python bench/python_bench.py"""
import os
import re
import time
import tracemalloc

import numpy as np

import kelvaran

REPETITIONS = 7
GAS_CONSTANT = 8.314462175
FUEL_GASES = ["Methane", "Ethane", "Propane", "isoButane", "Butane", "isoPentane", "Pentane", "Hexane",
              "Benzene", "Heptane", "Octane", "isoOctane"]
FRACTIONS = [0.1, 0.2, 0.15, 0.05, 0.12, 0.08, 0.09, 0.11, 0.06, 0.07, 0.13, 0.14]
TABLE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "addin", "data", "species_table.cpp")
RECORD = re.compile(r'^\s*\{"([^"]*)", "([^"]*)", (\d+), ([^,]+), ([^,]+), ([^,]+), ([^,]+), '
                    r'([^,]+), ([^,]+), ([^,]+), ([^,]+), ([^,]+), ([^,]+), ([^,]+), ([^,]+), ([^,]+), "')


class Record:
    def __init__(self, match):
        self.name, self.formula = match.group(1), match.group(2)
        (self.weight, _, self.tmin, self.tmax, self.a1, self.a2, self.a3, self.a4, self.a5, self.a6, self.a7,
         self.b1, self.b2) = (float(match.group(k)) for k in range(4, 17))


def records():
    with open(TABLE, encoding="ascii") as table:
        return [Record(m) for m in map(RECORD.match, table) if m]


def record_holding(table, name, low, high):
    """The record of the name whose interval holds low to high, by the module's rule: the
    records that carry the name exactly, else those that carry it ignoring case."""
    exact = [r for r in table if name in (r.name, r.formula)]
    named = exact or [r for r in table if name.lower() in (r.name.lower(), r.formula.lower())]
    found = [r for r in named if r.tmin <= low and high <= r.tmax]
    assert found, name
    return found[0]


def numpy_enthalpy(r, t):
    logt = np.log(t)
    p = (((r.a7 / 5 * t + r.a6 / 4) * t + r.a5 / 3) * t + r.a4 / 2) * t + r.a3
    q = (r.a2 * logt - r.a1 / t) / t
    return GAS_CONSTANT * (t * (p + q) + r.b1) / r.weight


def numpy_entropy(r, t, logt, pressure_log):
    p = (((r.a7 / 4 * t + r.a6 / 3) * t + r.a5 / 2) * t + r.a4) * t
    u = ((p + r.a3 * logt) - (r.a2 + (r.a1 / 2) / t) / t) + r.b2
    return GAS_CONSTANT * (u - pressure_log) / r.weight


def numpy_mixture_entropy(members, t, pressure):
    """members: (record, fraction, molecular weight) of each member."""
    logt = np.log(t)
    fraction_sum = sum(x for _, x, _ in members)
    total, weight_sum = np.zeros_like(t), 0.0
    for r, x, weight in members:
        total += x * weight * numpy_entropy(r, t, logt, np.log(pressure * x / fraction_sum / 101.325))
        weight_sum += x * weight
    return total / weight_sum


def best_times(calls):
    """The best CPU time of each call, the calls taken in turn."""
    for call in calls:
        call()
    best = [float("inf")] * len(calls)
    for _ in range(REPETITIONS):
        for k, call in enumerate(calls):
            start = time.process_time()
            call()
            best[k] = min(best[k], time.process_time() - start)
    return best


def agreement(module, plain):
    """How far numpy's values are from the module's: the share of equal values (numpy takes
    its own logarithm) and the largest difference against the largest value."""
    return "%.0f %% equal, differences up to %.0e of the largest" % (
        100 * np.mean(module == plain), np.max(np.abs(module - plain)) / np.max(np.abs(module)))


def main():
    table = records()
    t6 = np.linspace(1001, 5000, 1000000)  # inside one interval: 1000 K belongs to the one below
    t5 = np.linspace(1001, 3000, 100000)
    water = record_holding(table, "H2O", 1001, 5000)
    members = [(record_holding(table, name, 1001, 3000), x, kelvaran.molecular_weight(name))
               for name, x in zip(FUEL_GASES, FRACTIONS)]
    loops = [
        ("enthalpy(\"H2O\", T), 10^6 values", 1.5, t6,
         lambda: kelvaran.enthalpy("H2O", t6), lambda: numpy_enthalpy(water, t6)),
        ("entropy(\"H2O\", T, 50), 10^6 values", 1.5, t6,
         lambda: kelvaran.entropy("H2O", t6, 50), lambda: numpy_entropy(water, t6, np.log(t6), np.log(50 / 101.325))),
        ("twelve-gas mixture_entropy, 10^5 values", 3.0, t5,
         lambda: kelvaran.mixture_entropy(FUEL_GASES, FRACTIONS, t5), lambda: numpy_mixture_entropy(members, t5, 101.325)),
    ]
    print("%-42s %10s %10s %7s %5s  %s" % ("CPU time per value, best of %d" % REPETITIONS, "numpy", "module", "ratio",
                                         "aim", "results"))
    for name, aim, t, module, plain in loops:
        module_time, plain_time = best_times([module, plain])
        print("%-42s %7.1f ns %7.1f ns %7.2f %5.1f  %s" % (name, plain_time / len(t) * 1e9, module_time / len(t) * 1e9,
                                                         module_time / plain_time, aim, agreement(module(), plain())))

    t7 = np.linspace(1000, 5000, 10000000)
    tracemalloc.start()
    kelvaran.entropy("H2O", t7, 50)
    peak = tracemalloc.get_traced_memory()[1]
    tracemalloc.stop()
    print("entropy(\"H2O\", T, 50) over 10^7 values allocates at most %.1f MB (the result: %.1f MB)"
          % (peak / 1e6, t7.nbytes / 1e6))


if __name__ == "__main__":
    main()
