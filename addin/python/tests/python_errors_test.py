#!/usr/bin/python3
"""Bad input in Python's habits: the cell's texts as exceptions of their kind, wrong Python
types as TypeError, arrays that fail in places, and nothing that crashes the interpreter.

usage: python_errors_test.py (with the module on PYTHONPATH)"""
import inspect
import math
import threading
import unittest

import numpy as np

import kelvaran as k

NAN, INF = float("nan"), float("inf")

# (what is called, the exception, the cell's text or None for a Python error)
CELL_TEXTS = [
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
    # Python's own errors: the wrong type or a value no cell can hold.
    (lambda: k.molecular_weight(None), TypeError, None),
    (lambda: k.molecular_weight(b"H2O"), TypeError, None),
    (lambda: k.molecular_weight(18), TypeError, None),
    (lambda: k.molecular_weight("x" * 256), ValueError, None),
    (lambda: k.molecular_weight("x" * 10**7), ValueError, None),
    (lambda: k.molecular_weight("H2\0O"), ValueError, None),
    (lambda: k.enthalpy("H2O", None), TypeError, None),
    (lambda: k.enthalpy("H2O", "hot"), TypeError, None),
    (lambda: k.enthalpy("H2O", [300, "hot"]), TypeError, None),
    (lambda: k.enthalpy("H2O", b"300"), TypeError, None),
    (lambda: k.enthalpy("H2O", {"T": 300}), TypeError, None),
    (lambda: k.entropy("H2O", [300, 400], [1, 2, 3]), ValueError, None),
    (lambda: k.enthalpy("H2O", 300, errors="ignore"), ValueError, None),
    (lambda: k.mixture_weight("N2", [1]), TypeError, None),
    (lambda: k.mixture_weight(["N2", 5], [1, 1]), TypeError, None),
    (lambda: k.mixture_weight(["N2", None], [1, 1]), TypeError, None),
    (lambda: k.mixture_weight(["N2", "O2"], [1, None]), TypeError, None),
    (lambda: k.mixture_weight(["N2", "O2"], [1, "2"]), TypeError, None),
    (lambda: k.mixture_weight(["N2", "O2"], 1), TypeError, None),
    (lambda: k.mixture_weight(None, None), TypeError, None),
    (lambda: k.element(26.0), TypeError, None),
    (lambda: k.element(True), TypeError, None),
    (lambda: k.element("26"), TypeError, None),
    (lambda: k.substance(None), TypeError, None),
]


class CellTexts(unittest.TestCase):
    def test_every_failure_raises_its_kind_with_the_cells_text(self):
        for k_, (call, error, text) in enumerate(CELL_TEXTS):
            with self.subTest(case=k_, error=error.__name__, text=text):
                with self.assertRaises(error) as raised:
                    call()
                if text is not None:
                    self.assertEqual(raised.exception.text, text)
                    self.assertIsNone(raised.exception.index)
                else:
                    self.assertNotIsInstance(raised.exception, k.KelvaranError)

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
