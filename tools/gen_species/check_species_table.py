#!/usr/bin/env python3
"""Regenerates the species table and compares it with the committed one.

Usage: check_species_table.py THERMO_INP COMMITTED_CPP
Exit 0 when equal, 1 on the first difference (named), 77 when the database is absent.
"""
import os
import sys
import tempfile

import gen_species


def main(argv):
    database, committed = argv[1], argv[2]
    if not os.path.exists(database):
        print('database not found, nothing to compare: %s' % database)
        return 77
    with tempfile.TemporaryDirectory() as tmp:
        fresh = os.path.join(tmp, 'species_table.cpp')
        if gen_species.main(['gen_species.py', database, fresh]) != 0:
            return 1
        with open(fresh, encoding='ascii') as f:
            want = f.read().split('\n')
    with open(committed, encoding='ascii') as f:
        have = f.read().split('\n')
    for number, (w, h) in enumerate(zip(want, have), start=1):
        if w != h:
            print('%s:%d differs from the regenerated table' % (committed, number))
            print('  committed:   %s' % h)
            print('  regenerated: %s' % w)
            return 1
    if len(want) != len(have):
        print('%s has %d lines, the regenerated table %d' % (committed, len(have), len(want)))
        return 1
    print('species table matches %s' % database)
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
