#!/usr/bin/env bash
# end-wineserver.sh [--kill] PREFIX: waits until the wine server of the Wine
# prefix PREFIX has ended (with --kill, ends it first), then removes the
# folder it kept its socket and lock in, which would otherwise stay in /tmp
# after every run: TMPDIR/wine-XXXXXX/server-DEV-INODE under Debian's Wine
# (the prefix's file "wineserver" names wine-XXXXXX, which its copies
# share), /tmp/.wine-UID/server-DEV-INODE under Wine's own. Wine cannot be
# sent elsewhere instead: Debian 13's crashes when TMPDIR is not /tmp.
set -uo pipefail
kill=
[ "${1:-}" != --kill ] || { kill=1; shift; }
export WINEPREFIX=$1
[ -d "$WINEPREFIX" ] || exit 0
[ -z "$kill" ] || wineserver -k 2>/dev/null
wineserver -w 2>/dev/null
server=server-$(stat -c %D "$WINEPREFIX")-$(printf %x "$(stat -c %i "$WINEPREFIX")")
if [ -f "$WINEPREFIX/wineserver" ]; then
    parent=${TMPDIR:-/tmp}/$(cat "$WINEPREFIX/wineserver")
else
    parent=/tmp/.wine-$(id -u)
fi
[ -d "$parent/$server" ] || exit 0
rm -rf "${parent:?}/$server"
# Emptied: gone too, unless another prefix's server still uses it.
rmdir "$parent" 2>/dev/null
exit 0
