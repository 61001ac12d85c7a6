#!/usr/bin/env bash
# Every shape of output against the floor of its own reads: the verifier side
# by side with file_calls.c, a static C program that makes exactly the
# verifier's file calls on the same files (open, fstat, the reads in the
# verifier's blocks, close; the report written over), and nothing else. Both
# programs are copied afresh into one folder before every repetition and run
# in turns (runner.c, the order reversed in every other repetition); a ratio
# is the median over the repetitions of the ratio of the two median runs.
#
#   bash bench/floors.sh [SOURCE_TREE]
#
# Rows: the smallest test (K=4 N=50) also against a static program that only
# exits; the largest trips of a contest (K=11 and K=20, N=9000); routes of
# every length (about 3 MB each, K = 16 to 1000); the growth curve of 11-digit
# routes from 100 bytes to BENCH_MAX_BYTES, each size also against `wc -l` of
# the same file; 100 MB of 10-digit routes, and the same with a carriage
# return after every byte; the 1 GB trip of long routes and 1 GB of random
# bytes without a line break, both also against `wc -l`. The growth figures
# go to bench/growth.tsv (size, seconds a run of the verifier, of its floor,
# of `wc -l`), from which bench/plot.sh draws bench/growth.png.
#
# Environment: BENCH_REPETITIONS (default 7), BENCH_MAX_BYTES (default
# 1000000000), BENCH_CMAKE_ARGS (more arguments for configuring the build, such
# as -DVERIFIER_SCAN_FORM=Sse2). "report" is written on tmpfs (/dev/shm) where
# there is one. The data needs about 4 * BENCH_MAX_BYTES of free space in
# TMPDIR.
set -euo pipefail
bench=$(cd "$(dirname "$0")" && pwd)
tree=$(cd "${1:-$bench/..}" && pwd)
# shellcheck source=bench/common.sh
source "$bench/common.sh"
repetitions=${BENCH_REPETITIONS:-7}
max_bytes=${BENCH_MAX_BYTES:-1000000000}

work=$(mktemp -d "${TMPDIR:-/tmp}/verifier-floors.XXXXXX")
run_in=$work/run
[ -d /dev/shm ] && [ -w /dev/shm ] && run_in=$(mktemp -d /dev/shm/verifier-floors.XXXXXX)
trap 'rm -rf "$work" "$run_in"' EXIT

echo "building the release binary of $tree" >&2
# shellcheck disable=SC2086 # BENCH_CMAKE_ARGS is a list of arguments
cmake -S "$tree" -B "$work/build" -DCMAKE_BUILD_TYPE=Release -DVERIFIER_TESTS=OFF \
  ${BENCH_CMAKE_ARGS:-} >/dev/null
cmake --build "$work/build" --target verifier -j "$(nproc)" >/dev/null
cc -O2 -o "$work/runner" "$bench/runner.c"
cc -O2 -static -o "$work/trivial" "$bench/trivial.c"
cc -O2 -static -o "$work/file_calls" "$bench/file_calls.c"
cc -O2 -o "$work/generate" "$bench/generate.c"

# The runs of a file of SIZE bytes: enough for about a second of the
# verifier, at least 3.
runs_for() { local runs=$((400000000 / ($1 + 200000))); echo $((runs < 3 ? 3 : runs)); }

programs=$work/programs
fresh_copies() {
  rm -rf "$programs" && mkdir "$programs"
  cp "$work/build/verifier" "$work/trivial" "$work/file_calls" "$(command -v wc)" "$programs/"
}

# measure DIR OUTPUT YARDSTICK...: the median ratio of the verifier on
# DIR/input.txt, OUTPUT, DIR/answer.txt to the yardstick, and the medians of
# one run of each; "floor" as the yardstick stands for file_calls on the same
# files. Sets ratio, spread, own and theirs.
measure() {
  local dir=$1 output=$2
  shift 2
  local yardstick=("$@")
  [ "$1" = floor ] && yardstick=(file_calls 5 "$dir/input.txt" "$output" "$dir/answer.txt")
  yardstick[0]=$programs/${yardstick[0]}
  local runs ratios=() owns=() theirs_all=() r order measured own_s theirs_s
  runs=$(runs_for "$(stat -c %s "$output")")
  for ((r = 0; r < repetitions; ++r)); do
    rm -rf "$run_in/run" && mkdir -p "$run_in/run"
    fresh_copies
    order=()
    ((r % 2 == 1)) && order=(-b)
    measured=$(cd "$run_in/run" && "$work/runner" "${order[@]}" "$runs" "${yardstick[@]}" -- \
      "$programs/verifier" 5 "$dir/input.txt" "$output" "$dir/answer.txt")
    read -r _ _ _ _ theirs_s own_s <<<"$measured"
    ratios+=("$(quotient "$own_s" "$theirs_s" 3)")
    owns+=("$own_s")
    theirs_all+=("$theirs_s")
  done
  ratio=$(printf '%s\n' "${ratios[@]}" | median)
  spread=$(printf '%s\n' "${ratios[@]}" | sort -g | sed -n '1p;$p' | paste -sd-)
  own=$(printf '%s\n' "${owns[@]}" | median)
  theirs=$(printf '%s\n' "${theirs_all[@]}" | median)
}

