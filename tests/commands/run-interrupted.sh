#!/usr/bin/env bash
# run-interrupted.sh SOURCE PRESET BUILD WORK: a headless ./run interrupted
# at several steps of its demo, as Ctrl-C in a terminal does (SIGINT to its
# process group) and as kill does (SIGTERM to the command): it says so,
# exits 130 or 143 soon after, stops everything it started, reports no
# recording check and leaves no recording or screenshot.
source "$(dirname "$0")/headless-run.sh"

# The step to wait for | the signal | to whom
cases=(
    'chose "Słuchawki testowe"|INT|group'
    'Pauza -> status line|INT|group'
    'Odtwarzaj -> status line|TERM|command'
)
# A good demo of another test would stay (as it should): none to begin with.
rm -rf "$session_dir/demo"
for row in "${cases[@]}"; do
    IFS='|' read -r step signal target <<<"$row"
    echo "== interrupted with SIG$signal to the $target after '$step'"
    log=$work/run.log
    start_run "$log" wavolet
    wait_for_text "$log" "$step" 180
    if [ "$target" = group ]; then kill "-$signal" -- "-$run_pid"; else kill "-$signal" "$run_pid"; fi
    signalled=$SECONDS
    wait_run
    took=$((SECONDS - signalled))
    sed 's/^/  /' "$log"
    expected=$([ "$signal" = INT ] && echo 130 || echo 143)
    [ "$run_status" -eq "$expected" ] || fail "exit status $run_status, not $expected"
    grep -qF "./run: interrupted (SIG$signal)" "$log" || fail "it did not say that it was interrupted"
    grep -qF "./run: stopped; nothing it started is running" "$log" || fail "it did not say that it had stopped"
    ! grep -qE "Recording of|the recording|Written:" "$log" || fail "it reported on the recording of an interrupted demo"
    ! grep -qF "The demo session failed" "$log" || fail "it reported the interrupt as a failed demo"
    [ "$took" -le 30 ] || fail "it took $took s to stop"
    check_nothing_left
    for f in "$session_dir"/demo/wavolet*; do
        [ ! -e "$f" ] || fail "the interrupted demo left ${f#"$root"/}"
    done
    echo "  stopped in $took s; nothing left"
done
