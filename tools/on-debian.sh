#!/usr/bin/env bash
# on-debian.sh [--fresh] RELEASE [COMMAND [ARGUMENTS...]]: runs a command of
# this repository (by default ./test) in a clean Debian root of the given
# release, made here with Debian's own mmdebstrap, on a clone of what is
# committed. So the whole proof runs on the other release without a machine
# of its own: ./test --debian 13 on a Debian 12 machine, say.
#
# The root lives in build/debian-RELEASE/root and is kept between runs, with
# the clone (src/) and its build; --fresh makes it again from nothing. It is
# made from the mirror that this machine's apt sources name for Debian.
#
# Everything runs in mount and PID namespaces of its own: the mounts the
# root needs (/proc, /sys, /dev) are never seen outside, and when the command
# ends, or this script is interrupted, every process it started in the root
# ends with it and the mounts are gone.
set -euo pipefail

usage() {
    cat <<'EOF'
usage: tools/on-debian.sh [--fresh] RELEASE [COMMAND [ARGUMENTS...]]
  Runs COMMAND (default: ./test) of a clone of this repository's HEAD in a
  Debian RELEASE (12 or 13) root made with mmdebstrap, as root.
  --fresh   make the root and the clone again from nothing
  The root, the clone and its build are kept in build/debian-RELEASE/
  (about 3 GB with the packages ./test installs, plus the build's 3 GB).
  Environment passed on: CI, TEST_DESKTOPS, TERM.
EOF
}

fresh=
while [ $# -gt 0 ]; do
    case $1 in
        -h | --help) usage; exit 0 ;;
        --fresh) fresh=1; shift ;;
        -*) echo "on-debian.sh: unknown option '$1'" >&2; usage >&2; exit 2 ;;
        *) break ;;
    esac
done
[ $# -ge 1 ] || { echo "on-debian.sh: which release? 12 or 13" >&2; usage >&2; exit 2; }
release=$1
shift
case $release in
    12) suite=bookworm ;;
    13) suite=trixie ;;
    *) echo "on-debian.sh: no Debian release '$release' here; 12 or 13" >&2; exit 2 ;;
esac
[ $# -gt 0 ] || set -- ./test

[ "$(id -u)" -eq 0 ] || { echo "on-debian.sh: run as root (mmdebstrap, chroot and the namespaces need it)" >&2; exit 1; }

tree=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
here=$tree/build/debian-$release
root=$here/root
src=/src

# Debian's own archive as this machine's apt sources name it: the source
# whose suite is this machine's own release (deb822 or one-line form).
mirror() {
    local own
    own=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
    [ -n "$own" ] || return 1
    # deb822: a paragraph with Types deb, URIs and Suites naming $own.
    awk -v own="$own" '
        function flush() { if (deb && suites ~ ("(^| )" own "( |$)") && uri != "") { print uri; found = 1; exit } deb = 0; uri = ""; suites = "" }
        /^[ \t]*$/ { flush(); next }
        /^Types:/ { deb = ($0 ~ /(^|[ \t])deb([ \t]|$)/) }
        /^URIs:/ { uri = $2 }
        /^Suites:/ { $1 = ""; suites = $0; sub(/^ /, "", suites) }
        END { if (!found) flush() }
    ' /etc/apt/sources.list.d/*.sources 2>/dev/null | head -n 1 | grep . && return 0
    # One-line form: deb [options] URI SUITE COMPONENTS...
    sed -E 's/\[[^]]*\]//' /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null |
        awk -v own="$own" '$1 == "deb" && $3 == own { print $2; exit }' | grep .
}

# shellcheck source=tools/install.sh
source "$tree/tools/install.sh"
install_packages mmdebstrap

if [ -n "$fresh" ]; then
    echo "Removing build/debian-$release"
    rm -rf "$here"
fi
if [ ! -x "$root/usr/bin/apt-get" ]; then
    url=$(mirror) || { echo "on-debian.sh: this machine's apt sources name no Debian mirror" >&2; exit 1; }
    echo "Making a Debian $release ($suite) root from $url in build/debian-$release/root"
    rm -rf "$root" && mkdir -p "$here"
    # The release's updates and security fixes as well, as on an installed machine.
    security=${url%/debian}/debian-security
    mmdebstrap --variant=apt --include=ca-certificates --components=main \
        "$suite" "$root" \
        "deb $url $suite main" "deb $url $suite-updates main" "deb $security $suite-security main" \
        >"$here/mmdebstrap.log" 2>&1 ||
        { tail -n 20 "$here/mmdebstrap.log" >&2; echo "on-debian.sh: mmdebstrap failed" >&2; rm -rf "$root"; exit 1; }
fi

# A clone of what is committed; its build stays from the run before.
[ -z "$(git -C "$tree" status --porcelain --untracked-files=no)" ] ||
    echo "Note: uncommitted changes are not in the clone; only HEAD ($(git -C "$tree" rev-parse --short HEAD)) runs there."
if [ ! -d "$root$src/.git" ]; then
    git clone -q --no-hardlinks "$tree" "$root$src"
else
    git -C "$root$src" fetch -q "$tree" HEAD
    git -C "$root$src" checkout -q --detach FETCH_HEAD
    git -C "$root$src" clean -q -fdx -e /build/ -e /build-checked/
fi
cp /etc/resolv.conf "$root/etc/resolv.conf"

echo "Debian $release ($(cat "$root/etc/debian_version")), $(git -C "$root$src" log -1 --format='%h %s' | cut -c1-60):" \
    "$*"

# Waits until the background process PID has ended and returns its status,
# passing SIGINT and SIGTERM on to what the command TARGET prints (PIDs) at
# the time they come.
wait_passing_signals() {
    local pid=$1 target=$2 status=0
    # shellcheck disable=SC2064 # the target is this call's; the PIDs are those at the signal
    trap "kill -INT \$($target) 2>/dev/null" INT
    # shellcheck disable=SC2064 # as above
    trap "kill -TERM \$($target) 2>/dev/null" TERM
    # A trapped signal ends wait early: wait again until the process is gone.
    while :; do
        wait "$pid" && status=0 || status=$?
        kill -0 "$pid" 2>/dev/null || break
    done
    trap - INT TERM
    return "$status"
}

# Inside the namespaces: the mounts, then the command in the root. This shell
# is the namespace's first process; the signals it is sent go on to the
# command, whose end ends every process left in the namespace.
inner=$(declare -f wait_passing_signals)'
set -u
root=$1 src=$2
shift 2
mount --make-rprivate /
mount -t proc proc "$root/proc"
mount -t sysfs sys "$root/sys"
mount --rbind /dev "$root/dev"
mount -t tmpfs -o mode=1777 shm "$root/dev/shm"
env --default-signal=INT -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 \
    ${CI:+CI=$CI} ${TEST_DESKTOPS:+TEST_DESKTOPS=$TEST_DESKTOPS} ${TERM:+TERM=$TERM} \
    chroot "$root" /bin/bash -c "cd \"$src\" && exec \"\$@\"" command "$@" &
wait_passing_signals $! "echo $!"
'
# Started in the background, which would have the command ignore SIGINT
# (and so Ctrl-C) for good: it is given its default back.
env --default-signal=INT unshare --mount --pid --fork --kill-child=KILL -- bash -c "$inner" inner "$root" "$src" "$@" &
# Signals go to the namespace's first process, unshare's child.
namespace=$!
wait_passing_signals "$namespace" "cat /proc/$namespace/task/$namespace/children"
