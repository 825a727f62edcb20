#!/usr/bin/env bash
# run-interrupted.sh SOURCE PRESET BUILD WORK: a headless ./run interrupted
# at several steps of its demo, as Ctrl-C in a terminal does (SIGINT to its
# process group) and as kill does (SIGTERM to the command): it says so,
# exits 130 or 143 soon after, stops everything it started, reports no
# recording check, leaves none of its own files and the last good demo's
# byte for byte.
# shellcheck source=tests/commands/headless-run.sh
source "$(dirname "$0")/headless-run.sh"

# The demo holds after the step (see tools/demo), so the signal comes while
# it is certainly there.
# The step | the signal | to whom
cases=(
    'chose|INT|group'
    'Pauza|INT|group'
    'Odtwarzaj|TERM|command'
)
# The last good demo's files, as an interrupted one must leave them.
last_demo=$session_dir/demo
mkdir -p "$last_demo"
for f in wavolet-loaded.png wavolet-playing.png wavolet.wav; do
    echo "the last good demo's $f" >"$last_demo/$f"
done
last_sums=$(cd "$last_demo" && sha256sum -- *)
case_number=0
for row in "${cases[@]}"; do
    IFS='|' read -r step signal target <<<"$row"
    echo "== interrupted with SIG$signal to the $target after '$step'"
    case_number=$((case_number + 1))
    log=$work/run-$case_number.log
    start_run "$log" wavolet DEMO_HOLD_AFTER="$step"
    wait_for_text "$log" "holding after $step" 180
    if [ "$target" = group ]; then kill "-$signal" -- "-$run_pid"; else kill "-$signal" "$run_pid"; fi
    signalled=$SECONDS
    wait_run 60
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
    sums=$(cd "$last_demo" && sha256sum -- * 2>/dev/null) || true
    [ "$sums" = "$last_sums" ] || fail "the last good demo's files are not as they were: $sums"
    [ ! -e "$session_dir/demo-unfinished" ] || fail "the interrupted demo left ${session_dir#"$root"/}/demo-unfinished"
    echo "  stopped in $took s; nothing left"
done
