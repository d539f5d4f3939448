"""Thermochemical properties of 2035 substances and of ideal mixtures: the worksheet
functions of Kelvaran Properties, with exactly the bits that a cell of the workbook shows
for the same arguments.

Units: temperatures in K, pressures in kPa, molecular weights in g/mol; heat of formation
and enthalpy in kJ/kg, specific heat and entropy in kJ/(kg K), all per unit mass.

A substance is named by its label, the formula of the catalogue (``"H2O"``,
``"Al(cr)"``), or by its common name (``"Water"``). A name typed in the exact letter case
of an entry is that entry (``"CO"`` carbon monoxide, ``"Co"`` cobalt); a name that matches
no entry exactly matches ignoring the case of A to Z, the first in catalogue order.

Temperatures and pressures may be numbers or numpy arrays, broadcast together; the result
is a float, or an ndarray of their shape. A result that the cell shows as a text raises
NotFound, OutOfRange or BadMixture with that text; with ``errors="nan"`` the elements
that fail become NaN instead.
"""
import collections
import collections.abc
import numbers

import numpy as np

from . import _kelvaran

__all__ = [
    "molecular_weight", "heat_of_formation", "specific_heat", "enthalpy", "entropy",
    "mixture_weight", "mixture_specific_heat", "mixture_enthalpy", "mixture_entropy",
    "element", "substance", "species", "Element", "Substance", "Species",
    "KelvaranError", "NotFound", "OutOfRange", "BadMixture", "REFERENCE_PRESSURE",
]

REFERENCE_PRESSURE = 101.325  # kPa, one standard atmosphere


class KelvaranError(Exception):
    """A result that the cell shows as a text. ``text`` is that text, byte for byte as
    the cell shows it; ``index`` is the position of the failing element in the arrays
    of temperatures and pressures, or None."""

    def __init__(self, text, index=None):
        super().__init__(text if index is None else "%s at index %s" % (text, index))
        self.text = text
        self.index = index


class NotFound(KelvaranError, LookupError):
    """A name in no table: "[name] not found"."""


class OutOfRange(KelvaranError, ValueError):
    """A temperature, pressure, atomic number or substance index out of range, or
    "result out of range"."""


class BadMixture(KelvaranError, ValueError):
    """Lists of names and fractions that make no mixture: too few, of different lengths,
    a negative fraction, or fractions that sum to zero."""


_ERRORS = {"NotFound": NotFound, "OutOfRange": OutOfRange, "BadMixture": BadMixture}

Element = collections.namedtuple("Element", "name symbol weight")
Element.__doc__ = "An element: its name, its symbol and its atomic weight in g/mol."
Substance = collections.namedtuple("Substance", "formula phase weight heat_of_formation")
Substance.__doc__ = ("A substance's first interval: label, phase (0 gas, 1 to 5 condensed), molecular "
                     "weight in g/mol, heat of formation in kJ/kg.")
Species = collections.namedtuple("Species", "index formula name phase weight heat_of_formation intervals")
Species.__doc__ = ("A substance of the catalogue: its number for substance(), label, common name (\"\" "
                   "when none), phase of its first interval, molecular weight in g/mol, heat of "
                   "formation in kJ/kg, and its temperature intervals ((tmin, tmax), ...) in K.")


def _name(value, what="name"):
    if not isinstance(value, str):
        raise TypeError("%s must be a str, not %s" % (what, type(value).__name__))
    return value


def _numbers(value, what):
    """A number or an array of numbers as a float64 array."""
    if isinstance(value, (str, bytes)) or value is None:
        raise TypeError("%s must be a number or an array of numbers, not %s" % (what, type(value).__name__))
    try:
        array = np.asarray(value, dtype=np.float64)
    except (TypeError, ValueError):
        raise TypeError("%s must be a number or an array of numbers, not %s" % (what, type(value).__name__)) from None
    return array


def _names(value):
    if isinstance(value, (str, bytes)) or not isinstance(value, collections.abc.Iterable):
        raise TypeError("names must be a sequence of names, not %s" % type(value).__name__)
    names = list(value)
    for name in names:
        _name(name, "every name")
    return names


def _fractions(value):
    if isinstance(value, (str, bytes)) or not isinstance(value, collections.abc.Iterable):
        raise TypeError("fractions must be a sequence of numbers, not %s" % type(value).__name__)
    fractions = list(np.asarray(value).ravel()) if isinstance(value, np.ndarray) else list(value)
    for x in fractions:
        if not isinstance(x, numbers.Real):
            raise TypeError("every fraction must be a number, not %s" % type(x).__name__)
    return [float(x) for x in fractions]


