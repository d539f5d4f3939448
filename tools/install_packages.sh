#!/usr/bin/env bash
# Installs, through apt-get, the Debian packages that the build and the tests need and
# that are not installed yet. Does nothing when all are present.
set -euo pipefail

packages=(
    cmake ninja-build g++ python3     # native build and generators
    libgtest-dev libbenchmark-dev     # tests and benchmarks
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "installing: ${missing[*]}"
SUDO=
[ "$(id -u)" -eq 0 ] || SUDO=sudo
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
