#!/usr/bin/python3
"""The time of NASA CEA's warm call (Debian's rocketcea, in this process) on the problems
that engine_bench times as MethaneAirEquilibrium and MethaneAirFlameTemperature: methane
in air at phi 1 and 1 atm among 17 species, at 2000 K and adiabatic from 298.15 K.

A warm call (read_data=0) keeps the species that the previous call read from thermo.lib,
as a caller solving many problems on one list would; the deck is set line by line each
time. Prints the best of several runs per call in microseconds, and each problem's answer
so that the two sides can be seen to solve the same problem.

Usage: /usr/bin/python3 bench/cea_bench.py [CALLS]
"""
import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'addin', 'engine', 'tests'))
import cea_reference  # noqa: E402

NAMES = ['CH4', 'CO2', 'H2O', 'N2', 'O2', 'CO', 'H2', 'OH', 'H', 'O', 'NO', 'N', 'Ar', 'HO2', 'NO2', 'N2O', 'HCO']
MOLES = [1, 0, 0, 7.4556, 2, 0, 0, 0, 0, 0, 0, 0, 0.0892, 0, 0, 0, 0]
RUNS = 7


def time_warm(cea, lines, calls):
    cea.run(lines, read_data=True)  # the cold call reads the species once
    best = float('inf')
    for _ in range(RUNS):
        start = time.perf_counter()
        for _ in range(calls):
            cea.run(lines, read_data=False)
        best = min(best, (time.perf_counter() - start) / calls)
    return best * 1e6


def main(argv):
    calls = int(argv[1]) if len(argv) > 1 else 2000
    cea = cea_reference.Cea()
    problems = [('MethaneAirEquilibrium (tp, 2000 K)', cea.deck('tp', 2000, 101.325, NAMES, MOLES)),
                ('MethaneAirFlameTemperature (hp, from 298.15 K)', cea.deck('hp', 298.15, 101.325, NAMES, MOLES))]
    print('%-48s %12s' % ('CEA warm call, best of %d runs' % RUNS, 'us per call'))
    for label, lines in problems:
        microseconds = time_warm(cea, lines, calls)
        t, fractions = cea.solve(*(['tp', 2000] if 'tp' in label else ['hp', 298.15]), 101.325, NAMES, MOLES)
        print('%-48s %12.1f   T %.4f K, x(NO) %.6g' % (label, microseconds, t, fractions['NO']))
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
