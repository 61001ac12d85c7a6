#!/usr/bin/env bash
# Any byte at the speed of a digit: line 2 of 100 MB of lone carriage returns,
# of random bytes and of blanks, each against a valid trip of the same size
# run by the same program, side by side (runner.c: taking turns, the order
# reversed in every other repetition; the median of the ratios). Both sides
# run their own fresh copy of the program, in the same folder.
#
#   bash bench/bytes.sh [SOURCE_TREE]
#
# Environment: BENCH_REPETITIONS (default 7), BENCH_LARGE_RUNS (runs per
# measurement, default 3), BENCH_BYTES (size of line 2, default 100000000).
# Goal: every row at most 4x the valid trip.
set -euo pipefail
bench=$(cd "$(dirname "$0")" && pwd)
tree=$(cd "${1:-$bench/..}" && pwd)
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
cat "$work"/*.txt "$work/trip/output.txt" >/dev/null  # page cache

median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
verdict() { (cd "$work/run" && "$1" 5 "$work/trip/input.txt" "$2" "$work/trip/answer.txt" &&
  iconv -f cp1251 -t utf-8 report); }

echo "| line 2 | verdict | ratio to the valid trip (median) | s/run | valid trip s/run | ratios |"
echo "|---|---|---|---|---|---|"
mkdir "$work/run"
for name in lone-crs random blanks; do
  output=$work/$name.txt
  ratios=() own=() theirs=()
  for ((r = 0; r < repetitions; ++r)); do
    order=()
    ((r % 2 == 1)) && order=(-b)
    read -r theirs_s own_s _ _ < <(cd "$work/run" && "$work/runner" "${order[@]}" "$runs" \
      "$work/valid-verifier" 5 "$work/trip/input.txt" "$work/trip/output.txt" \
      "$work/trip/answer.txt" -- \
      "$work/other-verifier" 5 "$work/trip/input.txt" "$output" "$work/trip/answer.txt")
    ratios+=("$(awk -v a="$theirs_s" -v b="$own_s" 'BEGIN { printf "%.2f", b / a }')")
    own+=("$(awk -v t="$own_s" -v n="$runs" 'BEGIN { printf "%.4f", t / n }')")
    theirs+=("$(awk -v t="$theirs_s" -v n="$runs" 'BEGIN { printf "%.4f", t / n }')")
  done
  printf '| %s MB of %s | %s | %s | %s | %s | %s |\n' "$((bytes / 1000000))" "$name" \
    "$(verdict "$work/other-verifier" "$output")" "$(printf '%s\n' "${ratios[@]}" | median)" \
    "$(printf '%s\n' "${own[@]}" | median)" "$(printf '%s\n' "${theirs[@]}" | median)" \
    "${ratios[*]}"
done
echo "valid trip: $(verdict "$work/valid-verifier" "$work/trip/output.txt"), K=$digits N=$transfers"
