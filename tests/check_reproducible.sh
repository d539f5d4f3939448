#!/usr/bin/env bash
# Builds the add-in a second time, in a fresh tree at another path, and compares the
# bytes with the file the main build made. TARGET (default addin) names what to build;
# an empty TOOLCHAIN_FILE builds natively. For an archive (.oxt), a difference names the
# members that differ. A tree that signs (KELVARAN_SIGNING_CERTIFICATE, as build.sh passes
# it) is built again signed, with the password from KELVARAN_SIGNING_PASSWORD.
# Usage: check_reproducible.sh SOURCE_DIR TOOLCHAIN_FILE BUILT_FILE [TARGET]
set -euo pipefail
source_dir=$1 toolchain=$2 built=$3 target=${4:-addin}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
SOURCE_DATE_EPOCH=$("$source_dir/tools/source_date_epoch.sh")
export SOURCE_DATE_EPOCH
cmake -S "$source_dir" -B "$scratch/tree" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DKELVARAN_DIST_DIR="$scratch/dist" \
    -DKELVARAN_SIGNING_CERTIFICATE="${KELVARAN_SIGNING_CERTIFICATE:-}" > "$scratch/configure.log"
cmake --build "$scratch/tree" --target "$target" > "$scratch/build.log"
second="$scratch/dist/$(basename "$built")"
if cmp "$built" "$second"; then
    echo "$(basename "$built"): the same $(stat -c %s "$built") bytes from a second build"
else
    /usr/bin/python3 "$source_dir/tests/archive_differences.py" "$built" "$second"
    exit 1
fi
