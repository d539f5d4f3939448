#!/usr/bin/env bash
# Runs the Windows host program on a real .xll and compares the transcript of its worksheet
# calls with the native build's, line by line:
#   answers_like_native.sh NATIVE-TRANSCRIPT-PROGRAM FOLDER RUNNER... HOST XLL
# RUNNER... is the command that runs a Windows program; the host gets, after the add-in, the
# file FOLDER/windows.txt on drive Z: for its transcript.
set -euo pipefail
native=$1
folder=$2
shift 2
[ -x "$native" ] || { echo "no $native: the native tree is built first (./build.sh)"; exit 1; }
mkdir -p "$folder"
rm -f "$folder/native.txt" "$folder/windows.txt"
"$native" "$folder/native.txt"

status=0
"$@" "Z:$folder/windows.txt" || status=$?
[ -f "$folder/windows.txt" ] || { echo "the host wrote no transcript (exit code $status)"; exit 1; }
calls=$(wc -l < "$folder/native.txt")
if ! cmp -s "$folder/native.txt" "$folder/windows.txt"; then
    differing=$(diff "$folder/native.txt" "$folder/windows.txt" | grep -c '^>' || true)
    echo "$differing of $calls calls answered otherwise than natively (- native, + Windows):"
    diff -u "$folder/native.txt" "$folder/windows.txt" | sed -n '3,$p' | grep '^[-+]' | head -40 | cut -c1-300
    exit 1
fi
echo "$calls calls answered as natively, bit for bit"
exit $status
