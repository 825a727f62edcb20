#!/usr/bin/env bash
# wine-crash-reruns.sh SOURCE WORK: ./test's ctest run with stand-in tests.
# A test that printed gtest's "[       OK ]" and was then killed by SIGSEGV
# runs once more, whatever else failed, and that run decides for it; other
# failures still fail the run, the summary names what ran again, and
# --rerun-failed afterwards runs every test still failing, no other.
set -euo pipefail
root=$1
work=$2
rm -rf "$work" && mkdir -p "$work/runs"

# stand-in BEHAVIOUR NAME: a test's process as ctest sees it. "ok-then-crash"
# passes and is then killed by SIGSEGV on its first run only, "always" on
# every run; the others fail on their own terms.
cat >"$work/stand-in.sh" <<'STANDIN'
behaviour=$1 runs=$2/$3
echo run >>"$runs"
echo "[ RUN      ] Case.One"
case $behaviour in
    passes) echo "[       OK ] Case.One (1 ms)" ;;
    fails) echo "[  FAILED  ] Case.One (1 ms)"; exit 1 ;;
    crash-before-verdict) kill -SEGV $$ ;;
    ok-then-crash) echo "[       OK ] Case.One (1 ms)"; [ "$(wc -l <"$runs")" -gt 1 ] || kill -SEGV $$ ;;
    ok-then-crash-always) echo "[       OK ] Case.One (1 ms)"; kill -SEGV $$ ;;
    ok-failed-then-crash) echo "[       OK ] Case.One (1 ms)"; echo "[  FAILED  ] Case.Two (1 ms)"; kill -SEGV $$ ;;
esac
STANDIN
{
    echo 'cmake_minimum_required(VERSION 3.20)'
    echo 'project(stand_ins NONE)'
    echo 'enable_testing()'
    for behaviour in passes fails crash-before-verdict ok-then-crash ok-then-crash-always ok-failed-then-crash; do
        echo "add_test(NAME unit.$behaviour COMMAND sh $work/stand-in.sh $behaviour $work/runs unit.$behaviour)"
    done
} >"$work/CMakeLists.txt"
cmake -S "$work" -B "$work/build" >"$work/configure.log" 2>&1 || { cat "$work/configure.log" >&2; exit 1; }

# shellcheck source=tools/wine-crash-reruns.sh
source "$root/tools/wine-crash-reruns.sh"
run_ctest() {
    local output_log=$1
    shift
    ctest --test-dir "$work/build" --output-log "$output_log" "$@" >>"$work/ctest.out" 2>&1
}

failures=0
# The tests selected | the exit status | the tests run twice | what the summary says | still failing
cases=(
    'passes ok-then-crash|0|ok-then-crash|: unit.ok-then-crash: passed|'
    'fails ok-then-crash|8|ok-then-crash|: unit.ok-then-crash: passed; 1 other test(s) failed|fails'
    'ok-then-crash-always|8|ok-then-crash-always|: unit.ok-then-crash-always: failed again|ok-then-crash-always'
    'fails ok-then-crash-always|8|ok-then-crash-always|: unit.ok-then-crash-always: failed again; 1 other test(s) failed|fails ok-then-crash-always'
    'fails crash-before-verdict ok-failed-then-crash|8|||fails crash-before-verdict ok-failed-then-crash'
)
for row in "${cases[@]}"; do
    IFS='|' read -r tests expected twice said failing <<<"$row"
    read -r -a selected <<<"$tests"
    rm -f "$work/runs"/* "$work/ctest.out" "$work/build/Testing/Temporary/LastTestsFailed.log"
    regex="^unit\\.($(IFS='|'; echo "${selected[*]}"))\$"
    ctest_with_reruns "$work/build/Testing/Temporary" "$work/ctest.log" "$work/rerun.log" -R "$regex" >"$work/out"
    problem=
    [ "$ctest_status" -eq "$expected" ] || problem="exit status $ctest_status, not $expected"
    for name in "${selected[@]}"; do
        runs=$(wc -l <"$work/runs/unit.$name")
        want=$([ "$name" = "$twice" ] && echo 2 || echo 1)
        [ "$runs" -eq "$want" ] || problem="${problem:+$problem; }unit.$name ran $runs time(s), not $want"
    done
    if [ -n "$said" ]; then
        [[ $ctest_reruns == *"$said" ]] || problem="${problem:+$problem; }the summary says '$ctest_reruns', not '...$said'"
    else
        [ -z "$ctest_reruns" ] || problem="${problem:+$problem; }a rerun where none belongs: '$ctest_reruns'"
    fi
    listed=$(sed -n 's/^[0-9]*:unit\.//p' "$work/build/Testing/Temporary/LastTestsFailed.log" | sort | xargs)
    want=$(printf '%s\n' $failing | sort | xargs)
    [ "$listed" = "$want" ] || problem="${problem:+$problem; }--rerun-failed would run '$listed', not '$want'"
    if [ -n "$problem" ]; then
        echo "FAILED: ${selected[*]}: $problem" >&2
        sed 's/^/  | /' "$work/out" "$work/ctest.out" >&2
        failures=$((failures + 1))
    else
        echo "ok: ${selected[*]} -> $ctest_status${ctest_reruns:+; $ctest_reruns}"
    fi
done
[ "$failures" -eq 0 ] || { echo "$failures case(s) failed" >&2; exit 1; }
