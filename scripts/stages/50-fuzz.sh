#!/usr/bin/env bash
# Builds the libFuzzer targets of tests/fuzz with clang (ASan+UBSan) into
# build-fuzz/ and runs each for a bounded time, starting from the seed corpus
# committed beside them (side by side when there are cores enough). Any finding
# (a crash, a broken property, a time-out, memory beyond the limit) fails the
# stage; the input that caused it is left in build-fuzz/findings/. FUZZ_SECONDS
# sets the time per target (default 60). Then every 32-bit value goes through
# the integer conversion once (about a minute on 15 cores, a few on 2).
# Last, the targets built with coverage counters (build-fuzz-coverage/) replay
# the corpora, and the stage prints the share of the lines of
# src/verification/ and src/scan/ (the scan kernels, every form of them that
# this processor runs) that they reach: the committed seeds alone, and with
# what this run's fuzzing added. The seeds' share must not fall below the floor
# in 50-fuzz.coverage-floor beside this script.
set -euo pipefail
cd "$(dirname "$0")/../.."
bash scripts/install-prerequisites.sh cmake make clang-14 libclang-rt-14-dev llvm-14 libyaml-cpp-dev
cmake -S tests/fuzz -B build-fuzz -DCMAKE_CXX_COMPILER=clang++-14 >/dev/null
cmake --build build-fuzz -j "$(nproc)"
seconds="${FUZZ_SECONDS:-60}"
targets=(examine_output jury_files integer_text front_ends)
# Seeds of a target beyond its own folder: the front ends judge outputs too.
declare -A more_seeds=([front_ends]=tests/fuzz/corpus/examine_output)
mkdir -p build-fuzz/findings

fuzz() {
  local target="$1"
  local dictionary=()
  [ -f "tests/fuzz/$target.dict" ] && dictionary=(-dict="tests/fuzz/$target.dict")
  local seeds=("tests/fuzz/corpus/$target")
  [ -n "${more_seeds[$target]:-}" ] && seeds+=("${more_seeds[$target]}")
  mkdir -p "build-fuzz/corpus/$target"
  "build-fuzz/${target}_fuzzer" "${dictionary[@]}" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -malloc_limit_mb=512 -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$target-" \
    "build-fuzz/corpus/$target" "${seeds[@]}" >"build-fuzz/$target.log" 2>&1
}

declare -A status
if [ "$(nproc)" -ge 4 ]; then
  declare -A pids
  for target in "${targets[@]}"; do
    echo "fuzzing $target for $seconds s"
    fuzz "$target" &
    pids[$target]=$!
  done
  for target in "${targets[@]}"; do
    status[$target]=0
    wait "${pids[$target]}" || status[$target]=$?
  done
else
  for target in "${targets[@]}"; do
    echo "fuzzing $target for $seconds s"
    status[$target]=0
    fuzz "$target" || status[$target]=$?
  done
fi

failed=0
for target in "${targets[@]}"; do
  log="build-fuzz/$target.log"
  echo "-- $target"
  if [ "${status[$target]}" -ne 0 ]; then
    grep -E -A12 'broken property|ERROR|runtime error' "$log" | head -40 || tail -40 "$log"
    echo "finding in $target: see $log and build-fuzz/findings/"
    failed=1
  fi
  grep -E 'stat::number_of_executed_units|stat::peak_rss_mb' "$log" || true
done
[ "$failed" -eq 0 ]

echo "converting every 32-bit value back from its texts"
build-fuzz/integer_text_sweep

echo "line coverage of src/verification/ and src/scan/ reached by the corpora"
cmake -S tests/fuzz -B build-fuzz-coverage -DCMAKE_CXX_COMPILER=clang++-14 -DFUZZ_COVERAGE=ON \
  >/dev/null
cmake --build build-fuzz-coverage -j "$(nproc)" >/dev/null

# Replays the given corpora of every target (-runs=0 runs each input once) and
# prints the percentage of the lines of src/verification/ and src/scan/ that
# they reached.
covered_lines() {
  local which=$1 profiles="build-fuzz-coverage/$1" target objects=()
  rm -rf "$profiles" && mkdir -p "$profiles"
  for target in "${targets[@]}"; do
    local corpora=("tests/fuzz/corpus/$target")
    [ -n "${more_seeds[$target]:-}" ] && corpora+=("${more_seeds[$target]}")
    [ "$which" = all ] && corpora+=("build-fuzz/corpus/$target")
    LLVM_PROFILE_FILE="$profiles/$target-%p.profraw" "build-fuzz-coverage/${target}_fuzzer" \
      -runs=0 "${corpora[@]}" >"$profiles/$target.log" 2>&1
    objects+=(-object "build-fuzz-coverage/${target}_fuzzer")
  done
  llvm-profdata-14 merge -sparse "$profiles"/*.profraw -o "$profiles/merged.profdata"
  # A row a source file: its lines are the 8th column, the missed ones the 9th.
  llvm-cov-14 report -instr-profile="$profiles/merged.profdata" "${objects[@]:1}" 2>/dev/null |
    awk '$1 ~ /\/src\/(verification|scan)\// { lines += $8; missed += $9 }
         END { printf "%.2f\n", lines ? 100 * (lines - missed) / lines : 0 }'
}

by_seeds=$(covered_lines seeds)
all=$(covered_lines all)
floor=$(cat scripts/stages/50-fuzz.coverage-floor)
echo "lines of src/verification/ and src/scan/ reached: ${by_seeds} % by the seeds, ${all} % with this run's corpus" \
  "(floor ${floor} %)"
awk -v seeds="$by_seeds" -v floor="$floor" 'BEGIN { exit !(seeds >= floor) }' ||
  { echo "the seeds reach less of src/verification/ and src/scan/ than the floor"; exit 1; }
