#!/usr/bin/env python3
"""Checks a built add-in file as Windows and Excel will see it, without running it.

Usage: check_addin_file.py OBJDUMP XLL MACHINE EXPORT_LIST
MACHINE is i386 or x86-64; EXPORT_LIST is the .def file the build wrote from the
function table. Checks the machine type, that the exports are exactly the names of the
export list (the lifecycle functions and every worksheet function) under plain names,
that Excel's callbacks are imported from XLCall32.dll by ordinals 2 and 3, and that
nothing else is needed beyond Windows' own libraries.
"""
import re
import subprocess
import sys

LIFECYCLE = {'xlAutoOpen', 'xlAutoClose', 'xlAutoAdd', 'xlAutoRemove', 'xlAutoRegister', 'xlAddInManagerInfo'}
SYSTEM_DLLS = {'kernel32.dll', 'msvcrt.dll', 'user32.dll', 'advapi32.dll'}
FORMATS = {'i386': 'pei-i386', 'x86-64': 'pei-x86-64'}
ARCHITECTURES = {'i386': 'i386', 'x86-64': 'i386:x86-64'}


def listed_exports(export_list):
    """The names after EXPORTS in a .def file."""
    names, listing = set(), False
    with open(export_list) as f:
        for line in f:
            line = line.split(';', 1)[0].strip()
            if line == 'EXPORTS':
                listing = True
            elif line and listing:
                names.add(line.split()[0])
    return names


def main(objdump, path, machine, export_list):
    problems = []
    expected = listed_exports(export_list)
    if not LIFECYCLE <= expected:
        problems.append('the export list lacks %s' % sorted(LIFECYCLE - expected))
    header = subprocess.run([objdump, '-f', path], capture_output=True, text=True, check=True).stdout
    if 'file format %s' % FORMATS[machine] not in header:
        problems.append('not a %s file: %s' % (FORMATS[machine], header.strip().splitlines()[0:2]))
    if 'architecture: %s,' % ARCHITECTURES[machine] not in header:
        problems.append('architecture is not %s' % machine)

    dump = subprocess.run([objdump, '-p', path], capture_output=True, text=True, check=True).stdout
    table = dump.split('[Ordinal/Name Pointer] Table', 1)
    exports = set(re.findall(r'^\s+\[\s*\d+\] (\S+)$', table[1].split('\n\n', 1)[0], re.M)) if len(table) > 1 else set()
    if exports != expected:
        problems.append('exports differ: missing %s, extra %s' % (sorted(expected - exports), sorted(exports - expected)))

    imports = {}
    for block in re.split(r'\n\s*DLL Name: ', dump)[1:]:
        name, body = block.split('\n', 1)
        entries = []
        for line in body.split('\n'):
            if not line.strip() or not re.match(r'^\s+[0-9a-f]+\s', line):
                if entries:
                    break
                continue
            hint, symbol = line.split()[1:3]
            entries.append([str(int(hint)), symbol])
        imports[name.strip().lower()] = entries
    xlcall = imports.pop('xlcall32.dll', None)
    if xlcall is None:
        problems.append('does not import XLCall32.dll')
    elif sorted(e for e in xlcall) != [['2', '<none>'], ['3', '<none>']]:
        problems.append('XLCall32.dll imports are not ordinals 2 and 3 by number: %s' % xlcall)
    foreign = sorted(set(imports) - SYSTEM_DLLS)
    if foreign:
        problems.append('needs libraries beyond Windows and Excel: %s' % foreign)

    for p in problems:
        print('%s: %s' % (path, p))
    if not problems:
        print('%s: %s, %d exports, XLCall32.dll ordinals 2 and 3, other imports %s'
              % (path, machine, len(exports), sorted(imports)))
    return 1 if problems else 0


if __name__ == '__main__':
    if len(sys.argv) != 5:
        sys.stderr.write(__doc__)
        sys.exit(2)
    sys.exit(main(*sys.argv[1:]))