def _evaluate(function, arguments, varying, errors):
    """Calls the worksheet function with the arguments; varying maps an argument's place
    to its temperatures or pressures, broadcast together."""
    if errors not in ("raise", "nan"):
        raise ValueError('errors must be "raise" or "nan", not %r' % (errors,))
    places = sorted(varying)
    arrays = [_numbers(varying[key], key[1]) for key in places]
    try:
        shape = np.broadcast_shapes(*(a.shape for a in arrays))
    except ValueError:
        raise ValueError("%s cannot be broadcast together: shapes %s"
                         % (" and ".join(what for _, what in places), ", ".join(str(a.shape) for a in arrays))) from None
    arguments = list(arguments)
    for (place, _), array in zip(places, arrays):
        arguments[place] = np.ascontiguousarray(np.broadcast_to(array, shape))
    values, failure = _kelvaran.evaluate(function, arguments, list(shape), errors == "nan")
    if failure is not None and errors == "raise":
        flat, text, kind = failure
        raise _ERRORS[kind](text, np.unravel_index(flat, shape) if shape else None)
    return float(values) if not shape else values


def molecular_weight(name):
    """Molecular weight in g/mol; element names and symbols are searched before the
    substances. Raises NotFound."""
    return _evaluate("Weight", [_name(name)], {}, "raise")


def heat_of_formation(name):
    """Heat of formation at 298.15 K in kJ/kg. Raises NotFound."""
    return _evaluate("Formation", [_name(name)], {}, "raise")


def specific_heat(name, T, *, errors="raise"):
    """Specific heat at constant pressure in kJ/(kg K) at the temperature T in K."""
    return _evaluate("SpecificHeat", [_name(name), None], {(1, "T"): T}, errors)


def enthalpy(name, T, *, errors="raise"):
    """Enthalpy in kJ/kg at the temperature T in K, heat of formation included."""
    return _evaluate("Enthalpy", [_name(name), None], {(1, "T"): T}, errors)


def entropy(name, T, P=REFERENCE_PRESSURE, *, errors="raise"):
    """Absolute entropy in kJ/(kg K) at the temperature T in K and the pressure P in kPa
    (from 1e-9 to 99999999)."""
    return _evaluate("Entropy", [_name(name), None, None], {(1, "T"): T, (2, "P"): P}, errors)


def mixture_weight(names, fractions):
    """Mean molecular weight in g/mol of the ideal mixture of the named members in the
    mole fractions (they need not add up to 1)."""
    return _evaluate("MixWeight", [_names(names), _fractions(fractions)], {}, "raise")


def mixture_specific_heat(names, fractions, T, *, errors="raise"):
    """Specific heat in kJ/(kg K) of the ideal mixture at T in K, the members' values
    weighted by mass."""
    return _evaluate("MixSpecificHeat", [_names(names), _fractions(fractions), None], {(2, "T"): T}, errors)


def mixture_enthalpy(names, fractions, T, *, errors="raise"):
    """Enthalpy in kJ/kg of the ideal mixture at T in K, weighted by mass."""
    return _evaluate("MixEnthalpy", [_names(names), _fractions(fractions), None], {(2, "T"): T}, errors)


def mixture_entropy(names, fractions, T, P=REFERENCE_PRESSURE, *, errors="raise"):
    """Entropy in kJ/(kg K) of the ideal mixture at T in K and P in kPa, each member at
    its partial pressure, weighted by mass."""
    return _evaluate("MixEntropy", [_names(names), _fractions(fractions), None, None],
                     {(2, "T"): T, (3, "P"): P}, errors)


def _row(function, number, what):
    if isinstance(number, bool) or not isinstance(number, numbers.Integral):
        raise TypeError("%s must be a whole number, not %s" % (what, type(number).__name__))
    # Beyond 16 bits the cell gets no call; the function's own range message says why.
    number = int(number) if -32768 <= number <= 32767 else 0
    result = _kelvaran.evaluate_row(function, [number])
    if result[0] == "text":
        raise _ERRORS[result[2]](result[1])
    return result[1]


def element(number):
    """The element of that atomic number (1 to 118) as Element(name, symbol, weight)."""
    return Element(*_row("Element", number, "number"))


def substance(index):
    """The substance of that number in the catalogue (1 to 2035), its first temperature
    interval, as Substance(formula, phase, weight, heat_of_formation)."""
    formula, phase, weight, formation = _row("Substance", index, "index")
    return Substance(formula, int(phase), weight, formation)


def species():
    """The catalogue: every substance in table order as a Species record, a list that
    pandas.DataFrame takes as it is."""
    return [Species(*record) for record in _kelvaran.catalogue()]
