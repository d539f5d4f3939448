#!/usr/bin/env bash
# Compiles the Calc add-in's IDL into its type library so that Kelvaran.rdb appears whole
# or not at all. unoidl-write fills its output in place: it writes the file with the
# header's root-map offset and size still zero, truncates it, and only then writes them,
# so a reader at that moment (a second build of the same tree packing the extension or
# generating the headers) takes an empty or headless library. It writes under a name of
# its own beside the output instead, which is renamed over the output when complete.
# usage: write_type_library.sh UNOIDL_WRITE OUTPUT.rdb REGISTRY... IDL
set -euo pipefail
unoidl_write=$1 output=$2
shift 2
part=$(mktemp "$output.XXXXXX")
trap 'rm -f "$part"' EXIT
"$unoidl_write" "$@" "$part"
chmod 644 "$part"
mv -f "$part" "$output"
