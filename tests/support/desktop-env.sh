# shellcheck shell=bash
# Sourced by the tests' wrappers: takes on the environment of the desktop
# ctest gave the test (a "desktop" resource, whose id names a folder of the
# test command's session with an env file: display, sound server, Wine prefix
# and recorder work folder). A test that asked for none (unit tests, and
# ctest listing the tests of a program) keeps the environment the test
# command itself set up.
#
# Wine runs only in a prefix of the test command's session, inside this
# tree: anywhere else (ctest started by hand, or listing the tests outside
# ./test) Wine would make ~/.wine, outside the tree. So without the session
# the wrapper refuses, and says where the session comes from.
refuse_without_session() {
    echo "${0##*/}: $1." >&2
    echo "The tests run under ./test, which brings up the Wine prefix and the desktops they need: ./test, or ./test -R NAME, ./test -L LABEL for some of them (./test --help)." >&2
    exit 1
}
for ((group = 0; group < ${CTEST_RESOURCE_GROUP_COUNT:-0}; ++group)); do
    type=CTEST_RESOURCE_GROUP_$group
    [ "${!type}" = desktop ] || continue
    given=${type}_DESKTOP
    # "id:desktop_2,slots:1"
    id=${!given#id:}
    id=${id%%,*}
    [ -n "${TEST_DESKTOP_DIR:-}" ] || refuse_without_session "this test runs on a desktop ($id), and no test session is up (TEST_DESKTOP_DIR is not set)"
    env=$TEST_DESKTOP_DIR/$id/env
    [ -f "$env" ] || refuse_without_session "no desktop $id in the test session ($env is missing)"
    # shellcheck source=/dev/null # written by tools/session.sh as the desktop came up
    source "$env"
done
tree=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd -P)
[ -n "${WINEPREFIX:-}" ] || refuse_without_session "no test session is up (WINEPREFIX is not set)"
case $(realpath -m "$WINEPREFIX")/ in
    "$tree"/*) ;;
    *) refuse_without_session "WINEPREFIX ($WINEPREFIX) is not a Wine prefix of this tree's test session" ;;
esac
[ -f "$WINEPREFIX/system.reg" ] || refuse_without_session "the test session's Wine prefix $WINEPREFIX has not been made"
unset tree
