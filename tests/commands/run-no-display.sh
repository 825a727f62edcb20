#!/usr/bin/env bash
# run-no-display.sh SOURCE WORK: ./run with a DISPLAY that no X server
# answers names that display and exits 1 at once, before it builds or starts
# anything, whichever way the player's name is written.
set -euo pipefail
root=$1
work=$2
rm -rf "$work" && mkdir -p "$work"
session=commands-no-display-$$
trap 'rm -rf "$root/build/$session"' EXIT

# A display number that no server holds: no socket, no lock file.
n=99
while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done

failures=0
for name in kestrum Kestrum WAVOLET; do
    status=0 began=$SECONDS problem=
    env DISPLAY=":$n" RUN_SESSION="$session" "$root/run" "$name" >"$work/out" 2>"$work/err" </dev/null || status=$?
    took=$((SECONDS - began))
    [ "$status" -eq 1 ] || problem="exit status $status, not 1"
    grep -qF ":$n" "$work/err" || problem="${problem:+$problem; }its message does not name the display :$n"
    grep -qF "./run ${name,,}" "$work/err" || problem="${problem:+$problem; }it does not say how to run the demo instead"
    ! grep -qE "Building|Starting" "$work/out" || problem="${problem:+$problem; }it went on to build or start the player"
    [ "$took" -le 20 ] || problem="${problem:+$problem; }it took $took s"
    if [ -n "$problem" ]; then
        echo "FAILED: DISPLAY=:$n ./run $name: $problem" >&2
        sed 's/^/  | /' "$work/out" "$work/err" >&2
        failures=$((failures + 1))
    else
        echo "ok: DISPLAY=:$n ./run $name -> $status: $(head -n1 "$work/err")"
    fi
done
[ "$failures" -eq 0 ] || { echo "$failures case(s) failed" >&2; exit 1; }
