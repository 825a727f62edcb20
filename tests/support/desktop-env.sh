# Sourced by the tests' wrappers: takes on the environment of the desktop
# ctest gave the test (a "desktop" resource, whose id names a folder of the
# test command's session with an env file: display, sound server, Wine prefix
# and recorder work folder). A test that asked for none (unit tests, and
# ctest listing the tests of a program) keeps the environment the test
# command itself set up.
for ((group = 0; group < ${CTEST_RESOURCE_GROUP_COUNT:-0}; ++group)); do
    type=CTEST_RESOURCE_GROUP_$group
    [ "${!type}" = desktop ] || continue
    given=${type}_DESKTOP
    # "id:desktop_2,slots:1"
    id=${!given#id:}
    id=${id%%,*}
    env=${TEST_DESKTOP_DIR:?set by the test command}/$id/env
    [ -f "$env" ] || { echo "no desktop $id ($env)" >&2; exit 1; }
    source "$env"
done
