#!/usr/bin/python3
"""Draws docs/python_cp.png, the specific heat of a few gases against temperature as the
Python module computes it, for the README. Run it again after a change of the module or
of the data: PYTHONPATH=build/native/addin/python docs/plot_python_cp.py"""
import os

import matplotlib
matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402
import numpy as np  # noqa: E402

import kelvaran  # noqa: E402

GASES = [("N2", "nitrogen"), ("O2", "oxygen"), ("CO2", "carbon dioxide"), ("H2O", "water vapour"),
         ("CO", "carbon monoxide"), ("Ar", "argon")]
OUTPUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "python_cp.png")


def main():
    t = np.linspace(200, 6000, 1161)
    figure, axes = plt.subplots(figsize=(7, 4.2), dpi=100)
    for formula, name in GASES:
        # NaN outside a substance's intervals leaves a gap in its line.
        axes.plot(t, kelvaran.specific_heat(formula, t, errors="nan"), label="%s, %s" % (formula, name))
    axes.set_xlabel("T [K]")
    axes.set_ylabel("c$_p$ [kJ/(kg K)]")
    axes.set_title('kelvaran.specific_heat(formula, T)')
    axes.set_xlim(0, 6000)
    axes.grid(True, linewidth=0.4)
    axes.legend(fontsize=8, loc="upper left")
    figure.tight_layout()
    figure.savefig(OUTPUT, metadata={"Software": None})
    print("wrote", os.path.normpath(OUTPUT))


if __name__ == "__main__":
    main()
