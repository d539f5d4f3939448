#!/usr/bin/env python3
"""Packs a LibreOffice extension the same way at every build: the files in the order
given, each with a fixed date and fixed permissions, so that one commit gives one .oxt.
The archive is written under a name of its own beside the output and renamed over it, so
that a reader sees the old extension or the whole new one, even with a second build of the
same tree at work.

usage: package_extension.py OUTPUT.oxt FILE=NAME_IN_ARCHIVE..."""
import os
import sys
import tempfile
import zipfile

FIXED_DATE = (1980, 1, 1, 0, 0, 0)


def main(output, entries):
    descriptor, part = tempfile.mkstemp(prefix=os.path.basename(output) + ".", dir=os.path.dirname(output) or ".")
    try:
        with os.fdopen(descriptor, "wb") as file, zipfile.ZipFile(file, "w") as archive:
            for entry in entries:
                path, name = entry.split("=", 1)
                info = zipfile.ZipInfo(name, FIXED_DATE)
                info.compress_type = zipfile.ZIP_DEFLATED
                info.external_attr = 0o644 << 16
                info.create_system = 3  # Unix, whatever the build machine
                with open(path, "rb") as source:
                    archive.writestr(info, source.read(), compresslevel=9)
        os.chmod(part, 0o644)
        os.replace(part, output)
    except BaseException:
        os.remove(part)
        raise


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2:])
