#!/usr/bin/env bash
# Any byte at the speed of a digit: line 2 of 100 MB of lone carriage returns,
# of random bytes, of blanks, and of valid trips broken by lone carriage
# returns (one after every byte, on long routes and on routes of 10 digits;
# one after every route of 10 digits; runs of one to three after every digit;
# one after a byte in four at random), each against a valid trip of 100 MB
# run by the same program, side by side (runner.c: taking turns, the order
# reversed in every other repetition; the median of the ratios). Both sides
# run their own fresh copy of the program, in the same folder.
#
#   bash bench/bytes.sh [SOURCE_TREE]
#
# Environment: BENCH_REPETITIONS (default 7), BENCH_LARGE_RUNS (runs per
# measurement, default 3), BENCH_BYTES (size of line 2, default 100000000).
# Goal: every row at most 4x the valid trip (trip-k10, a valid trip of
# 10-digit routes, shows what such routes cost without carriage returns).
set -euo pipefail
bench=$(cd "$(dirname "$0")" && pwd)
tree=$(cd "${1:-$bench/..}" && pwd)
# shellcheck source=bench/common.sh
source "$bench/common.sh"
repetitions=${BENCH_REPETITIONS:-7}
runs=${BENCH_LARGE_RUNS:-3}
bytes=${BENCH_BYTES:-100000000}

work=$(mktemp -d "${TMPDIR:-/tmp}/verifier-bytes.XXXXXX")
trap 'rm -rf "$work"' EXIT

echo "building the release binary of $tree" >&2
cmake -S "$tree" -B "$work/build" -DCMAKE_BUILD_TYPE=Release -DVERIFIER_TESTS=OFF >/dev/null
cmake --build "$work/build" --target verifier -j "$(nproc)" >/dev/null
cp "$work/build/verifier" "$work/valid-verifier"
cp "$work/build/verifier" "$work/other-verifier"
cc -O2 -o "$work/runner" "$bench/runner.c"
cc -O2 -o "$work/generate" "$bench/generate.c"

echo "generating the data in $work" >&2
transfers=9000
digits=$((bytes / (transfers + 1) - 1))
mkdir "$work/trip"
"$work/generate" trip "$work/trip" "$digits" "$transfers" 5
# The same line 1, then line 2 of other bytes: no line feed or code 26 in it.
line2() { printf '%s\r\n' "$transfers"; "$@"; printf '\r\n'; }
line2 sh -c "head -c $bytes /dev/zero | tr '\\0' '\\r'" >"$work/lone-crs.txt"
line2 sh -c "head -c $((bytes * 2)) /dev/urandom | tr -d '\\n\\032' | head -c $bytes" \
  >"$work/random.txt"
line2 sh -c "head -c $bytes /dev/urandom | tr '\\000-\\377' ' \\t\\r\\v\\f \\t\\r'" \
  >"$work/blanks.txt"
# Trips whose line 2 comes to about $bytes bytes once the carriage returns
# are spread over it, each with its own task and answer: SHAPE K N.
spread() {
  local name=$1 shape=$2 k=$3 n=$4
  mkdir "$work/$name"
  "$work/generate" trip "$work/$name" "$k" "$n" 7
  "$work/generate" returns "$shape" "$work/$name/output.txt" "$work/$name.txt" 7
  rm "$work/$name/output.txt"
}
# And a valid trip of 10-digit routes without carriage returns, the yardstick
# of the rows of 10-digit routes.
mkdir "$work/trip-k10"
"$work/generate" trip "$work/trip-k10" 10 $((bytes / 11 - 1)) 7
mv "$work/trip-k10/output.txt" "$work/trip-k10.txt"
spread cr-after-every-byte every-byte $((bytes / 2 / (transfers + 1) - 1)) "$transfers"
spread cr-after-every-byte-k10 every-byte 10 $((bytes / 2 / 11 - 1))
spread cr-after-every-route-k10 every-route 10 $((bytes / 12 - 1))
spread cr-runs-after-digits runs $((bytes / 3 / (transfers + 1) - 1)) "$transfers"
spread cr-at-random-places random $((bytes * 4 / 5 / (transfers + 1) - 1)) "$transfers"
cat "$work"/*.txt "$work/trip/output.txt" >/dev/null  # page cache

# The task and answer of a row: its own for a spread trip, else the trip's.
task() { if [ -d "$work/$1" ]; then echo "$work/$1"; else echo "$work/trip"; fi; }
verdict() { (cd "$work/run" && "$1" 5 "$3/input.txt" "$2" "$3/answer.txt" &&
  iconv -f cp1251 -t utf-8 report); }

echo "| line 2 | verdict | ratio to the valid trip (median) | s/run | valid trip s/run | ratios |"
echo "|---|---|---|---|---|---|"
mkdir "$work/run"
for name in lone-crs random blanks cr-after-every-byte trip-k10 cr-after-every-byte-k10 \
  cr-after-every-route-k10 cr-runs-after-digits cr-at-random-places; do
  output=$work/$name.txt
  dir=$(task "$name")
  ratios=() own=() theirs=()
  for ((r = 0; r < repetitions; ++r)); do
    order=()
    ((r % 2 == 1)) && order=(-b)
    read -r theirs_s own_s _ _ < <(cd "$work/run" && "$work/runner" "${order[@]}" "$runs" \
      "$work/valid-verifier" 5 "$work/trip/input.txt" "$work/trip/output.txt" \
      "$work/trip/answer.txt" -- \
      "$work/other-verifier" 5 "$dir/input.txt" "$output" "$dir/answer.txt")
    ratios+=("$(quotient "$own_s" "$theirs_s" 2)")
    own+=("$(quotient "$own_s" "$runs" 4)")
    theirs+=("$(quotient "$theirs_s" "$runs" 4)")
  done
  printf '| %s MB of %s | %s | %s | %s | %s | %s |\n' "$(($(stat -c %s "$output") / 1000000))" \
    "$name" "$(verdict "$work/other-verifier" "$output" "$dir")" "$(printf '%s\n' "${ratios[@]}" | median)" \
    "$(printf '%s\n' "${own[@]}" | median)" "$(printf '%s\n' "${theirs[@]}" | median)" \
    "${ratios[*]}"
done
echo "valid trip: $(verdict "$work/valid-verifier" "$work/trip/output.txt" "$work/trip")," \
  "K=$digits N=$transfers"
