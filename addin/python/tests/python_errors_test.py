#!/usr/bin/python3
"""Bad input in Python's habits: the cell's texts as exceptions of their kind, wrong Python
types as TypeError, arrays that fail in places, and nothing that crashes the interpreter.

usage: python_errors_test.py (with the module on PYTHONPATH)"""
import inspect
import math
import threading
import tracemalloc
import unittest
from decimal import Decimal
from fractions import Fraction

import numpy as np

import kelvaran as k

NAN, INF = float("nan"), float("inf")

REAL = "%s must be a real number or an array of real numbers (bool excluded), not %s"
LONG_MIXTURE = ["N2"] * 65536 + ["O2"] * 4464

# (what is called, the exception, its text): for the cell's texts the exception's .text,
# for Python's own errors str(exception).
BAD_INPUT = [
    (lambda: k.molecular_weight("Unobtainium"), k.NotFound, "[Unobtainium] not found"),
    (lambda: k.molecular_weight(""), k.NotFound, "[] not found"),
    (lambda: k.molecular_weight("Wasser\u540d"), k.NotFound, "[Wasser?] not found"),
    (lambda: k.heat_of_formation("Hafnium"), k.NotFound, "[Hafnium] not found"),
    (lambda: k.specific_heat("H2O", 100), k.OutOfRange, "T out of range"),
    (lambda: k.enthalpy("H2O", NAN), k.OutOfRange, "T out of range"),
    (lambda: k.enthalpy("H2O", INF), k.OutOfRange, "T out of range"),
    (lambda: k.enthalpy("CS", 10000), k.OutOfRange, "T out of range"),
    (lambda: k.entropy("H2O", 300, 0), k.OutOfRange, "P out of range"),
    (lambda: k.entropy("H2O", 300, NAN), k.OutOfRange, "P out of range"),
    (lambda: k.entropy("Xyz", 300, 1e9), k.OutOfRange, "P out of range"),
    (lambda: k.element(0), k.OutOfRange, "atomic number out of range (1-118)"),
    (lambda: k.element(119), k.OutOfRange, "atomic number out of range (1-118)"),
    (lambda: k.element(40000), k.OutOfRange, "atomic number out of range (1-118)"),
    (lambda: k.element(-10**30), k.OutOfRange, "atomic number out of range (1-118)"),
    (lambda: k.substance(2036), k.OutOfRange, "substance index out of range (1-2035)"),
    (lambda: k.mixture_weight(["N2", "O2"], [9e307, 9e307]), k.OutOfRange, "result out of range"),
    (lambda: k.mixture_weight([], []), k.BadMixture, "<2 substances"),
    (lambda: k.mixture_weight(["N2"], [1]), k.BadMixture, "<2 substances"),
    (lambda: k.mixture_weight(["N2", "O2"], [1]), k.BadMixture, "<2 mol.frac"),
    (lambda: k.mixture_weight(["N2", "O2"], []), k.BadMixture, "<2 mol.frac"),
    (lambda: k.mixture_weight(["N2", "O2"], [1, 2, 3]), k.BadMixture, "#rows<>match"),
    (lambda: k.mixture_weight(["N2", "O2"], [1, -1]), k.BadMixture, "mol.frac[O2]<0"),
    (lambda: k.mixture_weight(["N2", "O2"], [0, 0]), k.BadMixture, "moles<=0"),
    (lambda: k.mixture_weight(["N2", "O2"], [NAN, NAN]), k.BadMixture, "moles<=0"),
    (lambda: k.mixture_weight(["N2", "Xyz"], [1, 1]), k.NotFound, "[Xyz] not found"),
    (lambda: k.mixture_enthalpy(["N2", "H2O"], [1, 1], 7000), k.OutOfRange, "T[H2O] out of range"),
    (lambda: k.mixture_entropy(["N2", "O2"], [1, 1], 300, 0), k.OutOfRange, "P out of range"),
    (lambda: k.mixture_entropy(["N2", "O2"], [1, 1], 300, 1e-9), k.BadMixture, "moles<=0"),
    (lambda: k.temperature_from_enthalpy("H2O", 1e6), k.OutOfRange, "enthalpy out of range"),
    (lambda: k.temperature_from_enthalpy("H2O", NAN), k.OutOfRange, "enthalpy out of range"),
    (lambda: k.temperature_from_enthalpy("Xyz", NAN), k.NotFound, "[Xyz] not found"),
    (lambda: k.temperature_from_entropy("H2O", 100), k.OutOfRange, "entropy out of range"),
    (lambda: k.temperature_from_entropy("H2O", -INF, 300), k.OutOfRange, "entropy out of range"),
    (lambda: k.temperature_from_entropy("Xyz", 10, 0), k.OutOfRange, "P out of range"),
    (lambda: k.mixture_temperature_from_enthalpy(["N2", "O2"], [1, 1], 1e6), k.OutOfRange, "enthalpy out of range"),
    (lambda: k.mixture_temperature_from_enthalpy(["Al(cr)", "ZrO2(L)"], [1, 1], 0), k.OutOfRange,
     "T[ZrO2(L)] out of range"),
    (lambda: k.mixture_temperature_from_entropy(["N2", "O2"], [1, -1], 7), k.BadMixture, "mol.frac[O2]<0"),
    (lambda: k.mixture_temperature_from_entropy(["N2"], [1], 7, 0), k.OutOfRange, "P out of range"),
    (lambda: k.mixture_temperature_from_entropy(["N2", "O2"], [1, 1], 1e3), k.OutOfRange, "entropy out of range"),
    (lambda: k.temperature_from_enthalpy("H2O", "hot"), TypeError, REAL % ("h", "str")),
    (lambda: k.temperature_from_entropy("H2O", [7, 8], [1, 2, 3]), ValueError,
     "s and P cannot be broadcast together: shapes (2,), (3,)"),
    # Lists longer than a column of a worksheet array (65535 cells) are refused whole,
    # never cut: a wrapped count once made 70000 members 4464 and 65536 members none.
    (lambda: k.mixture_weight(LONG_MIXTURE, [1.0] * 70000), k.BadMixture, ">65535 substances"),
    (lambda: k.mixture_weight(["N2", "O2"] + ["Unobtainium"] * 65536, [0.5, 0.5] + [1.0] * 65536), k.BadMixture,
     ">65535 substances"),
    (lambda: k.mixture_weight(["N2"] * 65536, [1.0] * 65536), k.BadMixture, ">65535 substances"),
    (lambda: k.mixture_entropy(["N2"] * 65536, [1.0] * 65536, [300, 400]), k.BadMixture, ">65535 substances"),
    (lambda: k.mixture_weight(["N2", "O2"], [1.0] * 65536), k.BadMixture, ">65535 mol.frac"),
    (lambda: k.mixture_entropy(["N2"] * 65536, [1.0] * 65536, 300, 0), k.OutOfRange, "P out of range"),
    # A name that is not found is no element's failure: it raises whatever errors says.
    (lambda: k.entropy("Unobtainium", [300.0], errors="nan"), k.NotFound, "[Unobtainium] not found"),
    (lambda: k.mixture_enthalpy(["H2O", "Xyz"], [1, 1], [100, 300], errors="nan"), k.NotFound, "[Xyz] not found"),
    # Python's own errors: the wrong type, or a value no cell can hold.
    (lambda: k.molecular_weight(None), TypeError, "name must be a str, not NoneType"),
    (lambda: k.molecular_weight(b"H2O"), TypeError, "name must be a str, not bytes"),
    (lambda: k.molecular_weight(18), TypeError, "name must be a str, not int"),
    (lambda: k.molecular_weight("x" * 256), ValueError, "a name is at most 255 characters long"),
    (lambda: k.molecular_weight("x" * 10**7), ValueError, "a name is at most 255 characters long"),
    (lambda: k.molecular_weight("H2\0O"), ValueError, "a name cannot hold a NUL character"),
    (lambda: k.molecular_weight("\ud800"), ValueError, "a name cannot be encoded: it holds a lone surrogate"),
    (lambda: k.enthalpy("H2O\udfff", 300), ValueError, "a name cannot be encoded: it holds a lone surrogate"),
    (lambda: k.mixture_weight(["N2", "O2\0junk"], [0.5, 0.5]), ValueError, "a name cannot hold a NUL character"),
    (lambda: k.mixture_weight(["N2", "O" * 256], [0.5, 0.5]), ValueError, "a name is at most 255 characters long"),
    (lambda: k.mixture_weight(["N2", "\udc80"], [0.5, 0.5]), ValueError,
     "a name cannot be encoded: it holds a lone surrogate"),
    (lambda: k.enthalpy("H2O", None), TypeError, REAL % ("T", "NoneType")),
    (lambda: k.enthalpy("H2O", "hot"), TypeError, REAL % ("T", "str")),
    (lambda: k.enthalpy("H2O", "1000"), TypeError, REAL % ("T", "str")),
    (lambda: k.enthalpy("H2O", b"300"), TypeError, REAL % ("T", "bytes")),
    (lambda: k.enthalpy("H2O", {"T": 300}), TypeError, REAL % ("T", "dict")),
    (lambda: k.enthalpy("H2O", True), TypeError, REAL % ("T", "bool")),
    (lambda: k.enthalpy("H2O", np.bool_(True)), TypeError, REAL % ("T", "bool_")),
    (lambda: k.enthalpy("H2O", 1000 + 0j), TypeError, REAL % ("T", "complex")),
    (lambda: k.enthalpy("H2O", Decimal(1000)), TypeError, REAL % ("T", "Decimal")),
    (lambda: k.enthalpy("H2O", np.timedelta64(1000, "s")), TypeError, REAL % ("T", "timedelta64")),
    (lambda: k.enthalpy("H2O", [300, "hot"]), TypeError, REAL % ("T", "a sequence holding str")),
    (lambda: k.enthalpy("H2O", ["1000", "300"]), TypeError, REAL % ("T", "a sequence holding str")),
    (lambda: k.enthalpy("H2O", [1000, None]), TypeError, REAL % ("T", "a sequence holding NoneType")),
    (lambda: k.enthalpy("H2O", [[1000], [None]]), TypeError, REAL % ("T", "a sequence holding NoneType")),
    (lambda: k.enthalpy("H2O", [1000, [300, 400]]), TypeError, REAL % ("T", "a sequence holding list")),
    (lambda: k.enthalpy("H2O", [True, 1000]), TypeError, REAL % ("T", "a sequence holding bool")),
    (lambda: k.enthalpy("H2O", [1000, Decimal(300)]), TypeError, REAL % ("T", "a sequence holding Decimal")),
    (lambda: k.enthalpy("H2O", np.array([1000, None])), TypeError, REAL % ("T", "a sequence holding NoneType")),
    (lambda: k.enthalpy("H2O", np.array(["1000"], dtype=object)), TypeError, REAL % ("T", "a sequence holding str")),
    (lambda: k.enthalpy("H2O", np.array(["1000"])), TypeError, REAL % ("T", "an array of <U4")),
    (lambda: k.enthalpy("H2O", np.array([b"1000"])), TypeError, REAL % ("T", "an array of |S4")),
    (lambda: k.enthalpy("H2O", np.array([1000 + 0j])), TypeError, REAL % ("T", "an array of complex128")),
    (lambda: k.enthalpy("H2O", np.array([1000], dtype="timedelta64[s]")), TypeError,
     REAL % ("T", "an array of timedelta64[s]")),
    (lambda: k.enthalpy("H2O", np.array(["2024-01-01"], dtype="datetime64[D]")), TypeError,
     REAL % ("T", "an array of datetime64[D]")),
    (lambda: k.enthalpy("H2O", np.array([True])), TypeError, REAL % ("T", "an array of bool")),
    (lambda: k.entropy("H2O", 300, "101.325"), TypeError, REAL % ("P", "str")),
    (lambda: k.entropy("H2O", 300, [101.325, None]), TypeError, REAL % ("P", "a sequence holding NoneType")),
    (lambda: k.mixture_entropy(["N2", "O2"], [1, 1], 300, Decimal(100)), TypeError, REAL % ("P", "Decimal")),
    (lambda: k.enthalpy("H2O", 10**400), OverflowError, "int too large to convert to float"),
    (lambda: k.entropy("H2O", [300, 400], [1, 2, 3]), ValueError,
     "T and P cannot be broadcast together: shapes (2,), (3,)"),
    (lambda: k.enthalpy("H2O", 300, errors="ignore"), ValueError, 'errors must be "raise" or "nan", not \'ignore\''),
    (lambda: k.mixture_weight("N2", [1]), TypeError, "names must be a sequence of names, not str"),
    (lambda: k.mixture_weight(["N2", 5], [1, 1]), TypeError, "every name must be a str, not int"),
    (lambda: k.mixture_weight(["N2", None], [1, 1]), TypeError, "every name must be a str, not NoneType"),
    (lambda: k.mixture_weight(["N2", "O2"], [1, None]), TypeError,
     "every fraction must be a real number (bool excluded), not NoneType"),
    (lambda: k.mixture_weight(["N2", "O2"], [1, "2"]), TypeError,
     "every fraction must be a real number (bool excluded), not str"),
    (lambda: k.mixture_weight(["N2", "O2"], [1, Decimal(1)]), TypeError,
     "every fraction must be a real number (bool excluded), not Decimal"),
    (lambda: k.mixture_weight(["N2", "O2"], [True, 1]), TypeError,
     "every fraction must be a real number (bool excluded), not bool"),
    (lambda: k.mixture_weight(["N2", "O2"], [1, 10**400]), OverflowError, "int too large to convert to float"),
    (lambda: k.mixture_weight(["N2", "O2"], [1, 1j]), TypeError,
     "every fraction must be a real number (bool excluded), not complex"),
    (lambda: k.mixture_weight(["N2", "O2"], np.array([1, 1j])), TypeError,
     REAL % ("fractions", "an array of complex128")),
    (lambda: k.mixture_weight(["N2", "O2"], np.array([1, None])), TypeError,
     REAL % ("fractions", "a sequence holding NoneType")),
    (lambda: k.mixture_weight(["N2", "O2"], np.ma.masked_array([1, 1], mask=[0, 1])), TypeError,
     "fractions cannot be a masked array: a mixture leaves no member out"),
    (lambda: k.mixture_weight(["N2", "O2"], 1), TypeError, "fractions must be a sequence of real numbers, not int"),
    (lambda: k.mixture_weight(None, None), TypeError, "names must be a sequence of names, not NoneType"),
    (lambda: k.element(26.0), TypeError, "number must be a whole number, not float"),
    (lambda: k.element(True), TypeError, "number must be a whole number, not bool"),
    (lambda: k.element("26"), TypeError, "number must be a whole number, not str"),
    (lambda: k.substance(None), TypeError, "index must be a whole number, not NoneType"),
]


