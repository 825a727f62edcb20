#!/usr/bin/env bash
# reproducible.sh SOURCE WORK [JOBS]: builds the release zip of the current
# commit twice (each build JOBS wide), from two fresh clones in folders of
# different names and depths, one after the other, the second with another
# time zone and a umask that keeps every file private, and
# expects the two zips to be the same bytes. Then checks what the zip holds:
# in one folder exactly the two players, the sample, the read-me and
# SHA256SUMS, which lists the other four and matches them; the sample is the
# one the build writes, in the layout the players load; no folder of either
# build inside any file; and the SHA-256 the build printed.
set -euo pipefail
source=$1
work=$2
# Both builds are of the commit the test began with, even if another is
# made while it runs.
commit=$(git -C "$source" rev-parse HEAD)
jobs=${3:-$(nproc)}
rm -rf "$work" && mkdir -p "$work"

build() {  # folder, log
    git clone -q "$source" "$1" && git -C "$1" checkout -q --detach "$commit"
    (cd "$1" && cmake --preset win32 -DBUILD_TESTING=OFF && cmake --build --preset win32 -j"$jobs" &&
        cpack --preset win32) >"$2" 2>&1 || { tail -n 30 "$2" >&2; echo "the build in $1 failed" >&2; exit 1; }
}
first=$work/a/Kestrum
second=$work/druga-kopia/gdzie/indziej/kestrum-wavolet
# The clones' repositories go when the test ends: git clean -xdf in the tree
# would keep a nested repository, and the whole folder around it.
trap 'rm -rf "$first/.git" "$second/.git"' EXIT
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

top=${name%.zip}
files=(CZYTAJ-README.txt Kestrum.exe Wavolet.exe probka.wav)
sorted() { printf '%s\n' "$@" | LC_ALL=C sort | tr '\n' ' '; }
entries=$(zipinfo -1 "${zips[0]}" | LC_ALL=C sort | tr '\n' ' ')
wanted=$(sorted "${files[@]/#/$top/}" "$top/SHA256SUMS")
[ "$entries" = "$wanted" ] || { echo "the zip holds \"$entries\", not \"$wanted\"" >&2; status=1; }

unpacked=$first/unpacked/$top
if ! (cd "$unpacked" && sha256sum --quiet -c SHA256SUMS); then
    echo "SHA256SUMS does not match the zip's files" >&2
    status=1
fi
mapfile -t listed_files < <(cut -d' ' -f3 <"$unpacked/SHA256SUMS")
listed=$(sorted "${listed_files[@]}")
[ "$listed" = "$(sorted "${files[@]}")" ] ||
    { echo "SHA256SUMS lists \"$listed\", not \"$(sorted "${files[@]}")\"" >&2; status=1; }

# The sample the read-me names: the one the build wrote, and a file the
# players load.
sample=$unpacked/probka.wav
if [ ! -f "$sample" ]; then
    echo "the zip holds no probka.wav" >&2
    status=1
else
    cmp -s "$sample" "$first/build/tools/probka.wav" ||
        { echo "probka.wav is not the sample the build wrote" >&2; status=1; }
    python3 - "$sample" <<'EOF' || status=1
import struct, sys
data = open(sys.argv[1], "rb").read()
if len(data) < 44:
    sys.exit(f"probka.wav has {len(data)} bytes, less than a WAV header")
header = struct.unpack("<4sI4s4sIHHIIHH4sI", data[:44])
canonical = (b"RIFF", len(data) - 8, b"WAVE", b"fmt ", 16, 1, 2, 44100, 176400, 4, 16, b"data", len(data) - 44)
if header != canonical or len(data) == 44:
    sys.exit(f"probka.wav's header {header} is not the canonical PCM stereo 44100 Hz 16-bit one {canonical}")
EOF
fi

# Both trees lie under the work folder, and the zips are the same bytes.
if grep -rlaF -e "$work" "$first/unpacked"; then
    echo "the files above hold a build folder" >&2
    status=1
fi

printed=$(grep -o "SHA-256 of $name: [0-9a-f]*" "$work/a.log" | awk '{print $NF}')
[ "$printed" = "$(sha256sum <"$first/build/$name" | cut -d' ' -f1)" ] ||
    { echo "the build printed \"$printed\" as the zip's SHA-256" >&2; status=1; }
exit "$status"
