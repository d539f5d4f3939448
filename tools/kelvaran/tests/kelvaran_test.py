#!/usr/bin/env python3
"""Runs the kelvaran command with a table of arguments and checks what it prints and its
exit status. Usage: kelvaran_test.py KELVARAN"""
import os
import re
import subprocess
import sys

TESTS = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', '..', 'tests')
sys.path.insert(0, TESTS)
sys.path.insert(0, os.path.join(TESTS, 'fixtures'))
import dry_air  # noqa: E402
from kelvaran_command import command_arguments  # noqa: E402
from typed_names import TYPED_NAMES  # noqa: E402

DRY_AIR, DRY_AIR_WEIGHT = dry_air.read()

CASES = [
    # arguments, expected standard output (a number: as %.17g prints it), exit status
    (['Enthalpy', 'H2O', '1000'], -11979.908972124556, 0),
    (['enthalpy', 'water', '1000'], -11979.908972124556, 0),
    (['SpecificHeat', 'H2O', '200'], 1.8511676489153197, 0),
    (['Weight', 'N'], 14.00643, 0),
    (['Weight', 'Xyz'], '[Xyz] not found\n', 1),
    (['Entropy', 'H2O', '300', '0'], 'P out of range\n', 1),
    (['Element', '88'], 'Radium\tRa\t226\n', 0),
    (['Substance', '1823'], 'SrCO3(L)\t4\t%.17g\t%.17g\n' % (147.6289, -8304.607024776315), 0),
    # dry air as a column of names and one of fractions
    (['MixWeight', ';'.join(name for name, _ in DRY_AIR), ';'.join(repr(x) for _, x in DRY_AIR)], DRY_AIR_WEIGHT, 0),
    (['MixWeight', 'N2,O2;Ar,CO2', '1,2;3,4'], (1 * 28.0134 + 2 * 31.9988 + 3 * 39.9481 + 4 * 44.0095) / 10,
     0),
    (['MixWeight', 'N2,O2', '0.79;0.21'], '#rows<>match\n', 1),
    (['MixWeight', 'N2', '1,2'], 'name(s) not string\n', 1),
    (['MixWeight', '5', '1,2'], 'name(s) not string\n', 1),
    (['MixWeight', 'N2,5', '1,2'], '<2 substances\n', 1),
    (['MixWeight', 'N2,,O2', '1,2,3'], '<2 substances\n', 1),
    (['MixWeight', 'N2,O2', '1,"2"'], '<2 mol.frac\n', 1),
    (['MixWeight', 'N2,O2', '1'], 'mol.frac. not value\n', 1),
    (['MixWeight', '"C2H2, acetylene",O2', '1,-1'], 'mol.frac[O2]<0\n', 1),
    (['MixEnthalpy', 'N2,H2O', '1,1', '7000'], 'T[H2O] out of range\n', 1),
    (['MixEntropy', '1', '1', '300', '0'], 'P out of range\n', 1),
    (['TemperatureFromEnthalpy', 'H2O', '-11979.908972124556'], 1000.0, 0),
    (['TemperatureFromEntropy', 'H2O', '1e3', '101.325'], 'entropy out of range\n', 1),
    (['MixTemperatureFromEnthalpy', 'N2,O2', '1,1', '1e6'], 'enthalpy out of range\n', 1),
    (['MixTemperatureFromEntropy', 'N2,O2', '1,1', '7', '0'], 'P out of range\n', 1),
    (['Equilibrium', 'N2,O2', '1,-1', '1000', '100'], 'moles[O2]<0\n', 1),
    (['Equilibrium', 'H2O(L);OH', '1;0', '1000', '100'], 'no convergence\n', 1),
    (['EquilibriumTemperature', 'N2,Xyz', '1,0', '300', '100'], '[Xyz] not found\n', 1),
    # Arguments arrive in UTF-8 and count 255 characters of the code page, not bytes.
    (['Weight', '\u00e9' * 255], '[' + '\u00e9' * 254 + '\n', 1),
]

USAGE_ERRORS = [
    [],
    ['Nonsense', '1'],
    ['Weight'],
    ['Weight', 'H2O', 'extra'],
    ['Element', 'eighty'],
    ['Element', '40000'],
    ['Enthalpy', 'H2O', 'hot'],
    ['Enthalpy', 'H2O', 'nan'],
    ['Enthalpy', 'H2O', 'inf'],
    ['Weight', 'x' * 256],
    ['Weight', '\u00e9' * 256],
    ['MixWeight', 'N2,O2;Ar', '1,2;3'],
    ['MixWeight', '"N2,O2', '1,2'],
]


def run(kelvaran, arguments):
    return subprocess.run([kelvaran] + arguments, capture_output=True)