class CellTexts(unittest.TestCase):
    def test_every_bad_input_raises_its_kind_with_its_text(self):
        for k_, (call, error, text) in enumerate(BAD_INPUT):
            with self.subTest(case=k_, error=error.__name__, text=text[:80]):
                with self.assertRaises(error) as raised:
                    call()
                if issubclass(error, k.KelvaranError):
                    self.assertEqual(raised.exception.text, text)
                else:
                    self.assertNotIsInstance(raised.exception, k.KelvaranError)
                    self.assertEqual(str(raised.exception), text)

    def test_the_version_is_the_packages(self):
        self.assertRegex(k.__version__, r"^\d+\.\d+$")

    def test_docstrings_name_the_exceptions_and_errors(self):
        self.assertIn('"T[%s] out of range"', k.mixture_entropy.__doc__)
        self.assertIn("NotFound: \"[%s] not found\", whatever errors says", k.enthalpy.__doc__)
        self.assertIn('errors="nan"', k.enthalpy.__doc__)
        self.assertIn("left out", k.mixture_entropy.__doc__)
        self.assertIn("TypeError: a number that is not a whole number", k.element.__doc__)

    def test_the_kinds_are_pythons_own(self):
        self.assertTrue(issubclass(k.NotFound, LookupError))
        self.assertTrue(issubclass(k.OutOfRange, ValueError))
        self.assertTrue(issubclass(k.BadMixture, ValueError))


    def test_every_message_has_an_exception_class_of_the_module(self):
        for text, name in k._kelvaran.messages():
            with self.subTest(text=text):
                self.assertTrue(issubclass(getattr(k, name, type(None)), k.KelvaranError), name)

    def test_every_function_is_there_with_its_parameters(self):
        for excel, python, _, parameters, classes, _ in k._kelvaran.functions():
            with self.subTest(function=excel):
                function = getattr(k, python)
                self.assertEqual(list(inspect.signature(function).parameters)[:len(parameters)],
                                 [p[3] for p in parameters])
                for name in classes:
                    self.assertIn(name, function.__doc__)


