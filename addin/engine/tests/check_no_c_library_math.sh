#!/usr/bin/env bash
# The engine computes every logarithm and exponential with its own NaturalLog and
# Exponential (addin/engine/elementary_functions.h): no object of its archive leaves a
# logarithm, exponential or power of the C library undefined, in any spelling the
# compilers give it (log, _log, __imp_log, logf, __log_finite, expm1, pow10l, ...); and no
# instruction in it is a fused multiply-add, which would round once where the source
# rounds twice.
#   check_no_c_library_math.sh NM OBJDUMP ARCHIVE
set -euo pipefail
nm=$1
objdump=$2
archive=$3
[ -f "$archive" ] || { echo "FAIL no archive $archive"; exit 1; }

undefined=$("$nm" -u "$archive" | awk 'NF > 0 && $1 == "U" { print $2 }' | sort -u)
math_name='^(__imp_)?_*(log|log1p|log2|log10|logb|exp|exp2|exp10|expm1|pow|pow10)(f|l|f128)?(_finite)?$'
calls=$(grep -E "$math_name" <<< "$undefined" || true)
if [ -n "$calls" ]; then
    echo "FAIL the engine calls the C library: $(echo $calls)"
    "$nm" -A -u "$archive" | grep -E " U ($(echo $calls | tr ' ' '|'))\$" || true
    exit 1
fi
fused=$("$objdump" -d "$archive" | grep -c -E '\s(v?fn?m(add|sub)[0-9]*[sp][sd])\s' || true)
if [ "$fused" -ne 0 ]; then
    echo "FAIL $fused fused multiply-add instructions in the engine"
    exit 1
fi
echo "$(wc -l <<< "$undefined") undefined symbols in the engine, none of them the C library's log, exp or pow; no fused multiply-add"
