#!/usr/bin/env bash
# Runs every test: builds first (incrementally), then the tests of every build tree.
# Arguments go to every ctest: ./test.sh -LE wine32 leaves out the emulated 32-bit tests.
set -euo pipefail
cd "$(dirname "$0")"

./build.sh

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

for tree in native sanitize win64 win32 fuzz; do
    echo "== tests of build/$tree"
    ctest --test-dir build/$tree --output-on-failure --no-tests=ignore "$@"
done