class Arrays(unittest.TestCase):
    T = np.array([[300.0, 100.0], [1000.0, 7000.0]])

    def test_the_first_failing_element_is_named(self):
        with self.assertRaises(k.OutOfRange) as raised:
            k.enthalpy("H2O", self.T)
        self.assertEqual((raised.exception.text, raised.exception.index), ("T out of range", (0, 1)))
        self.assertIn("(0, 1)", str(raised.exception))

    def test_nan_marks_the_elements_that_fail(self):
        values = k.enthalpy("H2O", self.T, errors="nan")
        self.assertEqual(values.shape, (2, 2))
        self.assertEqual([math.isnan(v) for v in values.ravel()], [False, True, False, True])
        self.assertEqual(values[1, 0], k.enthalpy("H2O", 1000))
        mixture = k.mixture_entropy(["N2", "H2O"], [1, 1], [300, 7000], errors="nan")
        self.assertTrue(math.isnan(mixture[1]) and not math.isnan(mixture[0]))
        # A failure of the lists fails every element alike.
        self.assertTrue(np.isnan(k.mixture_enthalpy(["N2"], [1], [300, 400], errors="nan")).all())

    def test_a_name_not_found_raises_whatever_errors_says(self):
        with self.assertRaises(k.NotFound) as raised:
            k.entropy("Unobtainium", [300.0, 400.0], errors="nan")
        self.assertEqual(raised.exception.index, (0,))
        # The first element fails on the first member's range, the second on the second's name.
        with self.assertRaises(k.NotFound) as raised:
            k.mixture_enthalpy(["H2O", "Xyz"], [1, 1], [100, 300], errors="nan")
        self.assertEqual((raised.exception.text, raised.exception.index), ("[Xyz] not found", (1,)))

    def test_masks_are_kept_and_masked_elements_not_evaluated(self):
        t = np.ma.masked_array([1000.0, 100.0, 300.0], mask=[False, True, False])
        values = k.enthalpy("H2O", t)  # 100 K is masked: no OutOfRange
        self.assertIsInstance(values, np.ma.MaskedArray)
        self.assertEqual(values.mask.tolist(), [False, True, False])
        self.assertEqual(values.compressed().tolist(), [k.enthalpy("H2O", 1000), k.enthalpy("H2O", 300)])
        # Masks of temperatures and pressures broadcast together.
        p = np.ma.masked_array([[50.0], [0.0]], mask=[[False], [True]])
        both = k.entropy("N2", np.ma.masked_array([300.0, 400.0], mask=[True, False]), p)
        self.assertEqual(both.mask.tolist(), [[True, False], [True, True]])
        self.assertEqual(both[0, 1], k.entropy("N2", 400, 50))
        self.assertIs(k.enthalpy("H2O", np.ma.masked), np.ma.masked)
        self.assertEqual(k.enthalpy("H2O", np.ma.masked_array(1000.0, mask=False)), k.enthalpy("H2O", 1000))

    def test_real_numbers_of_every_kind_are_taken(self):
        h = k.enthalpy("H2O", 1000)
        for t in [1000, 1000.0, Fraction(1000), np.float32(1000), np.int8(100) * 10, np.uint16(1000),
                  np.array(1000), [Fraction(1000)], np.array([1000], dtype=object), np.array([1000], dtype=np.uint64)]:
            with self.subTest(t=repr(t)):
                self.assertEqual(np.ravel(k.enthalpy("H2O", t)).tolist(), [h])
        w = k.mixture_weight(["N2", "O2"], [0.79, 0.21])
        self.assertEqual(k.mixture_weight(["N2", "O2"], [Fraction(79, 100), np.float64(0.21)]), w)
        self.assertEqual(k.mixture_weight(["N2", "O2"], np.array([79, 21], dtype=np.int32)),
                         k.mixture_weight(["N2", "O2"], [79.0, 21.0]))

    def test_a_number_given_once_is_not_spread_into_an_array(self):
        t = np.linspace(300, 3000, 10**6)
        p = t / 10
        for call in [lambda: k.entropy("N2", t, 50), lambda: k.entropy("N2", 300, p),
                     lambda: k.mixture_entropy(["N2", "O2"], [0.79, 0.21], t, 50)]:
            tracemalloc.start()
            call()
            peak = tracemalloc.get_traced_memory()[1]
            tracemalloc.stop()
            self.assertLess(peak, 1.25 * t.nbytes, "more than the result")

    def test_the_longest_list_is_taken(self):
        self.assertAlmostEqual(k.mixture_weight(["N2", "O2"] * 32767 + ["N2"], [1.0] * 65535),
                               (32768 * 28.0134 + 32767 * 31.9988) / 65535, places=9)

    def test_shapes_broadcast_and_scalars_stay_floats(self):
        self.assertIsInstance(k.entropy("N2", 300), float)
        self.assertIsInstance(k.entropy("N2", np.float32(300)), float)
        both = k.entropy("N2", np.array([[300.0], [400.0]]), np.array([50.0, 100.0, 200.0]))
        self.assertEqual(both.shape, (2, 3))
        self.assertEqual(both[1, 2], k.entropy("N2", 400, 200))
        self.assertEqual(k.entropy("N2", [300, 400], 50).tolist(), [k.entropy("N2", 300, 50), k.entropy("N2", 400, 50)])
        self.assertEqual(k.enthalpy("H2O", np.array([])).shape, (0,))
        self.assertEqual(k.enthalpy("H2O", np.zeros((0, 3))).shape, (0, 3))
        self.assertEqual(k.enthalpy("H2O", np.array([300, 400], dtype=np.int64)).tolist(),
                         [k.enthalpy("H2O", 300), k.enthalpy("H2O", 400)])
        strided = np.linspace(300, 900, 7)[::2]
        self.assertEqual(k.specific_heat("N2", strided).tolist(), [k.specific_heat("N2", t) for t in strided])

    def test_temperatures_broadcast_values_against_pressures(self):
        s = k.entropy("N2", 1000, 100)
        both = k.temperature_from_entropy("N2", np.array([[s], [s + 1]]), [100, 1000])
        self.assertEqual(both.shape, (2, 2))
        self.assertEqual(both[0, 0], k.temperature_from_entropy("N2", s, 100))
        self.assertEqual(both[1, 1], k.temperature_from_entropy("N2", s + 1, 1000))
        h = k.mixture_enthalpy(["N2", "O2"], [0.79, 0.21], [300, 1000, 2000])
        self.assertTrue(np.allclose(k.mixture_temperature_from_enthalpy(["N2", "O2"], [0.79, 0.21], h),
                                    [300, 1000, 2000], rtol=1e-12))
        values = k.temperature_from_enthalpy("H2O", [-11000, 1e6], errors="nan")
        self.assertEqual(values[0], k.temperature_from_enthalpy("H2O", -11000))
        self.assertTrue(math.isnan(values[1]))
        with self.assertRaises(k.OutOfRange) as raised:
            k.temperature_from_enthalpy("H2O", [-11000, 1e6])
        self.assertEqual((raised.exception.text, raised.exception.index), ("enthalpy out of range", (1,)))

    def test_threads_get_their_own_results(self):
        t = np.linspace(300, 3000, 20000)
        alone = {name: k.enthalpy(name, t) for name in ["H2O", "N2", "CO2", "CH4"]}
        got = {}

        def work(name):
            for _ in range(5):
                got[name] = k.enthalpy(name, t)

        threads = [threading.Thread(target=work, args=(name,)) for name in alone]
        for thread in threads:
            thread.start()
        for thread in threads:
            thread.join()
        for name in alone:
            self.assertTrue(np.array_equal(got[name], alone[name]), name)


