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
is a float, or an ndarray of their shape (a masked array keeps its mask, and its masked
elements are not evaluated). A result that the cell shows as a text raises NotFound,
OutOfRange, BadMixture or NotConverged with that text; with ``errors="nan"`` the elements
that fail become NaN instead, but a name that is not found raises NotFound all the same. A
value no cell can hold is Python's own error: TypeError for what is not a str where a name
belongs, or not a real number (bool excluded) where a number belongs; ValueError for a
name with a NUL character, a lone surrogate or more than 255 characters. equilibrium()
takes one temperature and one pressure and gives an ndarray of a mole fraction per name.
"""
import collections
import collections.abc
import numbers
import textwrap

import numpy as np

from . import _kelvaran

__version__ = "1.0"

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
    """Lists of names and fractions that make no mixture: too few, too many (more than
    65535), of different lengths, a negative fraction, or fractions that sum to zero."""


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


# The types of most numbers given, checked by identity before the slower checks of the
# abstract number classes (bool is a type of its own, so it is not among them).
_PLAIN_REALS = frozenset((float, int))
_STR = frozenset((str,))


def _is_real(x):
    # numpy counts a timedelta64 among its integers; a duration is no temperature.
    return type(x) in _PLAIN_REALS or (
        isinstance(x, numbers.Real) and not isinstance(x, (bool, np.bool_, np.timedelta64)))


def _not_real(what, value, *holding):
    """The TypeError for a value, or for a sequence holding the element given."""
    found = "a sequence holding %s" % type(holding[0]).__name__ if holding else type(value).__name__
    if isinstance(value, np.ndarray) and value.dtype.kind != "O":
        found = "an array of %s" % value.dtype
    return TypeError("%s must be a real number or an array of real numbers (bool excluded), not %s" % (what, found))


def _reals(value, what):
    """A number or an array of numbers as an ndarray of float64, and the mask of a masked
    array (else None). Every element must be a real number, whatever holds it."""
    mask = None
    if isinstance(value, np.ma.MaskedArray):
        mask = np.ma.getmaskarray(value)
        value = np.ma.getdata(value)
    if _is_real(value):
        return np.asarray(float(value)), mask
    array = value if isinstance(value, np.ndarray) else np.array(value, dtype=object)
    if array.dtype.kind in "iuf":
        return array.astype(np.float64, copy=False), mask
    if array.dtype.kind != "O":
        raise _not_real(what, array)
    if array.ndim == 0:
        raise _not_real(what, array.item())
    for x in array.flat:
        if not _is_real(x):
            raise _not_real(what, value, x)
    return array.astype(np.float64), mask


def _names(value):
    if _kelvaran.plain_names(value):  # a list of str: the list itself, which the call only reads
        return value
    if type(value) is not list and type(value) is not tuple and (
            isinstance(value, (str, bytes)) or not isinstance(value, collections.abc.Iterable)):
        raise TypeError("names must be a sequence of names, not %s" % type(value).__name__)
    names = list(value)
    if not _STR.issuperset(map(type, names)):
        for name in names:
            _name(name, "every name")
    return names


def _fractions(value):
    if _kelvaran.plain_numbers(value):  # floats and ints: the list itself, which the call reads as float() does
        return value
    if (type(value) is list or type(value) is tuple) and _PLAIN_REALS.issuperset(map(type, value)):
        return list(map(float, value))  # what the checks below give such a list
    if isinstance(value, np.ma.MaskedArray):
        raise TypeError("fractions cannot be a masked array: a mixture leaves no member out")
    if isinstance(value, (str, bytes)) or not isinstance(value, collections.abc.Iterable):
        raise TypeError("fractions must be a sequence of real numbers, not %s" % type(value).__name__)
    if isinstance(value, np.ndarray):
        return _reals(value, "fractions")[0].ravel().tolist()
    fractions = list(value)
    for x in fractions:
        if not _is_real(x):
            raise TypeError("every fraction must be a real number (bool excluded), not %s" % type(x).__name__)
    return [float(x) for x in fractions]


def _evaluate(function, arguments, varying, errors):
    """Calls the worksheet function with the arguments (a list of the caller's own, whose
    places of numbers it fills); varying maps an argument's place to its temperatures or
    pressures, broadcast together. A number given once stays one number: it is not spread
    into an array of the result's shape."""
    if errors not in ("raise", "nan"):
        raise ValueError('errors must be "raise" or "nan", not %r' % (errors,))
    if _PLAIN_REALS.issuperset(map(type, varying.values())):
        # Single numbers alone: what the broadcasting below makes of them, without it.
        for (place, _), value in varying.items():
            arguments[place] = float(value)
        value, failure = _kelvaran.evaluate(function, arguments, [], None, errors == "nan")
        if failure is not None and (errors == "raise" or failure[2] == "NotFound"):
            raise _ERRORS[failure[2]](failure[1], None)
        return float(value)
    places = sorted(varying)
    converted = [_reals(varying[key], key[1]) for key in places]
    try:
        shape = np.broadcast_shapes(*(array.shape for array, _ in converted))
    except ValueError:
        raise ValueError("%s cannot be broadcast together: shapes %s"
                         % (" and ".join(what for _, what in places),
                            ", ".join(str(array.shape) for array, _ in converted))) from None
    arguments = list(arguments)
    for (place, _), (array, _) in zip(places, converted):
        arguments[place] = float(array) if array.ndim == 0 else np.broadcast_to(array, shape)
    mask = None
    if any(m is not None for _, m in converted):
        mask = np.zeros(shape, dtype=bool)
        for _, m in converted:
            if m is not None:
                mask |= m
    values, failure = _kelvaran.evaluate(function, arguments, list(shape), mask, errors == "nan")
    if failure is not None and (errors == "raise" or failure[2] == "NotFound"):
        flat, text, kind = failure
        raise _ERRORS[kind](text, np.unravel_index(flat, shape) if shape else None)
    if mask is not None:
        if not shape:
            return np.ma.masked if mask else float(values)
        return np.ma.MaskedArray(values, mask=mask)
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
    if type(value) is float:
        return value
    if not _is_real(value):
        raise TypeError("%s must be a real number (bool excluded), not %s" % (what, type(value).__name__))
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
    return _row_result(record, _kelvaran.evaluate_row(excel, arguments))


