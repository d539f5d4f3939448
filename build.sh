#!/usr/bin/env bash
# Builds everything into dist/: the native tree (engine, add-in code against a substitute
# host, tools, tests, benchmarks), its twin under AddressSanitizer and
# UndefinedBehaviorSanitizer, the fuzz targets, and both Windows cross builds. Missing
# packages are installed first.
set -euo pipefail
cd "$(dirname "$0")"

tools/install_packages.sh

# Reproducible artefacts: the build date and time compiled into the add-in come from the
# last commit, not from the clock.
SOURCE_DATE_EPOCH=$(tools/source_date_epoch.sh)
export SOURCE_DATE_EPOCH

# Authenticode signing of both add-ins and the installer, when given a PKCS#12 certificate
# in KELVARAN_SIGNING_CERTIFICATE and its password in KELVARAN_SIGNING_PASSWORD (read while
# building, never stored in a tree); unsigned without.
signing_certificate=
if [ -n "${KELVARAN_SIGNING_CERTIFICATE:-}" ]; then
    signing_certificate=$(realpath -e "$KELVARAN_SIGNING_CERTIFICATE")
    if [ -z "${KELVARAN_SIGNING_PASSWORD+set}" ]; then
        echo "build.sh: KELVARAN_SIGNING_CERTIFICATE is set, KELVARAN_SIGNING_PASSWORD is not" >&2
        exit 1
    fi
fi

configure() {  # build directory, then extra CMake arguments
    local dir=$1
    shift
    cmake -S . -B "$dir" -G Ninja "$@" > /dev/null
}

configure build/native -DCMAKE_BUILD_TYPE=Release
configure build/win64 -DCMAKE_BUILD_TYPE=Release -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-x86_64-w64-mingw32.cmake \
    -DKELVARAN_SIGNING_CERTIFICATE="$signing_certificate"
configure build/win32 -DCMAKE_BUILD_TYPE=Release -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-i686-w64-mingw32.cmake \
    -DKELVARAN_SIGNING_CERTIFICATE="$signing_certificate"
configure build/sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKELVARAN_SANITIZE=ON
configure build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKELVARAN_FUZZ=ON \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++

# The native tools make the workbook, the paper and the images; both add-in builds come
# next; the installers embed all of them, so they are built last.
cmake --build build/native
for tree in win64 win32; do
    cmake --build build/$tree --target addin
done
cmake --build build/win64
cmake --build build/win32
cmake --build build/sanitize
cmake --build build/fuzz
