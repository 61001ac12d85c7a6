#!/usr/bin/env bash
# Each front end against the verifier on the same tests, side by side as
# bench/run.sh measures: both programs copied afresh into one folder before
# every repetition, `runner` taking them in turns (the order reversed in every
# other repetition) round a rotation of generated tests, each repetition giving
# the ratio of the two programs' median runs; the table gives the median ratio
# (front end / verifier) over the repetitions. Each program is called as its
# judging system calls it: the verifier with the points and its three files
# (its report on tmpfs), verifier-testlib and verifier-ejudge with input,
# output and answer, verifier-cms with input, answer and output,
# verifier-kattis with input, answer and a feedback folder, the output on its
# standard input (accepted with status 42). Two cases: K = 4, N = 50 (the cost
# of a run) and K = 11, N = 9000 (a contest's largest trip), all Accepted.
#
#   bash bench/front_ends.sh [SOURCE_TREE]
#
# Environment: BENCH_REPETITIONS (default 9), BENCH_RUNS (runs of each program
# per repetition, default 2000), BENCH_TESTS (tests in the rotation, default
# 16).
set -euo pipefail
bench=$(cd "$(dirname "$0")" && pwd)
tree=$(cd "${1:-$bench/..}" && pwd)
# shellcheck source=bench/common.sh
source "$bench/common.sh"
repetitions=${BENCH_REPETITIONS:-9}
runs=${BENCH_RUNS:-2000}
tests=${BENCH_TESTS:-16}
front_ends=(verifier-testlib verifier-ejudge verifier-cms verifier-kattis)

scratch_folders verifier-front-ends

echo "building the release programs of $tree" >&2
cmake -S "$tree" -B "$work/build" -DCMAKE_BUILD_TYPE=Release -DVERIFIER_TESTS=OFF >/dev/null
cmake --build "$work/build" --target verifier "${front_ends[@]}" -j "$(nproc)" >/dev/null
cc -O2 -o "$work/runner" "$bench/runner.c"
cc -O2 -o "$work/generate" "$bench/generate.c"
trip_cases "$tests"

# compare FRONT_END CASE: the front end against the verifier on the tests in
# $quick/CASE; prints the median ratio (front end / verifier), the median
# seconds a run of each, all ratios.
compare() {
  local front_end=$1 files="$quick/$2/{}"
  local arguments status=0
  case $front_end in
    verifier-cms) arguments=("$files/input.txt" "$files/answer.txt" "$files/output.txt") ;;
    verifier-kattis)
      arguments=("$files/input.txt" "$files/answer.txt" "$quick/feedback" "<$files/output.txt")
      status=42
      ;;
    *) arguments=("$files/input.txt" "$files/output.txt" "$files/answer.txt") ;;
  esac
  local ratios=() own=() theirs=() r order measured own_s theirs_s
  for ((r = 0; r < repetitions; ++r)); do
    order=(-t "$tests" -e "$status")
    ((r % 2 == 1)) && order+=(-b)
    rm -rf "$work/programs" "$quick/run" "$quick/feedback"
    mkdir "$work/programs" "$quick/run" "$quick/feedback"
    cp "$work/build/verifier" "$work/build/$front_end" "$work/programs/"
    measured=$(cd "$quick/run" && "$work/runner" "${order[@]}" "$runs" "$work/programs/verifier" 5 \
      "$files/input.txt" "$files/output.txt" "$files/answer.txt" -- \
      "$work/programs/$front_end" "${arguments[@]}")
    read -r _ _ _ _ theirs_s own_s <<<"$measured"
    ratios+=("$(quotient "$own_s" "$theirs_s" 4)")
    own+=("$(quotient "$own_s" 1 6)")
    theirs+=("$(quotient "$theirs_s" 1 6)")
  done
  echo "$(printf '%s\n' "${ratios[@]}" | median) $(printf '%s\n' "${own[@]}" | median)" \
    "$(printf '%s\n' "${theirs[@]}" | median) ${ratios[*]}"
}

echo "measuring ($repetitions repetitions of $runs runs each, $tests tests)" >&2
printf '\n| front end | case | front end / verifier (median) | front end s/run | verifier s/run | ratios |\n'
printf '|---|---|---|---|---|---|\n'
for front_end in "${front_ends[@]}"; do
  for case in small typical; do
    read -r ratio own theirs all <<<"$(compare "$front_end" "$case")"
    [ "$case" = small ] && shown="K=4 N=50" || shown="K=11 N=9000"
    printf '| %s | %s | %s | %s | %s | %s |\n' "$front_end" "$shown" "$ratio" "$own" "$theirs" \
      "$all"
  done
done
echo
echo "machine: $(lscpu | sed -n 's/^Model name: *//p' | head -1), $(nproc) cores; load $(cut -d' ' -f1-3 /proc/loadavg)"
echo "source: $tree ($(git -C "$tree" log -1 --format=%h 2>/dev/null || echo 'no git'))"
