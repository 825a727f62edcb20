#!/usr/bin/env bash
# run-twice.sh SOURCE PRESET BUILD WORK: a second headless ./run started in
# the session that a first one holds is refused at once, with the PID and
# the command of the first, and the first plays its demo to a matching
# recording as if alone.
# shellcheck source=tests/commands/headless-run.sh
source "$(dirname "$0")/headless-run.sh"

first_log=$work/first.log
start_run "$first_log" wavolet
first=$run_pid
# The first holds the session once its lock names it.
wait_for_text "$session_dir/lock" "PID $first " 60

began=$SECONDS
second_status=0
"${run_command[@]}" kestrum >"$work/second.log" 2>&1 || second_status=$?
took=$((SECONDS - began))
echo "== the second ./run (exit $second_status, $took s):"
sed 's/^/  /' "$work/second.log"
[ "$second_status" -eq 75 ] || fail "the second ./run exited with $second_status, not 75"
grep -qF "is in use by PID $first (./run wavolet" "$work/second.log" ||
    fail "the second ./run did not name the first one's PID and command"
[ "$took" -le 10 ] || fail "the second ./run took $took s to refuse"
! grep -qF "Building" "$work/second.log" || fail "the second ./run began to build"

wait_run 300
echo "== the first ./run (exit $run_status):"
sed 's/^/  /' "$first_log"
[ "$run_status" -eq 0 ] || fail "the first ./run failed beside the refused one"
grep -qF "the recording holds the file's own frames" "$first_log" || fail "the first ./run's recording did not match"
check_nothing_left
