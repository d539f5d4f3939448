#!/usr/bin/python3
"""The Python module's time per value over arrays against the C++ engine's doing the same
loop of engine calls (engine_bench's EnthalpyOverAMillionTemperatures and
TwelveGasEntropyOverAHundredThousandTemperatures): enthalpy("H2O", T) over 10^6
temperatures and a twelve-member mixture_entropy over 10^5. CPU time, the best of 7 runs
on each side (the engine's: of the medians of three runs of engine_bench), since a loop
over arrays this large runs at one of two speeds from one process to the next on a
shared machine. Not a test: run by hand, with the module on PYTHONPATH.

usage: PYTHONPATH=build/native/addin/python bench/python_bench.py build/native/bench/engine_bench"""
import json
import subprocess
import sys
import tempfile
import time

import numpy as np

import kelvaran

REPETITIONS = 7
FUEL_GASES = ["Methane", "Ethane", "Propane", "isoButane", "Butane", "isoPentane", "Pentane", "Hexane",
              "Benzene", "Heptane", "Octane", "isoOctane"]
FRACTIONS = [0.1, 0.2, 0.15, 0.05, 0.12, 0.08, 0.09, 0.11, 0.06, 0.07, 0.13, 0.14]

# name, the engine's loop, the module's call, the number of values
LOOPS = [
    ("enthalpy over 10^6 temperatures", "EnthalpyOverAMillionTemperatures",
     lambda t: kelvaran.enthalpy("H2O", t), np.linspace(300, 5000, 1000000)),
    ("twelve-gas entropy over 10^5 temperatures", "TwelveGasEntropyOverAHundredThousandTemperatures",
     lambda t: kelvaran.mixture_entropy(FUEL_GASES, FRACTIONS, t), np.linspace(300, 3000, 100000)),
]


def python_best(call, t):
    call(t)
    times = []
    for _ in range(REPETITIONS):
        start = time.process_time()
        call(t)
        times.append(time.process_time() - start)
    return min(times)


def engine_medians(engine_bench):
    with tempfile.NamedTemporaryFile(suffix=".json") as out:
        subprocess.run([engine_bench, "--benchmark_filter=Over", "--benchmark_out=" + out.name,
                        "--benchmark_out_format=json", "--benchmark_repetitions=%d" % REPETITIONS,
                        "--benchmark_report_aggregates_only=true"], capture_output=True, check=True)
        report = json.load(open(out.name))
    scale = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}
    return {b["run_name"]: b["cpu_time"] * scale[b["time_unit"]] for b in report["benchmarks"]
            if b.get("aggregate_name") == "median"}


def engine_best(engine_bench):
    runs = [engine_medians(engine_bench) for _ in range(3)]
    return {name: min(run[name] for run in runs) for name in runs[0]}


def main(engine_bench):
    engine = engine_best(engine_bench)
    print("%-44s %14s %14s %8s" % ("CPU time per value, best", "engine", "Python", "ratio"))
    for name, loop, call, t in LOOPS:
        python = python_best(call, t) / len(t)
        native = engine[loop] / len(t)
        print("%-44s %11.1f ns %11.1f ns %8.2f" % (name, native * 1e9, python * 1e9, python / native))


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    main(sys.argv[1])
