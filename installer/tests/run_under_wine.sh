#!/usr/bin/env bash
# Runs one Windows program under Wine in a virtual X display of its own:
#   run_under_wine.sh [--emulated32 RUN32] WORK-FOLDER PROGRAM [ARGUMENT...]
# The Wine prefix lives in WORK-FOLDER and is made on first use, then reused: the scenarios
# reset the registry and files they depend on. Arguments that are absolute Linux paths are
# handed over as Windows paths on drive Z:.
# With --emulated32 the program is a 32-bit one and runs on a 32-bit Windows: 32-bit Wine,
# emulated by qemu-i386 through RUN32 (../shared/tools/run32/run32.sh), in a 32-bit prefix.
set -euo pipefail
# A step of this script that fails says so: its output may have gone to /dev/null.
trap 'echo "run_under_wine.sh: line $LINENO failed (status $?): $BASH_COMMAND" >&2' ERR
run32=
if [ "${1:-}" = --emulated32 ]; then
    run32=$2
    shift 2
fi
work=$1
shift
mkdir -p "$work/home"

export WINEPREFIX="$work/prefix"
export WINEDEBUG=-all
export HOME="$work/home"   # a new prefix links Desktop and the like to $HOME
# No desktop entries, and no offer to install Mono or Gecko into a new prefix; and the
# caller's own overrides, from KELVARAN_WINEDLLOVERRIDES. (Wine reads the overrides of every
# process from this variable as Wine started, not from the environment a Windows program
# hands to the programs it starts.)
export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=;mshtml=${KELVARAN_WINEDLLOVERRIDES:+;$KELVARAN_WINEDLLOVERRIDES}"
export XDG_RUNTIME_DIR="$work/home"
if [ -n "$run32" ]; then
    # The emulation's preload library is built here, apart from other users of run32.
    export RUN32_BASE="$work/run32"
    wine=$run32
else
    wine=/usr/lib/wine/wine64
    [ -x "$wine" ] || wine=$(command -v wine64 || command -v wine)
fi
wineserver=/usr/lib/wine/wineserver
[ -x "$wineserver" ] || wineserver=$(command -v wineserver)

# As root Wine would open read-only files for writing; without these capabilities it
# behaves as for an ordinary user.
as_user=()
if [ "$(id -u)" -eq 0 ]; then
    as_user=(setpriv --inh-caps=-dac_override,-dac_read_search --bounding-set=-dac_override,-dac_read_search)
fi

# One Wine run at a time in this prefix.
exec 9>"$work/lock"
flock 9

# Xvfb picks a free display number itself and writes it to the file.
rm -f "$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
cleanup() {
    "${as_user[@]}" "$wineserver" -k >/dev/null 2>&1 || true
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT
display=
for _ in $(seq 200); do
    display=$(cat "$work/display" 2>/dev/null || true)
    [ -n "$display" ] && break
    sleep 0.05
done
[ -n "$display" ] || { echo "Xvfb did not start: $(cat "$work/xvfb.log")" >&2; exit 1; }
export DISPLAY=":$display"

made=
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    made=yes
    rm -rf "$WINEPREFIX"
fi
if [ -n "$run32" ]; then
    # Registers qemu-i386 for 32-bit programs (as root, once after the machine starts),
    # builds the preload library, and makes the prefix when there is none.
    "$run32" --setup-only 2>&1 | sed 's/^/  /' >&2
elif [ -n "$made" ]; then
    "${as_user[@]}" "$wine" wineboot -i >/dev/null 2>&1
fi
if [ -n "$made" ]; then
    # Without a window manager, closing a window would wait for one.
    "${as_user[@]}" "$wine" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
fi

arguments=()
for argument in "$@"; do
    if [[ "$argument" == /* ]]; then
        argument="Z:${argument//\//\\}"
    fi
    arguments+=("$argument")
done
status=0
"${as_user[@]}" "$wine" "${arguments[@]}" || status=$?
[ $status -eq 0 ] || echo "run_under_wine.sh: $(basename "$1") ended with status $status" >&2
exit $status
