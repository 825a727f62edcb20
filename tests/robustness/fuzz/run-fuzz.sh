#!/usr/bin/env bash
# run-fuzz.sh SOURCE_DIR BUILD_DIR SECONDS: builds the header check's fuzzer
# natively with clang (not with the Windows cross compiler), seeds it from the
# malformed-file table and runs it for SECONDS. Any finding fails the test.
set -euo pipefail
src=$1
out=$2
seconds=${3:-60}
here=$src/tests/robustness/fuzz

clang=$(command -v clang++ || command -v clang++-14 || true)
[ -n "$clang" ] || { echo "clang++ is not installed" >&2; exit 1; }

mkdir -p "$out"
flags=(-std=c++17 -O1 -g -Wall -Wextra -I"$src/audio" -I"$src/tests/support")
"$clang" "${flags[@]}" -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
    "$here/FuzzNaglowek.cpp" "$src/audio/NaglowekWav.cpp" -o "$out/fuzz-naglowek"
"$clang" "${flags[@]}" "$here/WriteSeeds.cpp" -o "$out/write-seeds"

rm -rf "$out/seeds" "$out/corpus" "$out/artifacts"
mkdir -p "$out/seeds" "$out/corpus" "$out/artifacts"
"$out/write-seeds" "$out/seeds"

start=$(date +%s)
status=0
"$out/fuzz-naglowek" -max_total_time="$seconds" -max_len=128 -print_final_stats=1 \
    -artifact_prefix="$out/artifacts/" "$out/corpus" "$out/seeds" >"$out/fuzz.log" 2>&1 || status=$?
executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$out/fuzz.log")
echo "fuzz-naglowek: ${executions:-?} executions in $(( $(date +%s) - start )) s, exit status $status"
if [ "$status" -ne 0 ] || [ -n "$(ls -A "$out/artifacts")" ]; then
    tail -n 40 "$out/fuzz.log"
    ls -l "$out/artifacts"
    exit 1
fi