class Name(str):
    """A name that is no str itself: it goes through the module's checks."""


def checked(value):
    """The same value in a form the module's checks convert, where a plain one goes
    straight to the call: a str of another class, numpy numbers, tuples."""
    if isinstance(value, str):
        return Name(value)
    if isinstance(value, list):
        return tuple(checked(x) for x in value)
    return np.float64(value) if isinstance(value, float) else np.int16(value)


def outcome(call):
    try:
        result = call()
    except Exception as error:  # the kind and the text are the outcome
        return type(error), str(error)
    return type(result), repr(result.tolist() if isinstance(result, np.ndarray) else result)


class PlainAndCheckedValues(unittest.TestCase):
    AIR = (["N2", "O2", "NO", "N", "O"], [0.79, 0.21, 0, 0, 0])
    # (function, its values, its keywords): results and failures of every kind of function.
    CALLS = [
        (k.enthalpy, ["H2O", 1000.0], {}), (k.enthalpy, ["H2O", 100.0], {}),
        (k.enthalpy, ["H2O", 100.0], {"errors": "nan"}), (k.enthalpy, ["Xyz", 300.0], {"errors": "nan"}),
        (k.entropy, ["N2", 1000, 50.0], {}), (k.molecular_weight, ["Wasser\u540d"], {}),
        (k.mixture_weight, [["N2", "O2"], [0.79, 0.21]], {}), (k.mixture_weight, [["N2", "O2"], [1, -1]], {}),
        (k.mixture_entropy, [["N2", "O2"], [1, 1], 300.0, 0.0], {"errors": "nan"}),
        (k.mixture_temperature_from_enthalpy, [["N2", "O2"], [1, 1], 1e6], {}),
        (k.element, [26], {}), (k.element, [119], {}), (k.substance, [5], {}),
        (k.equilibrium, [*AIR, 3000.0], {}), (k.equilibrium, [["H2O(L)", "OH"], [1, 0], 3000.0], {}),
        (k.equilibrium_temperature, [*AIR, 300.0], {}), (k.equilibrium_temperature, [*AIR, 1e5], {"errors": "nan"}),
    ]

    def test_checked_values_give_what_plain_ones_give(self):
        for function, values, keywords in self.CALLS:
            with self.subTest(function=function.__name__, values=values, keywords=keywords):
                plain = outcome(lambda: function(*values, **keywords))
                self.assertEqual(outcome(lambda: function(*map(checked, values), **keywords)), plain)

    def test_threads_calling_with_plain_lists_get_their_own_results(self):
        mixtures = [(["N2", "O2"], [0.79, 0.21]), (["CH4", "H2O", "CO2"], [1, 2, 1]), (["Ar"] * 40, [1.0] * 40)]
        alone = [k.mixture_enthalpy(names, x, 1000.0) for names, x in mixtures]
        wrong = []

        def work(j):
            for _ in range(2000):
                if k.mixture_enthalpy(*mixtures[j], 1000.0) != alone[j]:
                    wrong.append(j)

        threads = [threading.Thread(target=work, args=(j,)) for j in range(len(mixtures))]
        for thread in threads:
            thread.start()
        for thread in threads:
            thread.join()
        self.assertEqual(wrong, [])


