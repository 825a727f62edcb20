#!/usr/bin/env bash
# czytaj-i-suma.sh BUILD WORK: packs the zip of the build under test, as
# cpack does for a release, into a folder of the test's own, and checks two
# promises of what ships: the .zip.sha256 beside the zip verifies the zip
# with `sha256sum -c` run in the folder the two were downloaded to; the
# read-me in the zip is UTF-8 that Notepad reads as such (a byte-order mark
# first, CRLF line ends) and every Polish letter in it is one character, the
# texts the programs show among them.
set -euo pipefail
build=$1
work=$2
rm -rf "$work" && mkdir -p "$work"

# cpack builds the tree's preinstall step first: it takes its turn with the
# commands that build the same tree (see tools/session.sh).
exec {lock}>>"$build/.build-lock"
flock -w 200 "$lock" ||
    { echo "FAILED: another command kept the build folder's lock for 200 s: $(cat "$build/.build-lock")" >&2; exit 1; }
printf 'PID %s (the test release.read-me-and-checksum, since %s)\n' "$$" "$(date +%T)" >"$build/.build-lock"
# Any fixed date: the zip's dates are not what is checked here.
SOURCE_DATE_EPOCH=1700000000 cpack --config "$build/CPackConfig.cmake" -B "$work/pack" >"$work/cpack.log" 2>&1 ||
    { tail -n 20 "$work/cpack.log" >&2; echo "FAILED: cpack could not pack the build" >&2; exit 1; }
exec {lock}>&-

zips=("$work"/pack/*.zip)
[ ${#zips[@]} -eq 1 ] && [ -f "${zips[0]}" ] ||
    { echo "FAILED: no zip, or more than one, in $work/pack: ${zips[*]}" >&2; exit 1; }
zip=${zips[0]}
name=$(basename "$zip")
status=0

# As a user downloads them: the zip and its checksum into one folder.
downloads=$work/Pobrane
mkdir -p "$downloads" && cp "$zip" "$zip.sha256" "$downloads/" ||
    { echo "FAILED: there is no $name.sha256 beside $name" >&2; exit 1; }
named=$(awk '{print $2}' "$downloads/$name.sha256" | paste -sd' ')
if [ "$named" != "$name" ]; then
    echo "FAILED: $name.sha256 names \"$named\", not the zip alone, \"$name\"" >&2
    status=1
fi
if ! (cd "$downloads" && sha256sum --strict -c "$name.sha256") >"$work/sha256sum.log" 2>&1; then
    echo "FAILED: sha256sum -c $name.sha256 in the zip's folder:" >&2
    sed 's/^/  /' "$work/sha256sum.log" >&2
    status=1
else
    echo "ok: $(cat "$work/sha256sum.log")"
fi

readme=${name%.zip}/CZYTAJ-README.txt
unzip -p "$zip" "$readme" >"$work/CZYTAJ-README.txt" ||
    { echo "FAILED: the zip holds no $readme" >&2; exit 1; }
python3 - "$work/CZYTAJ-README.txt" <<'EOF' || status=1
import re, sys

data = open(sys.argv[1], "rb").read()
faults = []
bom = b"\xef\xbb\xbf"
if not data.startswith(bom):
    faults.append(f"it does not begin with the UTF-8 byte-order mark (older Notepad then reads it as ANSI): "
                  f"it begins {data[:8]!r}")
body = data[len(bom):] if data.startswith(bom) else data
try:
    text = body.decode("utf-8")
except UnicodeDecodeError as e:
    faults.append(f"byte {e.start + len(data) - len(body)} is not UTF-8: {body[max(0, e.start - 20):e.end + 20]!r}")
    text = body.decode("utf-8", "replace")
lines = text.split("\n")
if "\ufeff" in text:
    faults.append("a second byte-order mark inside the text")
bare = [n for n, line in enumerate(lines[:-1], 1) if not line.endswith("\r")]
if bare or "\r" in lines[-1]:
    faults.append(f"{len(bare)} line(s) end without CR, the first line {bare[:1]} (Notepad wants CRLF)")
# UTF-8 written out again as if it were one of the Windows code pages: read
# back through that code page it turns into UTF-8 again, as a good line never does.
for n, line in enumerate(lines, 1):
    if not line.isascii():
        for page in ("cp1250", "cp1252", "latin-1"):
            try:
                line.encode(page).decode("utf-8")
            except (UnicodeEncodeError, UnicodeDecodeError):
                continue
            faults.append(f"line {n} is UTF-8 encoded twice (through {page}): {line.strip()!r}")
            break
letters = "ąćęłńóśźż"
missing = [c for c in letters if c not in text]
if missing:
    faults.append(f"no {' '.join(missing)} in the Polish text: its letters do not come through as such")
# The texts the programs show, as the read-me must name them.
for shown in ("Nie znaleziono urządzeń audio", "Inicjacja nie powiodła się!", "Wczytaj", "Odtwarzaj", "Pauza",
              "Zatrzymaj", "Zamknij"):
    if shown not in text:
        faults.append(f'the read-me does not name "{shown}"')
left = sorted(set(re.findall(r"@[A-Z_]+@", text)))
if left:
    faults.append(f"placeholders left unfilled: {' '.join(left)}")
for fault in faults:
    print(f"FAILED: CZYTAJ-README.txt: {fault}", file=sys.stderr)
if not faults:
    print(f"ok: CZYTAJ-README.txt: byte-order mark, {len(lines) - 1} CRLF lines of UTF-8, "
          f"the Polish letters {' '.join(letters)} as such")
sys.exit(1 if faults else 0)
EOF
exit "$status"
