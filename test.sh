#!/usr/bin/env bash
# Runs every test: builds first (incrementally), then the native tests, then the same
# tests under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")"

./build.sh

echo "== native tests"
ctest --test-dir build/native --output-on-failure
echo "== native tests under ASan and UBSan"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir build/sanitize --output-on-failure
