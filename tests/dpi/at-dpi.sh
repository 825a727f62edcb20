#!/usr/bin/env bash
# Runs a Windows program on the desktop ctest gave the test, in a copy of that
# desktop's Wine prefix whose screen has the given pixels per inch. Later
# tests on the desktop use its prefix, so it is never changed: the copy gets
# the value and a wineserver of its own, which reads it when it starts.
#   at-dpi.sh <ppi> <program.exe> [arguments...]
set -euo pipefail
source "$(dirname "$0")/../support/desktop-env.sh"
ppi=$1
shift
copy=$TEST_WORK_DIR/dpi-$ppi
rm -rf "$copy"
mkdir -p "$copy"
tools=$(dirname "$0")/../../tools
"$tools/copy-prefix.sh" "$WINEPREFIX" "$copy/prefix"
export WINEPREFIX=$copy/prefix
cleanup() {
    # The copy's own server ends by itself once its last program has.
    "$tools/end-wineserver.sh" "$WINEPREFIX"
    rm -rf "$copy"
}
trap cleanup EXIT

wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$ppi" /f >/dev/null
# The value is read when a server starts: let this one end first.
wineserver -w
EXPECTED_PPI=$ppi wine "$@"