def _row_result(record, result):
    """What a function that gives a row or an array returns for evaluate_row's answer."""
    excel, row = record[0], record[5]
    if result[0] == "text":
        raise _ERRORS[result[2]](result[1])
    if excel in _ARRAYS:  # a number per cell of a list: an ndarray already, unless a cell is not a number
        return result[1] if type(result[1]) is np.ndarray else np.array(result[1], dtype=np.float64)
    return _ROWS[excel](*(int(x) if ":int" in field else x for x, field in zip(result[1], row.split())))


def _failed(failure):
    """Raises the failure of a single number that evaluate_plain gives: (text, class name)."""
    raise _ERRORS[failure[1]](failure[0], None)


def _raises(parameters, classes, messages, varies):
    """The exceptions of a function, each with the texts the cell shows for it, then
    Python's own errors for what no cell can hold."""
    lines = ["Raises (the text the cell shows is the exception's .text):"]
    for kind in classes:
        texts = ", ".join('"%s"' % text for text, k in messages if k == kind)
        lines.append("    %s: %s%s" % (kind, texts, ", whatever errors says" if kind == "NotFound" and varies else ""))
    letters = {p[0] if p[0] != "R" else "R" + p[5] for p in parameters}
    wrong, bad = [], []
    if "C" in letters:
        wrong.append("a name that is not a str")
    if "RC" in letters:
        wrong.append("names that are not a sequence of str")
    if "B" in letters or "RB" in letters:
        wrong.append("a number that is not a real number: a bool, str, bytes, None, complex, Decimal or "
                     "timedelta64, or an array holding one")
    if "I" in letters:
        wrong.append("a number that is not a whole number, or a bool")
    if "C" in letters or "RC" in letters:
        bad.append("a name with a NUL character, a lone surrogate or more than 255 characters")
    if varies:
        bad += ["numbers whose shapes do not broadcast", 'errors neither "raise" nor "nan"']
    lines.append("    TypeError: " + "; ".join(wrong))
    if bad:
        lines.append("    ValueError: " + "; ".join(bad))
    return lines


def _paragraph(text):
    return textwrap.fill(text, 88).split("\n") + [""]


