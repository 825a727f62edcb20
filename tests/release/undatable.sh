#!/usr/bin/env bash
# undatable.sh SOURCE WORK [JOBS]: a copy of the committed sources that is no
# git clone (a `git archive` of HEAD), built once with the release preset,
# then packed by cpack case after case. Without SOURCE_DATE_EPOCH nothing
# dates the release, so cpack must fail, say why, and leave no zip and no
# checksum: neither CPack's own zip nor the one an earlier run made. With it,
# the same build packs, so that a failure is the date's and nothing else's.
# Git looks for a repository in the copy's parent folders too: the cases are
# run with the copy alone (no repository above it) and inside another one,
# of one commit, whose date must not be taken for the release's either.
set -euo pipefail
source=$1
work=$2
jobs=${3:-$(nproc)}
rm -rf "$work" && mkdir -p "$work/kopia"
copy=$work/kopia
git -C "$source" archive HEAD | tar -x -C "$copy"
(cd "$copy" && cmake --preset release && cmake --build --preset release -j"$jobs") >"$work/build.log" 2>&1 ||
    { tail -n 30 "$work/build.log" >&2; echo "the release build of the copy failed" >&2; exit 1; }
out=$copy/build-release
refusal="No commit to date the release by"

# Each case: its name, where the copy is, SOURCE_DATE_EPOCH (- for none),
# what cpack must do.
cases=(
    "alone, no date|alone|-|refuses"
    "inside another repository, no date|inside|-|refuses"
    "dated by SOURCE_DATE_EPOCH|alone|1700000000|packs"
    "alone, no date, the zip of the case before still there|alone|-|refuses"
)
# Gone when the test ends: git clean -xdf in the tree would keep a nested
# repository, and the whole folder around it.
trap 'rm -rf "$work/.git"' EXIT
git -C "$work" init -q
git -C "$work" -c user.name=other -c user.email=other@example.org commit -q --allow-empty -m "another project"
status=0 n=0
for row in "${cases[@]}"; do
    IFS='|' read -r name where epoch expected <<<"$row"
    log=$work/cpack-$((++n)).log
    run=(env -u SOURCE_DATE_EPOCH)
    [ "$epoch" = - ] || run+=(SOURCE_DATE_EPOCH="$epoch")
    # Git goes no further up than the work folder.
    [ "$where" = inside ] || run+=(GIT_CEILING_DIRECTORIES="$work")
    run+=(cpack --preset release)
    code=0
    (cd "$copy" && "${run[@]}") >"$log" 2>&1 || code=$?
    zips=$(cd "$out" && find . \( -name '*.zip' -o -name '*.zip.sha256' \) | sort | tr '\n' ' ')
    fault=
    case $expected in
        refuses)
            [ "$code" -ne 0 ] || fault="cpack exited 0"
            grep -q "$refusal" "$log" || fault+="${fault:+; }no \"$refusal\" in its output"
            [ -z "$zips" ] || fault+="${fault:+; }it left $zips"
            ;;
        packs)
            [ "$code" -eq 0 ] || fault="cpack exited $code"
            zip=$out/Kestrum-Wavolet-1.0.0-win32.zip
            [ -f "$zip" ] && [ -f "$zip.sha256" ] || fault+="${fault:+; }no zip and checksum, only: $zips"
            # The listing whole first: grep -q leaving a pipe early would
            # cut unzip short, and pipefail would count that as a failure.
            [ -f "$zip" ] && unzip -Z1 "$zip" >"$work/listing.txt" && grep -q '/SHA256SUMS$' "$work/listing.txt" ||
                fault+="${fault:+; }its zip holds no SHA256SUMS"
            ;;
    esac
    if [ -n "$fault" ]; then
        echo "FAILED: $name: $fault" >&2
        tail -n 15 "$log" >&2
        status=1
    else
        echo "ok: $name ($expected, exit $code)"
    fi
done
exit "$status"
