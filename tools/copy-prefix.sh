#!/usr/bin/env bash
# copy-prefix.sh FROM TO: a copy of the Wine prefix FROM at TO (made anew)
# that shares with it, by hard links, the files Wine installed and never
# writes again: the system folder's programs, libraries and fonts, about
# 580 of a prefix's 590 MB. What Wine or a program may write has a copy of
# its own: the registry, the profile files (*.ini, which Windows rewrites in
# place), the users' folders and whatever lies outside drive_c/windows and
# drive_c/Program Files. A shared file is the same inode in every copy, so
# a copy of the copy (cp -a) is whole and leaves FROM alone.
set -euo pipefail
from=$(realpath "$1")
to=$2
rm -rf "$to"
cp -a --link "$from" "$to"
cd "$to"
find . -type f ! \( \( -path './drive_c/windows/*' -o -path './drive_c/Program Files/*' \) ! -iname '*.ini' \) -print0 |
    while IFS= read -r -d '' f; do
        cp -p --remove-destination "$from/$f" "$f"
    done
