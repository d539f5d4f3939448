#!/usr/bin/env bash
# Signs a Windows program or library in place with Authenticode, with Debian's osslsigncode:
#   sign_file.sh PKCS12-FILE FILE
# The certificate's password comes from KELVARAN_SIGNING_PASSWORD (never on a command line).
# The signing time is SOURCE_DATE_EPOCH, not the clock, and the key is to be an RSA key
# (whose signatures are deterministic), so that a signed build at one SOURCE_DATE_EPOCH
# gives the same bytes every time. No time stamp from a time-stamping service: that would
# need the network and differ at every build.
set -euo pipefail
certificate=$1 file=$2
if [ -z "${KELVARAN_SIGNING_PASSWORD+set}" ]; then
    echo "sign_file.sh: set KELVARAN_SIGNING_PASSWORD to the password of $certificate" >&2
    exit 1
fi
signing_time=$("$(dirname "$0")/source_date_epoch.sh")
signed="$file.signed"
rm -f "$signed"
if ! osslsigncode sign -pkcs12 "$certificate" -readpass <(printf '%s' "$KELVARAN_SIGNING_PASSWORD") \
        -h sha256 -n "Kelvaran Properties" -time "$signing_time" -in "$file" -out "$signed" > "$signed.log" 2>&1; then
    cat "$signed.log" >&2
    rm -f "$signed" "$signed.log"
    exit 1
fi
rm -f "$signed.log"
mv "$signed" "$file"
