#!/usr/bin/env bash
# Builds the installer a second time, in a fresh tree at another path that carries copies of
# the same files, and compares the bytes with the file the main build made.
# A tree that signs (KELVARAN_SIGNING_CERTIFICATE, as build.sh passes it) is built again
# signed, with the password from KELVARAN_SIGNING_PASSWORD.
# Usage: check_reproducible.sh SOURCE_DIR TOOLCHAIN_FILE BUILT_INSTALLER DIST_DIR
set -euo pipefail
source_dir=$1 toolchain=$2 built=$3 dist=$4
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/dist"
for carried in Kelvaran32.xll Kelvaran64.xll Kelvaran_Refpaper.pdf example_spreadsheet.xls \
               kelvaran_banner.bmp kelvaran.ico; do
    cp "$dist/$carried" "$scratch/dist/"
done
SOURCE_DATE_EPOCH=$("$source_dir/tools/source_date_epoch.sh")
export SOURCE_DATE_EPOCH
cmake -S "$source_dir" -B "$scratch/tree" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DKELVARAN_DIST_DIR="$scratch/dist" \
    -DKELVARAN_SIGNING_CERTIFICATE="${KELVARAN_SIGNING_CERTIFICATE:-}" > "$scratch/configure.log"
cmake --build "$scratch/tree" --target "$(basename "$built" .exe)" > "$scratch/build.log"
second="$scratch/dist/$(basename "$built")"
if cmp "$built" "$second"; then
    echo "$(basename "$built"): the same $(stat -c %s "$built") bytes from a second build"
else
    exit 1
fi
