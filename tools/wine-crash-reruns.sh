# shellcheck shell=bash
# Sourced by ./test: ctest, and once more the tests that Wine crashed after
# they had passed.
#
# A program's own crash ends it with its exception code, which ctest counts
# as a plain failure; SIGSEGV comes from Wine's Unix side. A test that had
# printed its verdict, passed, and was then killed so (seen: a unit test in
# a new prefix, as its process ended) runs once more, whatever else failed,
# and that run decides for it; any other failure still fails the run.
#
# ctest_with_reruns TEMPORARY LOG RERUN_LOG [CTEST_ARGUMENTS...]: runs
# `run_ctest LOG CTEST_ARGUMENTS...` (the caller's, which runs ctest with
# that output log), then, if need be, `run_ctest RERUN_LOG -R ...` for the
# crashed tests. TEMPORARY is ctest's Testing/Temporary folder; its list of
# failed tests (for --rerun-failed) is left naming the first run's failures
# less those the rerun passed, not the rerun's alone. Sets
# ctest_status (the run's exit status) and ctest_reruns (what the summary
# says of the rerun, empty without one).
ctest_with_reruns() {
    local temporary=$1 log=$2 rerun_log=$3 crashed=() name pattern='' others rerun_status=0 first_failed again=''
    shift 3
    ctest_status=0
    ctest_reruns=
    run_ctest "$log" "$@" || ctest_status=$?
    [ "$ctest_status" -ne 0 ] && [ -s "$temporary/LastTestsFailed.log" ] || return 0
    mapfile -t crashed < <(python3 "$(dirname "${BASH_SOURCE[0]}")/passed-then-crashed.py" "$log" "$temporary/LastTest.log")
    [ ${#crashed[@]} -gt 0 ] || return 0
    first_failed=$(<"$temporary/LastTestsFailed.log")
    others=$(($(wc -l <<<"$first_failed") - ${#crashed[@]}))
    for name in "${crashed[@]}"; do
        pattern+="${pattern:+|}$(printf '%s' "$name" | sed 's/[][\\.^$*+?(){}|]/\\&/g')"
    done
    echo "Passed, then killed by SIGSEGV (Wine's own crash as the process ended); once more: ${crashed[*]}"
    run_ctest "$rerun_log" -R "^($pattern)\$" || rerun_status=$?
    # ctest rewrites the list only when a test fails, with that run's alone.
    [ "$rerun_status" -eq 0 ] || again=$(<"$temporary/LastTestsFailed.log")
    awk -F: -v crashed="${crashed[*]}" '
        BEGIN { split(crashed, names, " "); for (i in names) rerun[names[i]] }
        NR == FNR { again[$2]; next }
        !($2 in rerun) || ($2 in again)' \
        <(printf '%s\n' "$again") <(printf '%s\n' "$first_failed") >"$temporary/LastTestsFailed.log"
    ctest_reruns="Run once more, having passed and then been killed by SIGSEGV inside Wine: ${crashed[*]}: "
    if [ "$rerun_status" -eq 0 ]; then ctest_reruns+="passed"; else ctest_reruns+="failed again"; fi
    if [ "$others" -gt 0 ]; then
        ctest_reruns+="; $others other test(s) failed"
    else
        ctest_status=$rerun_status
    fi
}
