#!/usr/bin/env python3
"""Names what differs between two builds of one zip archive (Kelvaran.oxt): each member
whose bytes differ, with both sizes and its first differing byte, each member that only
one archive holds, and each member whose bytes agree but whose entry (date, attributes,
compression) does not. Says nothing about files that are not zip archives.

usage: archive_differences.py FIRST SECOND"""
import sys
import zipfile


def first_difference(a, b):
    for k, (x, y) in enumerate(zip(a, b)):
        if x != y:
            return k + 1
    return min(len(a), len(b)) + 1


def main(first, second):
    if not (zipfile.is_zipfile(first) and zipfile.is_zipfile(second)):
        return
    with zipfile.ZipFile(first) as a, zipfile.ZipFile(second) as b:
        names_b = set(b.namelist())
        for name in a.namelist():
            if name not in names_b:
                print("%s: only in %s" % (name, first))
                continue
            ours, theirs = a.read(name), b.read(name)
            info_a, info_b = a.getinfo(name), b.getinfo(name)
            if ours != theirs:
                print("%s: %d and %d bytes, first difference at byte %d" %
                      (name, len(ours), len(theirs), first_difference(ours, theirs)))
            elif (info_a.date_time, info_a.external_attr, info_a.compress_size) != \
                    (info_b.date_time, info_b.external_attr, info_b.compress_size):
                print("%s: the same bytes in a different entry (date, attributes or compression)" % name)
        for name in b.namelist():
            if name not in set(a.namelist()):
                print("%s: only in %s" % (name, second))


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
