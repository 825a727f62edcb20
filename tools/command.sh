# shellcheck shell=bash
# Sourced first by the commands at the root (./run, ./test, ./bench): how
# each begins. Any command that fails stops it; a wrong argument is named
# beside the command's usage line (the first line of its usage function);
# command_session takes the command's session folder.
set -euo pipefail
command_name=./${0##*/}

# wrong MESSAGE: exit 2, after the message and the usage line.
wrong() {
    echo "$command_name: $1" >&2
    echo "$(usage | head -n 1) ($command_name --help says more)" >&2
    exit 2
}

# command_session NAME ARGUMENTS: the session in build/NAME/ (tools/session.sh),
# with its traps, and held by this run (another is refused at once, exit 75);
# ARGUMENTS are what the lock shows of this run.
command_session() {
    SESSION_NAME=$1
    session_arguments=$2
    # shellcheck source=tools/session.sh
    source "$(dirname "${BASH_SOURCE[0]}")/session.sh"
    session_traps
    session_lock
}