class Records(unittest.TestCase):
    def test_element_and_substance_are_named_tuples(self):
        self.assertEqual(k.element(26), k.Element("Iron", "Fe", 55.8452))
        self.assertEqual(k.element(np.int16(80)).symbol, "Hg")
        co = k.substance(609)
        self.assertEqual((co.formula, co.phase, co.weight), ("CO", 0, 28.0101))
        self.assertEqual(co.heat_of_formation, k.heat_of_formation("CO"))

    def test_the_catalogue_has_every_substance_in_order(self):
        catalogue = k.species()
        self.assertEqual(len(catalogue), 2035)
        self.assertEqual([s.index for s in catalogue], list(range(1, 2036)))
        water = next(s for s in catalogue if s.formula == "H2O")
        self.assertEqual((water.name, water.phase, water.weight), ("Water", 0, 18.01528))
        self.assertEqual(water.intervals, ((200.0, 1000.0), (1000.0, 6000.0)))
        self.assertEqual(water.heat_of_formation, k.heat_of_formation("H2O"))
        self.assertEqual(catalogue[608], k.Species(609, "CO", "CarbonMonoxide", 0, 28.0101,
                                                    k.heat_of_formation("CO"), catalogue[608].intervals))
        # Columns for pandas.DataFrame(catalogue), which takes namedtuples as they are.
        self.assertEqual(catalogue[0]._fields,
                         ("index", "formula", "name", "phase", "weight", "heat_of_formation", "intervals"))


