#!/usr/bin/env bash
# dwa-wydania.sh SOURCE WORK [JOBS]: builds the release zip of the current
# commit twice (each build JOBS wide), from two fresh clones in folders of
# different names and depths, one after the other, the second with another
# time zone and a umask that keeps every file private, and
# expects the two zips to be the same bytes. Then checks what the zip holds:
# SHA256SUMS that matches its files, no folder of either build inside any
# file, and the SHA-256 the build printed.
set -euo pipefail
source=$1
work=$2
jobs=${3:-$(nproc)}
rm -rf "$work" && mkdir -p "$work"

build() {  # folder, log
    git clone -q "$source" "$1"
    (cd "$1" && cmake --preset win32 -DBUILD_TESTING=OFF && cmake --build --preset win32 -j"$jobs" &&
        cpack --preset win32) >"$2" 2>&1 || { tail -n 30 "$2" >&2; echo "the build in $1 failed" >&2; exit 1; }
}
first=$work/a/Kestrum
second=$work/druga-kopia/gdzie/indziej/kestrum-wavolet
build "$first" "$work/a.log"
(umask 077 && export TZ=Pacific/Chatham && build "$second" "$work/b.log")

zips=("$first"/build/Kestrum-Wavolet-*-win32.zip)
[ ${#zips[@]} -eq 1 ] && [ -f "${zips[0]}" ] || { echo "no zip, or more than one, in $first/build" >&2; exit 1; }
name=$(basename "${zips[0]}")
echo "$name: $(sha256sum <"${zips[0]}" | cut -d' ' -f1)"

status=0
for tree in "$first" "$second"; do
    mkdir -p "$tree/unpacked" && (cd "$tree/unpacked" && unzip -q "../build/$name")
done
if ! cmp -s "$first/build/$name" "$second/build/$name"; then
    echo "The two zips differ:" >&2
    diff <(cd "$first" && zipinfo -v "build/$name") <(cd "$second" && zipinfo -v "build/$name") >&2 || true
    diff -r "$first/unpacked" "$second/unpacked" >&2 || true
    status=1
fi

unpacked=$first/unpacked/${name%.zip}
if ! (cd "$unpacked" && sha256sum --quiet -c SHA256SUMS); then
    echo "SHA256SUMS does not match the zip's files" >&2
    status=1
fi
listed=$(cut -d' ' -f3 <"$unpacked/SHA256SUMS" | sort | tr '\n' ' ')
present=$(cd "$unpacked" && ls | grep -vx SHA256SUMS | sort | tr '\n' ' ')
[ "$listed" = "$present" ] || { echo "SHA256SUMS lists \"$listed\", the zip holds \"$present\"" >&2; status=1; }

# Both trees lie under the work folder, and the zips are the same bytes.
if grep -rlaF -e "$work" "$first/unpacked"; then
    echo "the files above hold a build folder" >&2
    status=1
fi

printed=$(grep -o "SHA-256 of $name: [0-9a-f]*" "$work/a.log" | awk '{print $NF}')
[ "$printed" = "$(sha256sum <"$first/build/$name" | cut -d' ' -f1)" ] ||
    { echo "the build printed \"$printed\" as the zip's SHA-256" >&2; status=1; }
exit "$status"
