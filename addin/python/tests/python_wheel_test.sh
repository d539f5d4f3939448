#!/usr/bin/env bash
# The wheel as a user makes it, offline with Debian's build tools, installed into a fresh
# virtual environment that sees Debian's numpy, and imported there from elsewhere.
# usage: python_wheel_test.sh SOURCE_DIR WORK_DIR
set -euo pipefail
source_dir=$(cd "$1" && pwd)
work=$2
rm -rf "$work"
mkdir -p "$work"

# A copy of the package folder, so that the build leaves nothing in the source tree.
cp -r "$source_dir/addin/python" "$work/src"
rm -rf "$work/src/build" "$work/src/"*.egg-info
KELVARAN_SOURCE_DIR=$source_dir /usr/bin/python3 -m build --no-isolation --wheel --outdir "$work/wheel" "$work/src" \
    > "$work/build.log" 2>&1 || { tail -30 "$work/build.log"; exit 1; }

/usr/bin/python3 -m venv --system-site-packages "$work/venv"
# The README makes its environment as venv/ in the checkout: git must not see it.
if git -C "$source_dir" rev-parse --git-dir > /dev/null 2>&1; then
    git -C "$source_dir" check-ignore -q venv/bin/python || { echo "venv/ is not ignored by git"; exit 1; }
fi
"$work/venv/bin/pip" install --quiet --no-index --no-deps "$work"/wheel/kelvaran-*.whl

cd "$work"
"$work/venv/bin/python" - <<'PYTHON'
import numpy as np
import kelvaran

assert kelvaran.__file__.startswith(__import__("sys").prefix), kelvaran.__file__
assert kelvaran.__version__ == __import__("importlib.metadata").metadata.version("kelvaran"), kelvaran.__version__
assert kelvaran.enthalpy("H2O", 1000) == -11979.908972124556
assert kelvaran.molecular_weight("CO") == 28.0101
assert kelvaran.mixture_entropy(["Methane", "Ethane"], [0.9, 0.1], np.array([1000.0]))[0] == 14.867611146205896
try:
    kelvaran.molecular_weight("Unobtainium")
    raise SystemExit("no exception")
except kelvaran.NotFound as e:
    assert e.text == "[Unobtainium] not found"
print("the wheel installs and imports:", kelvaran.__file__)
PYTHON
