#!/usr/bin/env bash
# Installs, through apt-get, the Debian packages that the build and the tests need and
# that are not installed yet. Does nothing when all are present.
set -euo pipefail

packages=(
    cmake ninja-build g++ python3                       # native build and generators
    libgtest-dev libbenchmark-dev                       # tests and benchmarks
    libmpfr-dev                                         # the elementary functions against exact values
    clang libclang-rt-14-dev                            # libFuzzer
    g++-mingw-w64-i686-posix g++-mingw-w64-x86-64-posix binutils-mingw-w64  # Windows builds
    wine wine64 xvfb x11-apps imagemagick               # Windows tests, screenshots
    icoutils                                            # wrestool: resources of PE files
    osslsigncode openssl                                # Authenticode signing, its test's certificate
    pkg-config libcairo2-dev libpango1.0-dev            # reference paper, banner, icon
    fonts-dejavu-core fonts-dejavu-extra                # the paper's fonts, fixed files
    poppler-utils                                       # pdfinfo, pdftotext, pdftoppm
    python3-xlrd python3-olefile libreoffice-calc-nogui  # readers of the example workbook
    libreoffice-dev python3-uno                         # the Calc add-in: SDK, tests through UNO
    python3-dev pybind11-dev python3-pybind11 python3-numpy  # the Python module
    python3-build python3-venv python3-matplotlib       # its wheel, the wheel's test, its picture
    rocketcea                                           # NASA CEA, the reference the engine is checked against
)
# The shipped 32-bit files run under 32-bit Wine, emulated by qemu-i386
# (../shared/tools/run32/run32.sh, which builds its preload library with gcc -m32): the
# same packages that script would otherwise install itself, without recommends as it does.
emulated_wine_packages=(qemu-user-static wine32:i386 gcc-multilib)

missing() {
    local p
    for p in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
            echo "$p"
        fi
    done
}
mapfile -t missing_packages < <(missing "${packages[@]}")
mapfile -t missing_emulated < <(missing "${emulated_wine_packages[@]}")
[ ${#missing_packages[@]} -eq 0 ] && [ ${#missing_emulated[@]} -eq 0 ] && exit 0

echo "installing: ${missing_packages[*]} ${missing_emulated[*]}"
SUDO=
[ "$(id -u)" -eq 0 ] || SUDO=sudo
if ! dpkg --print-foreign-architectures | grep -qx i386; then
    $SUDO dpkg --add-architecture i386
fi
$SUDO apt-get update -qq
if [ ${#missing_packages[@]} -gt 0 ]; then
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing_packages[@]}"
fi
if [ ${#missing_emulated[@]} -gt 0 ]; then
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing_emulated[@]}"
fi
