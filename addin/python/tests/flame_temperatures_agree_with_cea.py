#!/usr/bin/python3
"""Frozen adiabatic flame temperatures from the Python module against NASA's CEA program
(Debian's rocketcea), run as a black box: an input deck in, its temperatures out.

Lean fuel-air mixtures at 298.15 K burn to CO2, H2O, N2, O2 and Ar only. CEA solves its
constant-pressure problem ("hp") with just those products; five species for five
elements leave no freedom, so its answer is the frozen flame temperature. The module's is
the one formula of a worksheet,

    mixture_temperature_from_enthalpy(products, x, mixture_enthalpy(reactants, y, 298.15)),

the temperature at which the products have the reactants' enthalpy per unit mass (mass is
conserved), the mole fractions written as the mole numbers of the reaction. CEA's gas
constant (8.31451 against 8.314462175) and its 1-bar standard state do not enter a
temperature found from enthalpy; the pressure enters neither side's answer.

usage: flame_temperatures_agree_with_cea.py (with the module on PYTHONPATH)"""
import os
import sys
import tempfile

import kelvaran
from rocketcea import py_cea

TOLERANCE = 0.05  # K

AIR = (("N2", 0.78084), ("O2", 0.20946), ("Ar", 0.00934))
FUELS = {"CH4": (1, 4), "C3H8": (3, 8), "H2": (0, 2)}  # carbon and hydrogen atoms
EQUIVALENCE_RATIOS = (0.5, 0.9)
PRESSURES_BAR = (1.0, 10.0, 50.0)


def reactants_of(fuel, phi):
    """One mole of fuel and the air that burns it at the equivalence ratio."""
    carbon, hydrogen = FUELS[fuel]
    oxygen = (carbon + hydrogen / 4) / phi
    air = oxygen / dict(AIR)["O2"]
    return [(fuel, 1.0)] + [(name, share * air) for name, share in AIR]


def products_of(fuel, reactants):
    """Complete combustion: the element balance, the oxygen left over."""
    carbon, hydrogen = FUELS[fuel]
    moles = dict(reactants)
    products = [("CO2", float(carbon)), ("H2O", hydrogen / 2), ("N2", moles["N2"]),
                ("O2", moles["O2"] - carbon - hydrogen / 4), ("Ar", moles["Ar"])]
    return [(name, n) for name, n in products if n > 0]


def cea_temperatures(folder, fuel, reactants):
    """CEA's hp temperatures, one per pressure."""
    lines = ["reac"]
    for name, moles in reactants:
        role = "fuel" if name == fuel else "oxid"
        lines.append("  %s %s moles=%.15g t(k)=298.15" % (role, name, moles))
    lines.append("prob case=flame hp p,bar=%s" % ",".join("%g" % p for p in PRESSURES_BAR))
    lines.append("only CO2 H2O N2 O2 Ar")
    lines.append("outp trace=1e-15")
    lines.append("end")
    with open(os.path.join(folder, "f.inp"), "w") as deck:
        deck.write("\n".join(lines) + "\n")
    py_cea.cet_comm.nlinesset = 0  # read the deck from f.inp
    py_cea.py_cea(folder + "/ ", "f.inp ", 1, 1)
    return [float(t) for t in py_cea.prtout.ttt[:len(PRESSURES_BAR)]]


def module_temperature(reactants, products):
    h = kelvaran.mixture_enthalpy([n for n, _ in reactants], [x for _, x in reactants], 298.15)
    return kelvaran.mixture_temperature_from_enthalpy([n for n, _ in products], [x for _, x in products], h)


def main():
    # CEA reads and writes its files beside a prefix without blanks; the package's own
    # folder is read-only, so its data are linked into a private one.
    worst = 0.0
    with tempfile.TemporaryDirectory(prefix="cea") as folder:
        package = os.path.dirname(py_cea.__file__)
        for library in ("thermo.lib", "trans.lib"):
            os.symlink(os.path.join(package, library), os.path.join(folder, library))
        print("%-5s %4s %6s %14s %14s %10s" % ("fuel", "phi", "bar", "CEA, K", "kelvaran, K", "diff, K"))
        for fuel in FUELS:
            for phi in EQUIVALENCE_RATIOS:
                reactants = reactants_of(fuel, phi)
                ours = module_temperature(reactants, products_of(fuel, reactants))
                for pressure, theirs in zip(PRESSURES_BAR, cea_temperatures(folder, fuel, reactants)):
                    worst = max(worst, abs(ours - theirs))
                    print("%-5s %4.1f %6g %14.6f %14.6f %10.2e" % (fuel, phi, pressure, theirs, ours, ours - theirs))
    print("largest difference %.2e K (tolerance %g K)" % (worst, TOLERANCE))
    return 0 if worst <= TOLERANCE else 1


if __name__ == "__main__":
    if len(sys.argv) != 1:
        sys.exit(__doc__)
    sys.exit(main())
