#!/usr/bin/env bash
# Pictures of the running installer for docs/: after start-up and after Install, taken by
# the test driver from the 64-bit twin under Wine. Run after ./build.sh, so that the
# installer carries the real banner.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=$PWD/build/win64/installer
pictures=$(mktemp -d)
trap 'rm -rf "$pictures"' EXIT
installer/tests/run_under_wine.sh "$build/tests/wine" "$build/tests/installer_driver.exe" install \
    "$build/KelvaranSetup64.exe" "$build/tests/fatal_error_probe.exe" "$PWD/dist" \
    "$build/tests/excel_stand_in32.exe" "$build/tests/excel_stand_in64.exe" "$pictures"
mkdir -p docs
for picture in installer_after_detection installer_after_install; do
    convert "$pictures/$picture.bmp" "docs/$picture.png"
done
