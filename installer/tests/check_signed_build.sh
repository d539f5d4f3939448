#!/usr/bin/env bash
# A signed build, as build.sh makes one when given a certificate, with a throwaway
# code-signing certificate made here by openssl:
#   check_signed_build.sh SOURCE_DIR WORK_FOLDER DIST_DIR TOOLCHAIN32 TOOLCHAIN64 OBJDUMP32
# Builds both add-ins and both installers signed in scratch trees under WORK_FOLDER/a (the
# carried files other than the add-ins copied from DIST_DIR), checks every signature with
# osslsigncode verify, the add-ins the installer carries among them, and the make-up of the
# signed installer; then builds the shipped files a second time at another path, signed at
# the same SOURCE_DATE_EPOCH, for the same bytes. The signed files stay in WORK_FOLDER/a/dist
# (the 64-bit twin in WORK_FOLDER/a/win64/installer) for the tests that run them.
set -euo pipefail
source_dir=$1 work=$2 dist=$3 toolchain32=$4 toolchain64=$5 objdump32=$6
rm -rf "$work"
mkdir -p "$work/keys"
cd "$work"

# A certificate authority and a publisher's certificate for code signing, RSA keys (whose
# signatures are deterministic), the publisher's key and chain in a PKCS#12 file.
export KELVARAN_SIGNING_PASSWORD="throwaway password"
openssl req -x509 -newkey rsa:2048 -nodes -keyout keys/ca.key -out keys/ca.pem -days 7 \
    -subj "/CN=Kelvaran throwaway test authority" \
    -addext "basicConstraints=critical,CA:TRUE" -addext "keyUsage=critical,keyCertSign" 2> keys/openssl.log
openssl req -newkey rsa:2048 -nodes -keyout keys/publisher.key -out keys/publisher.csr \
    -subj "/CN=Kelvaran throwaway test publisher" 2>> keys/openssl.log
printf 'basicConstraints=CA:FALSE\nkeyUsage=critical,digitalSignature\nextendedKeyUsage=codeSigning\n' > keys/publisher.ext
openssl x509 -req -in keys/publisher.csr -CA keys/ca.pem -CAkey keys/ca.key -set_serial 1 -days 7 \
    -extfile keys/publisher.ext -out keys/publisher.pem 2>> keys/openssl.log
openssl pkcs12 -export -inkey keys/publisher.key -in keys/publisher.pem -certfile keys/ca.pem \
    -passout env:KELVARAN_SIGNING_PASSWORD -out keys/publisher.p12

SOURCE_DATE_EPOCH=$("$source_dir/tools/source_date_epoch.sh")
export SOURCE_DATE_EPOCH

# build FOLDER TREE TOOLCHAIN TARGET...: the scratch tree FOLDER/TREE, whose files land in
# FOLDER/dist.
build() {
    local folder=$1 tree=$1/$2 toolchain=$3
    shift 3
    cmake -S "$source_dir" -B "$tree" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DKELVARAN_DIST_DIR="$folder/dist" -DKELVARAN_SIGNING_CERTIFICATE="$work/keys/publisher.p12" \
        >> "$folder/build.log"
    cmake --build "$tree" --target "$@" >> "$folder/build.log"
}

# build_all FOLDER: both add-ins first, then the installers that carry them.
build_all() {
    local folder=$1
    mkdir -p "$folder/dist"
    for carried in Kelvaran_Refpaper.pdf example_spreadsheet.xls kelvaran_banner.bmp kelvaran.ico; do
        cp "$dist/$carried" "$folder/dist/"
    done
    build "$folder" win64 "$toolchain64" addin
    build "$folder" win32 "$toolchain32" addin
    build "$folder" win64 "$toolchain64" KelvaranSetup64
    build "$folder" win32 "$toolchain32" KelvaranSetup
}
build_all "$work/a"
signed=(a/dist/Kelvaran32.xll a/dist/Kelvaran64.xll a/dist/KelvaranSetup.exe a/win64/installer/KelvaranSetup64.exe)

failures=0
fail() {
    echo "FAIL $*"
    failures=$((failures + 1))
}

# The add-ins as the installer carries them, signed before they were packed.
for payload in ADDIN32 ADDIN64; do
    wrestool -x --raw --type=10 --name=$payload a/dist/KelvaranSetup.exe > "a/$payload.carried"
    signed+=("a/$payload.carried")
done

# Every signature, by the publisher's certificate under the throwaway authority, made at
# SOURCE_DATE_EPOCH.
signing_time=$(TZ=UTC LC_ALL=C date -d "@$SOURCE_DATE_EPOCH" '+%b %e %H:%M:%S %Y')
for file in "${signed[@]}"; do
    if ! osslsigncode verify -CAfile keys/ca.pem -in "$file" > "$file.verify" 2>&1; then
        fail "$file: osslsigncode verify: $(grep -m3 -i -E 'fail|error' "$file.verify" | tr '\n' ' ')"
    elif ! grep -q "Kelvaran throwaway test publisher" "$file.verify"; then
        fail "$file: not signed by the throwaway publisher"
    elif ! grep -q "Signing time: $signing_time" "$file.verify"; then
        fail "$file: signing time $(grep -m1 'Signing time' "$file.verify"), expected $signing_time GMT"
    fi
done

# The signed installer's make-up, its carried files byte for byte the signed add-ins.
"$source_dir/installer/tests/check_shipped_installer.py" a/dist/KelvaranSetup.exe a/dist "$objdump32" > a/make-up.log ||
    fail "the signed installer's make-up: $(grep FAIL a/make-up.log | tr '\n' ' ')"

# A second signed build at another path, later, at the same SOURCE_DATE_EPOCH.
build_all "$work/b"
for file in Kelvaran32.xll Kelvaran64.xll KelvaranSetup.exe; do
    cmp -s "a/dist/$file" "b/dist/$file" || fail "$file: a second signed build gives other bytes"
done

if [ $failures -eq 0 ]; then
    echo "${#signed[@]} signatures verified; Kelvaran32.xll, Kelvaran64.xll and KelvaranSetup.exe the same bytes from a second signed build"
fi
echo "$((failures == 0 ? 1 : 0)) passed, $((failures == 0 ? 0 : 1)) failed"
exit $((failures == 0 ? 0 : 1))
