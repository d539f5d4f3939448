#!/usr/bin/env python3
"""Regenerates the species table and its element compositions and compares both with the
committed files.

Usage: check_species_table.py THERMO_INP COMMITTED_SPECIES_CPP [COMMITTED_ELEMENTS_CPP]
(the elements by default species_elements.cpp beside the species table).
Exit 0 when equal, 1 on the first difference (named), 77 when the database is absent.
"""
import os
import sys
import tempfile

import gen_species


def first_difference(committed, want):
    """A report of the first line where the committed file differs, or None."""
    with open(committed, encoding='ascii') as f:
        have = f.read().split('\n')
    for number, (w, h) in enumerate(zip(want, have), start=1):
        if w != h:
            return ('%s:%d differs from the regenerated file\n  committed:   %s\n  regenerated: %s'
                    % (committed, number, h, w))
    if len(want) != len(have):
        return '%s has %d lines, the regenerated file %d' % (committed, len(have), len(want))
    return None


def main(argv):
    database, committed = argv[1], argv[2]
    committed_elements = argv[3] if len(argv) > 3 else os.path.join(os.path.dirname(committed),
                                                                    'species_elements.cpp')
    if not os.path.exists(database):
        print('database not found, nothing to compare: %s' % database)
        return 77
    with tempfile.TemporaryDirectory() as tmp:
        fresh = [os.path.join(tmp, 'species_table.cpp'), os.path.join(tmp, 'species_elements.cpp')]
        if gen_species.main(['gen_species.py', database] + fresh) != 0:
            return 1
        regenerated = []
        for path in fresh:
            with open(path, encoding='ascii') as f:
                regenerated.append(f.read().split('\n'))
    for path, want in zip([committed, committed_elements], regenerated):
        report = first_difference(path, want)
        if report:
            print(report)
            return 1
    print('species table and element compositions match %s' % database)
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
