#!/usr/bin/env bash
# emulator-refuses.sh SOURCE TEST_PROGRAM WORK: the tests' emulator, run as
# ctest runs it outside ./test (listing a test program's tests, or running
# one), refuses when the session it needs is not there, names ./test, and
# lets Wine make nothing: no ~/.wine in a HOME of the test's own, no prefix.
set -euo pipefail
root=$1
program=$2
work=$3
emulator=$root/tests/support/desktop-wine.sh
rm -rf "$work" && mkdir -p "$work"

failures=0
# refused WHAT [VAR=VALUE...]: the emulator, listing the program's tests in
# an environment of only these variables, must refuse and leave HOME empty.
refused() {
    local what=$1 home=$work/home status=0 problem=
    shift
    rm -rf "$home" && mkdir -p "$home"
    env -i PATH="$PATH" HOME="$home" USER="${USER:-root}" "$@" \
        "$emulator" "$program" --gtest_list_tests >"$work/out" 2>"$work/err" </dev/null || status=$?
    [ "$status" -ne 0 ] || problem="it ran (exit 0)"
    grep -qF "./test" "$work/err" || problem="${problem:+$problem; }its message does not name ./test"
    if [ -n "$(ls -A "$home")" ]; then
        problem="${problem:+$problem; }it wrote into HOME: $(ls -A "$home" | tr '\n' ' ')"
        # A prefix Wine made here has a server of its own: ended.
        [ ! -d "$home/.wine" ] || WINEPREFIX=$home/.wine wineserver -k 2>/dev/null || true
    fi
    if [ -n "$problem" ]; then
        echo "FAILED: $what: $problem" >&2
        sed 's/^/  | /' "$work/err" >&2
        failures=$((failures + 1))
    else
        echo "ok: $what: $(head -n1 "$work/err")"
    fi
}

refused "no session at all"
refused "a prefix outside the tree" WINEPREFIX="$work/elsewhere/prefix"
[ ! -e "$work/elsewhere" ] || { echo "FAILED: a prefix was made outside the tree" >&2; failures=$((failures + 1)); }
not_made=$root/build/commands-no-prefix-$$
refused "a prefix in the tree that no session made" WINEPREFIX="$not_made"
[ ! -e "$not_made" ] || { rm -rf "$not_made"; echo "FAILED: a prefix was made in the tree" >&2; failures=$((failures + 1)); }
# A test that asks for a desktop (ctest hands out the desktops that ./test lists).
desktop=(CTEST_RESOURCE_GROUP_COUNT=1 CTEST_RESOURCE_GROUP_0=desktop "CTEST_RESOURCE_GROUP_0_DESKTOP=id:desktop_1,slots:1")
refused "a desktop test without a session" "${desktop[@]}"
refused "a desktop test whose desktop is not up" "${desktop[@]}" TEST_DESKTOP_DIR="$work/no-session"

[ "$failures" -eq 0 ] || { echo "$failures case(s) failed" >&2; exit 1; }
