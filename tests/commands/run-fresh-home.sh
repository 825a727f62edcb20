#!/usr/bin/env bash
# run-fresh-home.sh SOURCE PRESET BUILD WORK: a headless ./run in an empty
# home, making its prefix anew as on a user's first run, plays its demo to a
# matching recording and writes nothing outside the tree: the home stays
# empty (no sound-server cookie, no menu entries), the folder of Wine's
# server is not left in /tmp, and the prefix's user folders are its own, not
# links into that home. A second demo, interrupted, leaves
# the first one's screenshots and recording byte for byte.
# shellcheck source=tests/commands/headless-run.sh
source "$(dirname "$0")/headless-run.sh"

home=$work/home
mkdir -p "$home"
run_command=(env HOME="$home" "${run_command[@]}")
prefix=$session_dir/wine-prefix
rm -rf "$prefix"

echo "== a first demo in an empty home"
touch "$work/began"
start_run "$work/first.log" wavolet
wait_run 300
sed 's/^/  /' "$work/first.log"
[ "$run_status" -eq 0 ] || fail "the demo failed (exit $run_status)"
grep -qF "the recording holds the file's own frames" "$work/first.log" || fail "the recording did not match"
check_nothing_left
in_home=$(cd "$home" && find . -mindepth 1)
[ -z "$in_home" ] || fail "it wrote into the home: $in_home"
# Wine's server names its folder after the prefix's device and inode.
server=server-$(stat -c %D "$prefix")-$(printf %x "$(stat -c %i "$prefix")")
in_tmp=$(find /tmp -maxdepth 2 -name "$server" -newer "$work/began" 2>/dev/null)
[ -z "$in_tmp" ] || fail "the folder of Wine's server is left in /tmp: $in_tmp"
links=$(find "$prefix/drive_c/users" -type l)
[ -z "$links" ] || fail "the prefix's user folders are links: $links"
demo=("$session_dir"/demo/wavolet-loaded.png "$session_dir"/demo/wavolet-playing.png "$session_dir"/demo/wavolet.wav)
sha256sum "${demo[@]}" >"$work/first.sha256" || fail "the demo did not write its files"
echo "  nothing outside the tree"

echo "== a second demo, interrupted while it plays"
start_run "$work/second.log" wavolet DEMO_HOLD_AFTER=Odtwarzaj
wait_for_text "$work/second.log" "holding after Odtwarzaj" 180
kill -INT -- "-$run_pid"
wait_run 60
sed 's/^/  /' "$work/second.log"
[ "$run_status" -eq 130 ] || fail "exit status $run_status, not 130"
check_nothing_left
sha256sum --quiet -c "$work/first.sha256" || fail "the interrupted demo changed the first demo's files"
[ ! -e "$session_dir/demo-unfinished" ] || fail "the interrupted demo left its unfinished files"
echo "  the first demo's files are as they were"
# The session's other tests start from a copy of the test session's prefix
# again, which shares its files, rather than from this whole one.
rm -rf "$prefix"