def last_number(kelvaran, function, message):
    """The last number that Element or Substance takes, as the message for 0 names it;
    it and the number beyond it must give a row and that same message. None on failure."""
    result = run(kelvaran, [function, '0'])
    found = re.fullmatch(re.escape(message) + r' \(1-(\d+)\)\n', result.stdout.decode('latin-1'))
    if not found or result.returncode != 1:
        print('kelvaran %s 0: printed %r with status %d' % (function, result.stdout, result.returncode))
        return None
    last = int(found.group(1))
    row, beyond = run(kelvaran, [function, str(last)]), run(kelvaran, [function, str(last + 1)])
    if row.returncode != 0 or b'\t' not in row.stdout or beyond.stdout != result.stdout or beyond.returncode != 1:
        print('kelvaran %s %d and %d: printed %r and %r' % (function, last, last + 1, row.stdout, beyond.stdout))
        return None
    return last


def typed_name_cases(kelvaran):
    """The shared table of typed names as (arguments, expected output, exit status)."""
    cases = []
    for function, arguments, expected in TYPED_NAMES:
        if isinstance(expected, tuple):
            same = run(kelvaran, [expected[0]] + command_arguments(expected[1:]))
            expected, status = same.stdout.decode('utf-8'), 0
            if same.returncode != 0:  # a comparison with a message would prove nothing
                expected = 'a number from %r' % (expected,)
        else:
            status = 1 if isinstance(expected, str) else 0
            expected = expected + '\n' if status else expected
        cases.append(([function] + command_arguments(arguments), expected, status))
    return cases


def arrays_print_a_cell_a_line(kelvaran):
    """Equilibrium over a block, a column and a row of the same names, row by row: each
    prints the same lines, a fraction a line; the failures as texts."""
    printed = [run(kelvaran, ['Equilibrium', names, moles, '5000', '101.325'])
               for names, moles in [('N2,N;O2,O', '0.79,0;0.21,0'), ('N2;N;O2;O', '0.79;0;0.21;0'),
                                    ('N2,N,O2,O', '0.79,0,0.21,0')]]
    lines = printed[0].stdout.decode('utf-8').split('\n')
    if (any(p.stdout != printed[0].stdout or p.returncode != 0 for p in printed) or len(lines) != 5
            or lines[-1] != '' or abs(sum(float(x) for x in lines[:-1]) - 1) > 1e-12):
        return ['kelvaran Equilibrium over a block, a column and a row printed %r'
                % [(p.stdout, p.returncode) for p in printed]]
    return []


def main(kelvaran):
    failures = 0
    elements = last_number(kelvaran, 'Element', 'atomic number out of range')
    substances = last_number(kelvaran, 'Substance', 'substance index out of range')
    failures += (elements is None) + (substances is None)
    for arguments, expected, status in CASES + typed_name_cases(kelvaran):
        result = run(kelvaran, arguments)
        if isinstance(expected, float):
            expected = '%.17g\n' % expected
        if result.stdout.decode('utf-8') != expected or result.returncode != status:
            failures += 1
            print('kelvaran %s: printed %r with status %d, want %r with status %d'
                  % (' '.join(arguments), result.stdout, result.returncode, expected, status))
    for failure in arrays_print_a_cell_a_line(kelvaran):
        failures += 1
        print(failure)
    for arguments in USAGE_ERRORS:
        result = run(kelvaran, arguments)
        if result.returncode != 2 or b'usage: kelvaran' not in result.stderr or result.stdout:
            failures += 1
            print('kelvaran %s: status %d, stderr %r, want a usage error'
                  % (' '.join(arguments)[:60], result.returncode, result.stderr[:200]))

    # The help lists every function with its arguments and help texts, degree signs in UTF-8.
    result = run(kelvaran, ['--help'])
    text = result.stdout.decode('utf-8')
    for line in ['MixEntropy(names, mfrac, temperature, pressure)', 'entropy of mixture [kJ/kg/\u00b0K]',
                 'MixTemperatureFromEntropy(names, mfrac, entropy, pressure)',
                 'Element(number)', 'atomic number (1-%s)' % elements, 'array of mole fractions', 'pressure [kPa]',
                 'Equilibrium(names, moles, temperature, pressure)', 'array of starting moles (0 for products)']:
        if line not in text:
            failures += 1
            print('kelvaran --help does not show %r' % line)
    if result.returncode != 0:
        failures += 1
        print('kelvaran --help: status %d' % result.returncode)

    print('%d cases, %d failures' % (len(CASES) + len(TYPED_NAMES) + len(USAGE_ERRORS) + 4, failures))
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1]))
