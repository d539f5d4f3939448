#!/usr/bin/python3
"""Draws docs/combustion.png for the README: methane burnt in air at 1 atm from 298.15 K,
against the equivalence ratio, as the Python module computes it: the adiabatic flame
temperature with the products' composition frozen (complete combustion, lean and
stoichiometric mixtures) and at chemical equilibrium, with NASA's CEA (Debian's rocketcea,
run as a black box on the same species) at every tenth point; and the main species of the
flame at equilibrium. Run it again after a change of the module or of the data:
PYTHONPATH=build/native/addin/python /usr/bin/python3 docs/plot_combustion.py"""
import os
import sys

import matplotlib
matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402
import numpy as np  # noqa: E402

import kelvaran  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "addin", "engine", "tests"))
import cea_reference  # noqa: E402

OUTPUT = os.path.join(HERE, "combustion.png")
# Methane and dry air (N2, O2, Ar in the proportions of the air) among 17 species.
NAMES = ["CH4", "CO2", "H2O", "N2", "O2", "CO", "H2", "OH", "H", "O", "NO", "N", "Ar", "HO2", "NO2", "N2O", "HCO"]
AIR = {"N2": 3.7278, "O2": 1.0, "Ar": 0.0446}  # per mole of O2
SHOWN = [("H2O", "H$_2$O"), ("CO2", "CO$_2$"), ("CO", "CO"), ("H2", "H$_2$"), ("O2", "O$_2$"), ("OH", "OH"),
         ("NO", "NO")]
REACTANT_T, PRESSURE = 298.15, 101.325


def moles(phi):
    """The starting moles at the equivalence ratio: 2/phi moles of O2 per mole of CH4."""
    oxygen = 2 / phi
    amounts = dict((name, 0.0) for name in NAMES)
    amounts["CH4"] = 1.0
    for name, per_oxygen in AIR.items():
        amounts[name] = per_oxygen * oxygen
    return [amounts[name] for name in NAMES]


def frozen_flame(phi):
    """The flame temperature of complete combustion, CH4 + 2 O2 -> CO2 + 2 H2O, the products
    frozen: from the reactants' enthalpy per kilogram, which burning keeps."""
    start = moles(phi)
    reactants = [(name, x) for name, x in zip(NAMES, start) if x > 0]
    h = kelvaran.mixture_enthalpy([n for n, _ in reactants], [x for _, x in reactants], REACTANT_T)
    products = {"CO2": 1.0, "H2O": 2.0, "O2": start[NAMES.index("O2")] - 2,
                "N2": start[NAMES.index("N2")], "Ar": start[NAMES.index("Ar")]}
    return kelvaran.mixture_temperature_from_enthalpy(list(products), list(products.values()), h)


def main():
    phis = np.round(np.linspace(0.5, 1.5, 101), 10)
    equilibrium = [kelvaran.equilibrium_temperature(NAMES, moles(phi), REACTANT_T, PRESSURE) for phi in phis]
    lean = phis[phis <= 1]
    frozen = [frozen_flame(phi) for phi in lean]
    fractions = np.array([kelvaran.equilibrium(NAMES, moles(phi), t, PRESSURE) for phi, t in zip(phis, equilibrium)])
    cea = cea_reference.Cea()
    cea_phis = phis[::10]
    cea_flames = [cea.solve("hp", REACTANT_T, PRESSURE, NAMES, moles(phi))[0] for phi in cea_phis]

    figure, (top, bottom) = plt.subplots(2, 1, figsize=(7, 7.2), dpi=100, sharex=True,
                                         gridspec_kw={"height_ratios": [1.1, 1]})
    top.plot(lean, frozen, color="tab:orange", label="frozen: mixture_temperature_from_enthalpy")
    top.plot(phis, equilibrium, color="tab:blue", label="equilibrium: equilibrium_temperature")
    top.plot(cea_phis, cea_flames, "o", markersize=5, markerfacecolor="none", markeredgecolor="black",
             label="NASA CEA, same species")
    top.set_ylabel("adiabatic flame temperature [K]")
    top.set_title("Methane in air, 298.15 K, 1 atm")
    top.grid(True, linewidth=0.4)
    top.legend(fontsize=8, loc="lower center")
    for name, label in SHOWN:
        bottom.semilogy(phis, fractions[:, NAMES.index(name)], label=label)
    bottom.set_xlabel("equivalence ratio $\\varphi$")
    bottom.set_ylabel("mole fraction at the flame")
    bottom.set_ylim(1e-6, 0.5)
    bottom.set_xlim(0.47, 1.53)
    bottom.grid(True, which="both", linewidth=0.3)
    bottom.legend(fontsize=8, ncol=7, loc="lower center", columnspacing=1.2, handlelength=1.5)
    figure.tight_layout()
    figure.savefig(OUTPUT, metadata={"Software": None})
    worst = max(abs(a - b) for a, b in zip(cea_flames, equilibrium[::10]))
    print("wrote %s; the equilibrium flame differs from CEA's by %.2g K at most" % (os.path.normpath(OUTPUT), worst))


if __name__ == "__main__":
    main()