def _docstring(record):
    excel, _, help_, parameters, classes, row = record
    messages = _MESSAGES[excel]
    lines = [help_[0].upper() + help_[1:] + ".", ""]
    for _, _, argument_help, python, default, _ in parameters:
        lines.append("%s: %s%s" % (python, argument_help, "" if default is None else "; by default %s" % default))
    lines.append("")
    varies = _over_arrays(record)
    if any(p[3] == "fractions" for p in parameters):
        skipped = (", and one whose partial pressure P*x/sum(fractions) is below 1e-9 kPa is left out, its "
                   "intervals not consulted" if any(p[3] == "P" for p in parameters) else
                   "" if not varies else ", and its intervals must hold T")
        lines += _paragraph("A member with a zero fraction adds nothing to the mixture, but its name must be "
                            "known%s: so a mixture in which a single member carries weight gives that member's "
                            "own value. A list holds at most %d members."
                            % (skipped, _kelvaran.most_list_cells))
    if any(p[3] == "moles" for p in parameters):
        lines += _paragraph("The moles may be on any scale. The elements are those of the names with moles above "
                            "0; a name that holds an element none of them brings is 0, and every name must be "
                            "known. An equilibrium holds at most %d names and %d elements."
                            % _kelvaran.equilibrium_limits)
    lines.append("The worksheet function %s." % excel)
    lines += _raises(parameters, classes, messages, varies)
    if excel in _ARRAYS:
        lines += [""] + _paragraph("Gives an ndarray of a number per name, in their order; T and P are single "
                                   "numbers.")[:-1]
    if varies:
        lines += [""] + _paragraph(
            'The numbers may be arrays, broadcast together; a masked array keeps its mask, and its masked '
            'elements are not evaluated. errors="raise" (the default) raises at the first element that fails, '
            'its .index naming it; errors="nan" puts NaN there instead and goes on.')[:-1]
    return "\n".join(lines)


def _define(place, record):
    """The Python function of a worksheet function (at that place of the table), with its
    parameters' names and defaults; a function that gives a row also gets the named tuple
    of its cells. It calls the function straight away when evaluate_plain takes its values
    as they are, else through _call's checks."""
    excel, python, help_, parameters, _, row = record
    signature = [p[3] if p[4] is None else "%s=%s" % (p[3], p[4]) for p in parameters]
    errors = '"raise"'
    if _over_arrays(record):
        signature += ["*", 'errors="raise"']
        errors = "errors"
    if row is not None:
        _ROWS[excel] = collections.namedtuple(excel, [field.split(":")[0] for field in row.split()])
        _ROWS[excel].__doc__ = help_[0].upper() + help_[1:] + "."
    namespace = {"_call": _call, "_record": record, "_place": place, "_plain": _kelvaran.evaluate_plain,
                 "_failed": _failed, "_row_result": _row_result, "REFERENCE_PRESSURE": REFERENCE_PRESSURE}
    values = "".join(p[3] + ", " for p in parameters)
    if row is None and excel not in _ARRAYS:
        body = ("    value = _plain(_place, (%s), %s)\n"
                "    if type(value) is float:\n"
                "        return value\n"
                "    return _call(_record, (%s), %s) if value is None else _failed(value)\n")
    else:
        body = ("    result = _plain(_place, (%s), %s)\n"
                "    return _call(_record, (%s), %s) if result is None else _row_result(_record, result)\n")
    exec("def %s(%s):\n" % (python, ", ".join(signature)) + body % (values, errors, values, errors), namespace)
    function = namespace[python]
    function.__doc__ = _docstring(record)
    function.__module__ = __name__
    return function


_ROWS = {}  # the named tuple of each function that gives a row, by its Excel name
_ARRAYS = _kelvaran.array_results()  # the place of the list whose shape a function's array takes
_MESSAGES = _kelvaran.function_messages()  # the texts of each function, by its Excel name
_FUNCTIONS = [_define(place, record) for place, record in enumerate(_kelvaran.functions())]
globals().update({function.__name__: function for function in _FUNCTIONS})
globals().update(_ROWS)

__all__ = [function.__name__ for function in _FUNCTIONS] + list(_ROWS) + [
    "species", "Species", "KelvaranError", "NotFound", "OutOfRange", "BadMixture", "NotConverged", "REFERENCE_PRESSURE"]
