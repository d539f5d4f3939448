#!/usr/bin/python3
"""Ctrl-C during a long call: a SIGINT sent half a second into it raises KeyboardInterrupt
while the call is far from done, and leaves nothing behind: the next call answers as
before, from this thread and from another. Each case runs in a process of its own, so
that the signal reaches no one else; it prints how long after the signal the exception
came.

usage: python_interrupt_test.py (with the module on PYTHONPATH)"""
import os
import subprocess
import sys
import unittest

# Well above the 20 ms between looks at pending signals, well below the seconds each of
# these calls takes when nobody interrupts it (and the 4.7 s a Ctrl-C once waited).
LATEST = 0.2

CHILD = r'''
import os, signal, sys, threading, time
import numpy as np
import kelvaran

FUEL = ["Methane", "Ethane", "Propane", "isoButane", "Butane", "isoPentane", "Pentane", "Hexane",
        "Benzene", "Heptane", "Octane", "isoOctane"]
X = [0.1, 0.2, 0.15, 0.05, 0.12, 0.08, 0.09, 0.11, 0.06, 0.07, 0.13, 0.14]
LONG_MIXTURE = (FUEL * 200, X * 200)  # 2400 members: about 20 s over a million temperatures
T = np.linspace(300, 3000, 10**6)

def long_mixture():
    kelvaran.mixture_entropy(*LONG_MIXTURE, T)

def failing_elements():
    # Ten million elements that each give a text: a few seconds, in the prepared form of
    # a single substance.
    kelvaran.enthalpy("H2O", np.broadcast_to(100.0, (10**7,)), errors="nan")

def waiting_for_the_lock():
    # Another thread holds the functions for seconds; this one waits its turn.
    threading.Thread(target=long_mixture, daemon=True).start()
    time.sleep(0.2)
    kelvaran.enthalpy("H2O", 1000)

case = {"long mixture": long_mixture, "failing elements": failing_elements,
        "waiting for the lock": waiting_for_the_lock}[sys.argv[1]]
sent = []
def interrupt():
    sent.append(time.monotonic())
    os.kill(os.getpid(), signal.SIGINT)
threading.Timer(0.5, interrupt).start()
start = time.monotonic()
try:
    case()
    print("finished after %.3f s" % (time.monotonic() - start))
except KeyboardInterrupt:
    print("interrupted %.3f s after the signal" % (time.monotonic() - sent[0]))
if sys.argv[1] != "waiting for the lock":
    same = kelvaran.mixture_enthalpy(["N2", "O2"], [0.79, 0.21], [1000.0, 300.0])
    got = []
    other = threading.Thread(target=lambda: got.append(kelvaran.enthalpy("H2O", [1000.0])))
    other.start()
    other.join(30)
    print("afterwards", list(same) == [kelvaran.mixture_enthalpy(["N2", "O2"], [0.79, 0.21], t) for t in (1000.0, 300.0)]
          and len(got) == 1 and got[0][0] == kelvaran.enthalpy("H2O", 1000))
sys.stdout.flush()
os._exit(0)
'''


class Interrupt(unittest.TestCase):
    def run_case(self, case):
        done = subprocess.run([sys.executable, "-c", CHILD, case], capture_output=True, text=True, timeout=120,
                              env=os.environ)
        self.assertEqual(done.returncode, 0, done.stderr)
        lines = done.stdout.splitlines()
        print("%s: %s" % (case, lines[0]), file=sys.stderr)
        self.assertTrue(lines[0].startswith("interrupted"), lines[0])
        self.assertLess(float(lines[0].split()[1]), LATEST, lines[0])
        return lines

    def test_a_long_mixture_stops(self):
        self.assertEqual(self.run_case("long mixture")[1], "afterwards True")

    def test_a_single_substance_stops(self):
        self.assertEqual(self.run_case("failing elements")[1], "afterwards True")

    def test_a_call_waiting_for_another_threads_call_stops(self):
        self.run_case("waiting for the lock")


if __name__ == "__main__":
    unittest.main()
