#!/usr/bin/env bash
# copy-prefix.sh FROM TO: makes TO a copy of the Wine prefix FROM, unless it
# already is a current one. The copy shares with FROM, by hard links, the
# files Wine installed and never writes again (the system folder's
# programs, libraries and fonts: nearly all of a prefix's 590 MB); what Wine
# or a program may write has a copy of its own: the registry, the profile
# files (*.ini, which Windows rewrites in place), the users' folders and
# whatever lies outside drive_c/windows and drive_c/Program Files. A copy
# of the copy (cp -a) is whole and leaves FROM alone.
#
# A copy that no longer shares FROM's files (FROM was made anew, or TO is
# a prefix of its own) is made again, and so is one made before FROM was
# last updated (a new Wine): updating it would rewrite the files it shares.
set -euo pipefail
from=$(realpath "$1")
to=$2
shared=drive_c/windows/system32/kernel32.dll
if [ -f "$to/system.reg" ] && [ "$from/$shared" -ef "$to/$shared" ] &&
    cmp -s "$from/.update-timestamp" "$to/.update-timestamp"; then
    exit 0
fi
rm -rf "$to"
cp -a --link "$from" "$to"
cd "$to"
find . -type f ! \( \( -path './drive_c/windows/*' -o -path './drive_c/Program Files/*' \) ! -iname '*.ini' \) -print0 |
    while IFS= read -r -d '' f; do
        cp -p --remove-destination "$from/$f" "$f"
    done
