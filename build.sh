#!/usr/bin/env bash
# Builds everything: the native tree (engine, tools, tests, benchmarks) and its twin with
# AddressSanitizer and UndefinedBehaviorSanitizer. Missing packages are installed first.
set -euo pipefail
cd "$(dirname "$0")"

tools/install_packages.sh

configure() {  # build directory, then extra CMake arguments
    local dir=$1
    shift
    if [ ! -f "$dir/build.ninja" ]; then
        cmake -S . -B "$dir" -G Ninja "$@"
    fi
}

configure build/native -DCMAKE_BUILD_TYPE=Release
cmake --build build/native

configure build/sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKELVARAN_SANITIZE=ON
cmake --build build/sanitize
