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
NotFound, OutOfRange, BadMixture or NotConverged with that text; with ``errors="nan"`` the
elements that fail become NaN instead. equilibrium() takes one temperature and pressure
and gives an ndarray of a mole fraction per name.
"""
import collections
import collections.abc
import numbers

import numpy as np

from . import _kelvaran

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


class NotConverged(KelvaranError, RuntimeError):
    """An equilibrium not found within the solver's fixed number of steps: "no convergence"."""


_ERRORS = {"KelvaranError": KelvaranError, "NotFound": NotFound, "OutOfRange": OutOfRange, "BadMixture": BadMixture,
           "NotConverged": NotConverged}

Species = collections.namedtuple("Species", "index formula name phase weight heat_of_formation intervals")
Species.__doc__ = ("A substance of the catalogue: its number for substance(), label, common name (\"\" "
                   "when none), phase of its first interval, molecular weight in g/mol, heat of "
                   "formation in kJ/kg, and its temperature intervals ((tmin, tmax), ...) in K.")


def _name(value, what):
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


def species():
    """The catalogue: every substance in table order as a Species record, a list that
    pandas.DataFrame takes as it is."""
    return [Species(*record) for record in _kelvaran.catalogue()]


def _whole_number(value, what):
    if isinstance(value, bool) or not isinstance(value, numbers.Integral):
        raise TypeError("%s must be a whole number, not %s" % (what, type(value).__name__))
    # Beyond 16 bits the cell gets no call; the function's own range message says why.
    return int(value) if -32768 <= value <= 32767 else 0


def _number(value, what):
    """One real number, for a function that gives an array."""
    if isinstance(value, (bool, np.bool_)) or not isinstance(value, numbers.Real):
        raise TypeError("%s must be a real number, not %s" % (what, type(value).__name__))
    return float(value)


def _over_arrays(record):
    """Whether the function's numbers may be arrays: a function that gives one number."""
    excel, _, _, parameters, _, row = record
    return row is None and excel not in _ARRAYS and any(p[0] == "B" for p in parameters)


def _call(record, values, errors):
    """Calls the worksheet function of the record with the values of its parameters."""
    excel, _, _, parameters, _, row = record
    arguments, varying = [], {}
    for place, ((letter, _, _, python, _, cells), value) in enumerate(zip(parameters, values)):
        if letter == "C":
            arguments.append(_name(value, python))
        elif letter == "I":
            arguments.append(_whole_number(value, python))
        elif letter == "R":
            arguments.append(_names(value) if cells == "C" else _fractions(value))
        else:
            arguments.append(None)
            varying[(place, python)] = value
    if row is None and excel not in _ARRAYS:
        return _evaluate(excel, arguments, varying, errors)
    for (place, python), value in varying.items():
        arguments[place] = _number(value, python)
    result = _kelvaran.evaluate_row(excel, arguments)
    if result[0] == "text":
        raise _ERRORS[result[2]](result[1])
    if excel in _ARRAYS:  # a number per cell of a list, which Python gives as a sequence
        return np.array(result[1], dtype=np.float64)
    return _ROWS[excel](*(int(x) if ":int" in field else x for x, field in zip(result[1], row.split())))


def _docstring(record):
    excel, _, help_, parameters, classes, row = record
    lines = [help_[0].upper() + help_[1:] + ".", ""]
    for _, _, argument_help, python, default, _ in parameters:
        lines.append("%s: %s%s" % (python, argument_help, "" if default is None else "; by default %s" % default))
    lines.append("")
    lines.append("The worksheet function %s. Raises %s with the text the cell shows; TypeError or ValueError "
                 "for a value that no cell can hold." % (excel, ", ".join(classes)))
    if _over_arrays(record):
        lines.append('The numbers may be arrays, broadcast together; with errors="nan" the elements that fail '
                     "become NaN instead of raising.")
    if excel in _ARRAYS:
        lines.append("Gives an ndarray of a number per name, in their order.")
    return "\n".join(lines)


def _define(record):
    """The Python function of a worksheet function, with its parameters' names and
    defaults; a function that gives a row also gets the named tuple of its cells."""
    excel, python, help_, parameters, _, row = record
    signature = [p[3] if p[4] is None else "%s=%s" % (p[3], p[4]) for p in parameters]
    errors = '"raise"'
    if _over_arrays(record):
        signature += ["*", 'errors="raise"']
        errors = "errors"
    if row is not None:
        _ROWS[excel] = collections.namedtuple(excel, [field.split(":")[0] for field in row.split()])
        _ROWS[excel].__doc__ = help_[0].upper() + help_[1:] + "."
    namespace = {"_call": _call, "_record": record, "REFERENCE_PRESSURE": REFERENCE_PRESSURE}
    values = "".join(p[3] + ", " for p in parameters)
    exec("def %s(%s):\n    return _call(_record, (%s), %s)\n" % (python, ", ".join(signature), values, errors),
         namespace)
    function = namespace[python]
    function.__doc__ = _docstring(record)
    function.__module__ = __name__
    return function


_ROWS = {}  # the named tuple of each function that gives a row, by its Excel name
_ARRAYS = _kelvaran.array_results()  # the place of the list whose shape a function's array takes
_FUNCTIONS = [_define(record) for record in _kelvaran.functions()]
globals().update({function.__name__: function for function in _FUNCTIONS})
globals().update(_ROWS)

__all__ = [function.__name__ for function in _FUNCTIONS] + list(_ROWS) + [
    "species", "Species", "KelvaranError", "NotFound", "OutOfRange", "BadMixture", "NotConverged", "REFERENCE_PRESSURE"]
