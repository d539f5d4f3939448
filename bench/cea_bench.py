#!/usr/bin/python3
"""NASA CEA's warm call (Debian's rocketcea, in this process) against the Python module's
equilibrium and equilibrium_temperature on the problems that engine_bench times as
MethaneAirEquilibrium and MethaneAirFlameTemperature: methane in air at phi 1 and 1 atm
among 17 species, at 2000 K and adiabatic from 298.15 K.

A warm call (read_data=0) keeps the species that the previous call read from thermo.lib,
as a caller solving many problems on one list would; the deck is set line by line each
time. Each side's call is timed in CPU time (the machine is shared), the best of several
runs, and each problem's answer printed so that the two sides can be seen to solve the
same problem. Where the module is not on PYTHONPATH, CEA alone is timed. Not a test: run
by hand.

Usage: PYTHONPATH=build/native/addin/python /usr/bin/python3 bench/cea_bench.py [CALLS]
"""
import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'addin', 'engine', 'tests'))
import cea_reference  # noqa: E402

try:
    import kelvaran
except ImportError:
    kelvaran = None

NAMES = ['CH4', 'CO2', 'H2O', 'N2', 'O2', 'CO', 'H2', 'OH', 'H', 'O', 'NO', 'N', 'Ar', 'HO2', 'NO2', 'N2O', 'HCO']
MOLES = [1, 0, 0, 7.4556, 2, 0, 0, 0, 0, 0, 0, 0, 0.0892, 0, 0, 0, 0]
RUNS = 7


def best_time(call, calls):
    """The best of RUNS runs of calls calls, in microseconds of CPU time per call."""
    call()
    best = float('inf')
    for _ in range(RUNS):
        start = time.process_time()
        for _ in range(calls):
            call()
        best = min(best, (time.process_time() - start) / calls)
    return best * 1e6


def main(argv):
    calls = int(argv[1]) if len(argv) > 1 else 2000
    cea = cea_reference.Cea()
    problems = [('MethaneAirEquilibrium (tp, 2000 K)', 'tp', 2000.0),
                ('MethaneAirFlameTemperature (hp, from 298.15 K)', 'hp', 298.15)]
    print('%-48s %10s %10s %7s' % ('us per call, CPU time, best of %d runs' % RUNS, 'CEA', 'kelvaran', 'ratio'))
    for label, kind, t in problems:
        lines = cea.deck(kind, t, 101.325, NAMES, MOLES)
        cea.run(lines, read_data=True)  # the cold call reads the species once
        cea_time = best_time(lambda: cea.run(lines, read_data=False), calls)
        flame, fractions = cea.solve(kind, t, 101.325, NAMES, MOLES)
        answers = 'CEA: T %.4f K, x(NO) %.6g' % (flame, fractions['NO'])
        ours = ''
        if kelvaran is not None:
            if kind == 'tp':
                call = lambda: kelvaran.equilibrium(NAMES, MOLES, t)  # noqa: E731
            else:
                call = lambda: kelvaran.equilibrium_temperature(NAMES, MOLES, t)  # noqa: E731
            our_time = best_time(call, calls)
            our_flame = kelvaran.equilibrium_temperature(NAMES, MOLES, t) if kind == 'hp' else t
            our_no = kelvaran.equilibrium(NAMES, MOLES, our_flame)[NAMES.index('NO')]
            ours = '%10.1f %6.1fx' % (our_time, cea_time / our_time)
            answers += '; kelvaran: T %.4f K, x(NO) %.6g' % (our_flame, our_no)
        print('%-48s %10.1f %s' % (label, cea_time, ours))
        print('    %s' % answers)
    if kelvaran is not None:
        # Where the module's time goes: its C++ call alone, the lists already checked and
        # converted by Python; engine_bench's MethaneAir* give the engine's share of it.
        arguments = [NAMES, [float(x) for x in MOLES], 2000.0, 101.325]
        alone = best_time(lambda: kelvaran._kelvaran.evaluate_row('Equilibrium', arguments), calls)
        print('%-48s %21.1f' % ('MethaneAirEquilibrium, the module\'s C++ call', alone))
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
