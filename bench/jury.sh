#!/usr/bin/env bash
# Benchmarks the jury's program (verifier-jury count) against yardsticks run
# side by side on the same machine, and prints a table of ratios: the median
# over the repetitions, each repetition on another task input of the row and
# with the order of the two programs alternating. Before each repetition both
# programs are copied afresh into the same folder, so that neither gains from
# the page cache holding its program file.
#
#   bash bench/jury.sh [SOURCE_TREE]
#
# Rows: the largest task (K = 1000000, 100 x 100 routes, 200 MB) against
# wc -l of the same file, for count and for validate, with the peak memory of verifier-jury beside the
# file's size; a typical task (K = 11) against a static program that only
# exits; and one run of check on the first largest task and its 840 MB answer,
# its time and peak memory.
#
# Environment: BENCH_REPETITIONS (default 9), BENCH_RUNS (runs per
# measurement of the typical task, default 1000), BENCH_LARGE_RUNS (runs per
# measurement of the largest task, default 5), BENCH_LARGE_TASKS (how many
# different largest tasks, default 3; each takes 200 MB in a temporary
# directory).
set -euo pipefail
bench=$(cd "$(dirname "$0")" && pwd)
tree=$(cd "${1:-$bench/..}" && pwd)
# shellcheck source=bench/common.sh
source "$bench/common.sh"
repetitions=${BENCH_REPETITIONS:-9}
runs=${BENCH_RUNS:-1000}
large_runs=${BENCH_LARGE_RUNS:-5}
large_tasks=${BENCH_LARGE_TASKS:-3}

work=$(mktemp -d "${TMPDIR:-/tmp}/verifier-jury-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT

echo "building the release binary of verifier-jury from $tree" >&2
cmake -S "$tree" -B "$work/build" -DCMAKE_BUILD_TYPE=Release -DVERIFIER_TESTS=OFF >/dev/null
cmake --build "$work/build" --target verifier-jury -j "$(nproc)" >/dev/null
cc -O2 -o "$work/runner" "$bench/runner.c"
cc -O2 -static -o "$work/trivial" "$bench/trivial.c"
cc -O2 -o "$work/jury_task" "$bench/jury_task.c"
cc -O2 -o "$work/peak" "$bench/peak.c"

echo "generating the task inputs in $work" >&2
for ((i = 1; i <= repetitions; ++i)); do
  "$work/jury_task" "$work/typical-$i.txt" 11 $((1 + i * 37 % 100)) $((1 + i * 53 % 100)) "$i"
done
for ((i = 1; i <= large_tasks; ++i)); do
  "$work/jury_task" "$work/large-$i.txt" 1000000 100 100 $((100 + i))
  cat "$work/large-$i.txt" >/dev/null  # into the page cache
done


# fresh PROGRAM...: copies each program afresh into $work/bin.
fresh() {
  rm -rf "${work:?}/bin" && mkdir "$work/bin"
  for program in "$@"; do cp "$program" "$work/bin/"; done
}

# side_by_side NAME COUNT TASKS YARDSTICK_PROGRAM [YARDSTICK_ARGUMENT...]: the
# yardstick and verifier-jury $command (count unless set), COUNT runs each,
# taking turns; in
# repetition r on task input r of the TASKS ones, the yardstick's arguments
# naming it as {} does.
results=()
command=count
side_by_side() {
  local name=$1 count=$2 tasks=$3 yardstick=$4
  shift 4
  local ratios=() own=() theirs=() task=
  for ((r = 0; r < repetitions; ++r)); do
    task=$(printf '%s\n' "$tasks" | tr ' ' '\n' | sed -n "$((r % $(wc -w <<<"$tasks") + 1))p")
    fresh "$work/build/verifier-jury" "$yardstick"
    local order=() measured arguments=()
    ((r % 2 == 1)) && order=(-b)
    for argument in "$@"; do arguments+=("${argument//\{\}/$task}"); done
    measured=$("$work/runner" "${order[@]}" "$count" "$work/bin/$(basename "$yardstick")" \
      "${arguments[@]}" -- "$work/bin/verifier-jury" "$command" "$task")
    read -r theirs_s own_s _ _ <<<"$measured"
    ratios+=("$(quotient "$own_s" "$theirs_s" 3)")
    own+=("$(quotient "$own_s" "$count" 6)")
    theirs+=("$(quotient "$theirs_s" "$count" 6)")
  done
  local peak
  peak=$("$work/peak" "$work/bin/verifier-jury" "$command" "$task")
  results+=("$name|$(printf '%s\n' "${ratios[@]}" | median)|$(printf '%s\n' "${own[@]}" | median)|$(printf '%s\n' "${theirs[@]}" | median)|${peak%% *} KiB ${peak#* }|$(stat -c %s "$task") bytes|${ratios[*]}")
}

echo "measuring ($repetitions repetitions)" >&2
typical=$(printf '%s ' "$work"/typical-*.txt)
large=$(printf '%s ' "$work"/large-*.txt)
side_by_side "typical: K=11, up to 100 x 100 routes / static C exit (x$runs)" "$runs" \
  "$typical" "$work/trivial"
side_by_side "largest: K=1000000, 100 x 100 routes / wc -l (x$large_runs)" "$large_runs" \
  "$large" "$(command -v wc)" -l "{}"
command=validate
side_by_side "validate, largest / wc -l (x$large_runs)" "$large_runs" \
  "$large" "$(command -v wc)" -l "{}"
command=count

# check: one run on the first largest task and its answer (840 MB, written by
# verifier-jury answer), its peak memory and time beside those of count.
"$work/build/verifier-jury" answer "$work/large-1.txt" >"$work/large-1.ans"
check_peak=$("$work/peak" "$work/build/verifier-jury" check "$work/large-1.txt" "$work/large-1.ans")
check_time=$( { TIMEFORMAT=%R; time "$work/build/verifier-jury" check "$work/large-1.txt" \
  "$work/large-1.ans"; } 2>&1)
rm -f "$work/large-1.ans"

printf '| %s | %s | %s | %s | %s | %s | %s |\n' row ratio "jury s/run" "yardstick s/run" \
  "jury peak" "task input" "ratios"
printf '|---|---|---|---|---|---|---|\n'
for row in "${results[@]}"; do
  IFS='|' read -r name ratio own theirs peak size all <<<"$row"
  printf '| %s | %s | %s | %s | %s | %s | %s |\n' "$name" "$ratio" "$own" "$theirs" "$peak" \
    "$size" "$all"
done
printf '\ncheck, largest task and its %s answer: %s s, peak %s KiB %s\n' "840 MB" "$check_time" \
  "${check_peak%% *}" "${check_peak#* }"
