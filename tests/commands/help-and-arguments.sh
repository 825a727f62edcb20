#!/usr/bin/env bash
# help-and-arguments.sh SOURCE WORK: --help of ./run, ./test and ./bench
# prints that command's own usage, options and environment at once, exit 0;
# a wrong argument is named, exit 2. Neither builds nor brings up anything:
# each runs with its build tree and session folder named where nothing is,
# and nothing may appear there.
set -euo pipefail
root=$1
work=$2
rm -rf "$work" && mkdir -p "$work"
probe=commands-probe-$$
trap 'rm -rf "$root/build/$probe"' EXIT

failures=0
# check STATUS TEXT [VAR=VALUE...] -- COMMAND ARGUMENTS...: COMMAND exits with
# STATUS and prints TEXT (on stdout for 0, on stderr otherwise).
check() {
    local expected=$1 text=$2 settings=() status=0 command
    shift 2
    while [ "$1" != -- ]; do settings+=("$1"); shift; done
    command=$2
    shift 2
    env SESSION_BUILD="build/$probe" RUN_SESSION="$probe" "${settings[@]}" "$root/$command" "$@" \
        >"$work/out" 2>"$work/err" </dev/null || status=$?
    local stream=$work/err problem=
    [ "$expected" -ne 0 ] || stream=$work/out
    [ "$status" -eq "$expected" ] || problem="exit status $status, not $expected"
    grep -qF -- "$text" "$stream" || problem="${problem:+$problem; }no '$text' in its $([ "$expected" -eq 0 ] && echo stdout || echo stderr)"
    [ ! -e "$root/build/$probe" ] || problem="${problem:+$problem; }it made build/$probe (began a build or a session)"
    if [ -n "$problem" ]; then
        echo "FAILED: ${settings[*]} ./$command $*: $problem" >&2
        sed 's/^/  | /' "$work/out" "$work/err" >&2
        failures=$((failures + 1))
        rm -rf "${root:?}/build/$probe"
    else
        echo "ok: ${settings[*]} ./$command $* -> $status"
    fi
}

# Help: usage, the options and the environment of that command.
for command in run test bench; do
    for flag in --help -h; do
        check 0 "usage: ./$command" -- "$command" "$flag"
    done
done
check 0 "RUN_SESSION=NAME" -- run --help
check 0 "DISPLAY" -- run --help
check 0 "Exit status" -- run --help
check 0 "--checked" -- test --help
check 0 "--debian 12|13     run the same suite in a clean Debian root" -- test --help
check 0 "TEST_DESKTOPS=N" -- test --help
check 0 "--test-output-truncation MODE" -- test --help
check 0 "SIGSEGV" -- test --help
check 0 "Exit status" -- test --help
check 0 "--compare-builds" -- bench --help
check 0 "--build LABEL FLAGS" -- bench --help
check 0 "--startup-rounds N" -- bench --help
check 0 "Exit status" -- bench --help
# Help wins over whatever else is given, and over --debian.
check 0 "usage: ./run" -- run kestrum --help
check 0 "usage: ./test" -- test --debian 13 --help

# Wrong arguments, each named.
check 2 "which player?" -- run
check 2 "no player 'foo'" -- run foo
check 2 "not 'wavolet' as well" -- run kestrum wavolet
check 2 "unknown option '--play'" -- run --play
check 2 "not '../elsewhere'" RUN_SESSION=../elsewhere -- run kestrum
check 2 "unknown option '--bogus'" -- test --bogus
check 2 "unknown option '--check'" -- test --check
check 2 "unexpected argument 'unit'" -- test unit
check 2 "-R takes a value" -- test -R
check 2 "-R takes a value" -- test -j -R
check 2 "unknown option '--bogus'" -- test -j4 --bogus
check 2 "--parallel takes a number, not 'x'" -- test --parallel=x
check 2 "--no-tests takes its value after '='" -- test --no-tests
check 2 "--no-tests takes error or ignore, not 'some'" -- test --no-tests=some
check 2 "--stop-on-failure takes no value" -- test --stop-on-failure=1
check 2 "--debian takes 12 or 13, not '11'" -- test --debian 11
check 2 "--debian takes a release" -- test --debian
check 2 "TEST_DESKTOPS must be a number, not 'two'" TEST_DESKTOPS=two -- test
check 2 "unknown option '--bogus'" -- bench --bogus
check 2 "unexpected argument 'fast'" -- bench fast
check 2 "--rounds takes a number of rounds, 1 or more, not 'x'" -- bench --rounds x
check 2 "--startup-rounds takes a number of rounds" -- bench --startup-rounds
check 2 "--build takes a label and the flags" -- bench --build Og

[ "$failures" -eq 0 ] || { echo "$failures case(s) failed" >&2; exit 1; }
