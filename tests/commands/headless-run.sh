# shellcheck shell=bash
# Sourced by the tests of ./run: SOURCE PRESET BUILD WORK. Runs ./run
# headless in a session folder of its own (build/test-commands-run), apart
# from the user's ./run and from the ./test that runs these tests, and as a
# terminal runs a command: in a process group of its own (what Ctrl-C
# signals), with SIGINT and SIGTERM at their defaults (ctest hands its tests
# SIGINT ignored, which a shell cannot undo for itself).
set -euo pipefail
root=$1
preset=$2
build=$3
work=$4
session=test-commands-run
session_dir=$root/build/$session
rm -rf "$work" && mkdir -p "$work"

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# The test's own ./run is stopped with it (ctest's timeout, or ./test
# interrupted), whatever the test is doing: its whole process group, so that
# a step it waits for ends too. ./test stops ctest and its tests together:
# with ctest gone, a line to its pipe (bash's "Terminated") would end this
# script by SIGPIPE before it had stopped ./run.
run_pid=
run_waited=
run_log=
stop_run() {
    if [ -n "$run_pid" ]; then
        kill -TERM -- "-$run_pid" 2>/dev/null
        [ -n "$run_waited" ] || wait "$run_pid" 2>/dev/null
    fi
    return 0
}
trap stop_run EXIT
trap 'exit 143' TERM
trap '' PIPE

# A new prefix is slow for its first minute: ./run starts from a copy of the
# test session's prefix when there is one, sharing its unchanging files.
if [ -f "${WINEPREFIX:-}/system.reg" ]; then
    mkdir -p "$session_dir"
    "$root/tools/copy-prefix.sh" "$WINEPREFIX" "$session_dir/wine-prefix"
fi

# Of the test session's environment nothing reaches ./run: it is a user's
# headless ./run of the tree under test.
# A command, not a function: in the background a function would run in a
# subshell, whose PID is not ./run's.
run_command=(env "--default-signal=INT,TERM,PIPE" -u DISPLAY -u WINEPREFIX -u XDG_RUNTIME_DIR -u PULSE_SERVER
             -u TEST_DESKTOP_DIR -u TEST_DESKTOP_LIST -u TEST_WORK_DIR
             "RUN_SESSION=$session" "SESSION_PRESET=$preset" SESSION_BUILD="$(realpath --relative-to="$root" "$build")"
             "$root/run")

# start_run LOG PLAYER [VAR=VALUE...]: ./run PLAYER in the background with
# these settings, its output in LOG, in a process group of its own: run_pid
# is its PID and its group. setsid makes the group in the very process that
# goes on to be ./run (a shell without job control starts it in the shell's
# group, as no group's leader, so setsid needs no fork), and the shell keeps
# it as a plain background child: no job control switched on and off.
start_run() {
    local log=$1 player=$2
    shift 2
    setsid env "$@" "${run_command[@]}" "$player" >"$log" 2>&1 &
    run_pid=$!
    run_log=$log
    run_waited=
}

# wait_for_text FILE TEXT SECONDS: until FILE (the running ./run's log, or
# its session's lock) holds TEXT; ./run's log is shown if it does not come.
wait_for_text() {
    local deadline=$((SECONDS + $3)) file=${1#"$root"/}
    until grep -sqF -- "$2" "$1"; do
        kill -0 "$run_pid" 2>/dev/null || { cat "$run_log" >&2; fail "./run ended before $file held '$2'"; }
        [ "$SECONDS" -lt "$deadline" ] || { cat "$run_log" >&2; fail "$file did not hold '$2' within $3 s"; }
        sleep 0.1
    done
}

# wait_run SECONDS: until ./run has ended; run_status is its exit status.
# shellcheck disable=SC2034 # run_status is read by the scripts that source this one
wait_run() {
    local deadline=$((SECONDS + $1)) state
    # An ended child stays a zombie until it is waited for.
    while state=$(ps -o stat= -p "$run_pid") && [[ $state != Z* ]]; do
        [ "$SECONDS" -lt "$deadline" ] || fail "./run did not end within $1 s"
        sleep 0.1
    done
    run_status=0
    wait "$run_pid" || run_status=$?
    run_waited=1
}

# After ./run has ended: nothing of its session is left, neither in its
# process group nor anywhere else (every process of the session has the
# session folder in its environment: the display, the sound server, the
# recorder, Wine's server and programs), and its lock is free.
check_nothing_left() {
    local f left=()
    ! kill -0 -- "-$run_pid" 2>/dev/null || fail "processes of ./run's process group are still running"
    for f in /proc/[0-9]*/environ; do
        grep -qzF "$session_dir/" "$f" 2>/dev/null && left+=("$(tr '\0' ' ' <"${f%/environ}/cmdline" 2>/dev/null)")
    done
    [ ${#left[@]} -eq 0 ] || fail "left running: ${left[*]}"
    flock -n "$session_dir/lock" true || fail "the session's lock is still held"
    run_pid=
}
