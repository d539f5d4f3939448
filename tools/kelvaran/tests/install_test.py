#!/usr/bin/env python3
"""Installs the kelvaran command as the README says, into a temporary prefix, and runs it
from there, elsewhere than in the project.

    install_test.py CMAKE BUILD_TREE README

The README's step `cmake --install build/native --prefix PREFIX` runs on this build tree
with a fresh folder as PREFIX. It must install PREFIX/bin/kelvaran and nothing else that
the README does not name, and the installed command, found on the PATH from another
folder, must answer with no file of the build tree."""
import os
import re
import shutil
import subprocess
import sys
import tempfile

STEP = re.compile(r"^\s*cmake --install build/native --prefix (\S+)\s*$", re.M)


def installed_files(prefix):
    return sorted(os.path.relpath(os.path.join(folder, name), prefix)
                  for folder, _, names in os.walk(prefix) for name in names)


def main(cmake, build, readme):
    failures = []
    with open(readme, encoding="utf-8") as f:
        if not STEP.search(f.read()):
            print("FAIL README.md shows no step `cmake --install build/native --prefix PREFIX`")
            return 1
    prefix = tempfile.mkdtemp(prefix="kelvaran-install-")
    elsewhere = tempfile.mkdtemp(prefix="kelvaran-elsewhere-")
    try:
        done = subprocess.run([cmake, "--install", build, "--prefix", prefix], capture_output=True, text=True)
        if done.returncode != 0:
            print("FAIL cmake --install: %s" % (done.stdout + done.stderr))
            return 1
        files = installed_files(prefix)
        if files != ["bin/kelvaran"]:
            failures.append("installed %s, not bin/kelvaran alone: what the install puts on a user's machine "
                            "belongs in README.md's set-up" % ", ".join(files))

        environment = {"PATH": os.path.join(prefix, "bin") + ":/usr/bin:/bin", "LC_ALL": "C.UTF-8"}
        for command, expected, status in [
            (["kelvaran", "Enthalpy", "H2O", "1000"], "-11979.908972124556\n", 0),
            (["kelvaran", "Weight", "Unobtainium"], "[Unobtainium] not found\n", 1),
        ]:
            done = subprocess.run(command, cwd=elsewhere, env=environment, capture_output=True, text=True)
            if (done.stdout, done.returncode) != (expected, status):
                failures.append("%s printed %r with status %d, not %r with %d"
                                % (" ".join(command), done.stdout + done.stderr, done.returncode, expected, status))
        dynamic = subprocess.run(["readelf", "-d", os.path.join(prefix, "bin", "kelvaran")], capture_output=True,
                                 text=True).stdout
        if "RPATH" in dynamic or "RUNPATH" in dynamic or os.path.abspath(build) in dynamic:
            failures.append("the installed command still looks for libraries in the build tree:\n" + dynamic)
    finally:
        shutil.rmtree(prefix)
        shutil.rmtree(elsewhere)
    for failure in failures:
        print("FAIL " + failure)
    print("%d passed, %d failed" % (0 if failures else 1, 1 if failures else 0))
    return 1 if failures else 0


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    sys.exit(main(*sys.argv[1:]))