row() { printf '| %s | %s | %s | %s | %s | %s |\n' "$@"; }
# trip NAME K N: a valid trip in $work/NAME.
trip() { mkdir -p "$work/$1" && "$work/generate" trip "$work/$1" "$2" "$3" 7; }
kb() { awk -v b="$(stat -c %s "$1")" 'BEGIN { printf "%.3g MB", b / 1e6 }'; }

echo "measuring ($repetitions repetitions)" >&2
echo "| output | against | ratio (median) | spread | verifier s/run | yardstick s/run |"
echo "|---|---|---|---|---|---|"
trip small 4 50
measure "$work/small" "$work/small/output.txt" trivial
row "K=4 N=50 ($(kb "$work/small/output.txt"))" "exit only" "$ratio" "$spread" "$own" "$theirs"
measure "$work/small" "$work/small/output.txt" floor
row "K=4 N=50" "its floor" "$ratio" "$spread" "$own" "$theirs"
for k in 11 20; do
  trip typical "$k" 9000
  measure "$work/typical" "$work/typical/output.txt" floor
  row "K=$k N=9000 ($(kb "$work/typical/output.txt"))" "its floor" "$ratio" "$spread" "$own" \
    "$theirs"
  rm -rf "$work/typical"
done
for k in 16 20 31 32 33 40 63 64 100 127 128 254 255 1000; do
  trip "k$k" "$k" $((3000000 / (k + 1) - 1))
  measure "$work/k$k" "$work/k$k/output.txt" floor
  row "3 MB of $k-digit routes" "its floor" "$ratio" "$spread" "$own" "$theirs"
  rm -rf "$work/k$k"
done

# The growth curve, 11-digit routes.
growth=$bench/growth.tsv
printf 'bytes\tverifier\tfloor\twc\n' >"$growth.partial"
for ((size = 100; size <= max_bytes; size *= 10)); do
  trip "growth" 11 $((size / 12 > 1 ? size / 12 - 1 : 1))
  output=$work/growth/output.txt
  measure "$work/growth" "$output" floor
  row "$(kb "$output") of 11-digit routes" "its floor" "$ratio" "$spread" "$own" "$theirs"
  floor_s=$theirs
  measure "$work/growth" "$output" wc -l "$output"
  row "$(kb "$output") of 11-digit routes" "\`wc -l\`" "$ratio" "$spread" "$own" "$theirs"
  printf '%s\t%s\t%s\t%s\n' "$(stat -c %s "$output")" "$own" "$floor_s" "$theirs" >>"$growth.partial"
  rm -rf "$work/growth"
done
mv "$growth.partial" "$growth"

if ((max_bytes >= 100000000)); then
  trip k10 10 $((100000000 / 11 - 1))
  measure "$work/k10" "$work/k10/output.txt" floor
  row "100 MB of 10-digit routes" "its floor" "$ratio" "$spread" "$own" "$theirs"
  trip every-byte 10 $((50000000 / 11 - 1))
  "$work/generate" returns every-byte "$work/every-byte/output.txt" "$work/every-byte.txt" 7
  measure "$work/every-byte" "$work/every-byte.txt" floor
  row "100 MB, a CR after every byte of 10-digit routes" "its floor" "$ratio" "$spread" "$own" \
    "$theirs"
  rm -rf "$work/k10" "$work/every-byte" "$work/every-byte.txt"
fi
if ((max_bytes >= 1000000000)); then
  trip large $((1000000000 / 9001 - 1)) 9000
  for yardstick in floor wc; do
    if [ "$yardstick" = floor ]; then
      measure "$work/large" "$work/large/output.txt" floor
    else
      measure "$work/large" "$work/large/output.txt" wc -l "$work/large/output.txt"
    fi
    row "1 GB trip, K=$((1000000000 / 9001 - 1)) N=9000" "$yardstick" "$ratio" "$spread" "$own" \
      "$theirs"
  done
  rm -rf "$work/large"
  "$work/generate" one-line "$work/one-line.txt" 1000000000 3
  for yardstick in floor wc; do
    if [ "$yardstick" = floor ]; then
      measure "$work/small" "$work/one-line.txt" floor
    else
      measure "$work/small" "$work/one-line.txt" wc -l "$work/one-line.txt"
    fi
    row "1 GB line without a break" "$yardstick" "$ratio" "$spread" "$own" "$theirs"
  done
fi
echo
echo "machine: $(lscpu | sed -n 's/^Model name: *//p' | head -1), $(nproc) cores;" \
  "load average $(cut -d' ' -f1-3 /proc/loadavg); source $(git -C "$tree" log -1 --format=%h 2>/dev/null || echo 'no git')"