class Equilibrium(unittest.TestCase):
    """Equilibrium gives an ndarray of a fraction per name for one temperature and
    pressure; EquilibriumTemperature a number, over arrays of them as the other functions."""
    AIR = (["N2", "O2", "NO", "N", "O"], [0.79, 0.21, 0, 0, 0])

    def test_an_array_of_a_fraction_per_name(self):
        x = k.equilibrium(*self.AIR, 3000)
        self.assertEqual((type(x), x.dtype, x.shape), (np.ndarray, np.float64, (5,)))
        self.assertAlmostEqual(x.sum(), 1, delta=1e-12)
        self.assertEqual(x.tolist(), k.equilibrium(*self.AIR, 3000, P=k.REFERENCE_PRESSURE).tolist())
        self.assertEqual(k.equilibrium(*self.AIR, np.float64(3000), 101.325).tolist(), x.tolist())
        # However the lists come, the same bits: ints or floats, in lists, tuples or arrays.
        names, moles = self.AIR[0], [79, 21, 0, 0, 0]
        floats = k.equilibrium(names, [float(m) for m in moles], 3000).tolist()
        for given_names, given_moles in [(names, moles), (tuple(names), tuple(moles)), (names, np.array(moles)),
                                         (names, [np.float64(m) for m in moles]), (names, [1.0 * m for m in moles])]:
            self.assertEqual(k.equilibrium(given_names, given_moles, 3000).tolist(), floats)
        reversed_ = k.equilibrium(self.AIR[0][::-1], self.AIR[1][::-1], 3000)
        self.assertTrue(np.allclose(reversed_[::-1], x, rtol=1e-12, atol=1e-300))
        flame = k.equilibrium_temperature(*self.AIR, [300, 1000], errors="nan")
        self.assertEqual(flame.shape, (2,))
        self.assertEqual(flame[1], k.equilibrium_temperature(*self.AIR, 1000))

    def test_failures_raise_the_cells_text(self):
        wet = (["H2O(L)", "OH"], [1, 0])
        cases = [
            (lambda: k.equilibrium(["N2", "O2"], [1, -1], 1000), k.BadMixture, "moles[O2]<0"),
            (lambda: k.equilibrium(["N2", "O2"], [1, NAN], 1000), k.BadMixture, "moles[O2] not finite"),
            (lambda: k.equilibrium(["N2", "O2"], [0, 0], 1000), k.BadMixture, "all moles 0"),
            (lambda: k.equilibrium(["N2"] * 129, [1] * 129, 1000), k.BadMixture, ">128 names or >16 elements"),
            (lambda: k.equilibrium(["N2", "O2"], [1, 1, 1], 1000), k.BadMixture, "#rows<>match"),
            (lambda: k.equilibrium(["N2", "Xyz"], [1, 0], 1000), k.NotFound, "[Xyz] not found"),
            (lambda: k.equilibrium(["N2", "O2"], [1, 1], 100), k.OutOfRange, "T[N2] out of range"),
            (lambda: k.equilibrium(["N2", "O2"], [1, 1], 1000, 0), k.OutOfRange, "P out of range"),
            (lambda: k.equilibrium(*wet, 1000, 100), k.NotConverged, "no convergence"),
            (lambda: k.equilibrium_temperature(["N2", "O2"], [1, -1], 300), k.BadMixture, "moles[O2]<0"),
        ]
        for call, error, text in cases:
            with self.subTest(text=text):
                with self.assertRaises(error) as raised:
                    call()
                self.assertEqual(raised.exception.text, text)
        self.assertTrue(issubclass(k.NotConverged, RuntimeError))

    def test_one_temperature_and_pressure(self):
        for t, p in [(np.array([1000.0, 2000.0]), 100), ([1000.0], 100), (1000, np.array(100.0)), (True, 100),
                     ("1000", 100), (None, 100)]:
            with self.subTest(t=t, p=p):
                with self.assertRaises(TypeError):
                    k.equilibrium(*self.AIR, t, p)
        self.assertNotIn("errors", inspect.signature(k.equilibrium).parameters)


if __name__ == "__main__":
    unittest.main()
