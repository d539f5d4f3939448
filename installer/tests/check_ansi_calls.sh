#!/usr/bin/env bash
# The installer's own code calls the ANSI forms of the Windows API: no function that its
# objects import ends in a capital W. (The compiler's runtime, linked in later, takes a few
# wide calls of its own; those are not the installer's.)
#   check_ansi_calls.sh NM OBJECT-OR-ARCHIVE...
set -euo pipefail
nm=$1
shift
# CMake hands a target's object files over as one argument, separated by semicolons.
IFS=';' read -r -a files <<< "$(IFS=';'; echo "$*")"
imports=$("$nm" -u "${files[@]}" | sed -n 's/^ *U __imp__\{1,2\}\([A-Za-z0-9_]*\)\(@[0-9]*\)\{0,1\}$/\1/p' | sort -u)
if [ -z "$imports" ]; then
    echo "FAIL no imported Windows functions found in ${files[*]}"
    exit 1
fi
wide=$(grep 'W$' <<< "$imports" || true)
if [ -n "$wide" ]; then
    echo "FAIL wide-character calls: $(echo $wide)"
    exit 1
fi
echo "$(wc -l <<< "$imports") imported functions, none of them wide"
