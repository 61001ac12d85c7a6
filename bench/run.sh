#!/usr/bin/env bash
# Benchmarks the release build of the verifier against yardsticks run side by
# side on the same machine, and prints a table of ratios (median of several
# repetitions, each the ratio of the two programs' median runs; the order of
# the two alternates between repetitions).
#
#   bash bench/run.sh [SOURCE_TREE]
#
# SOURCE_TREE (default: this repository) is the tree to build and measure, so
# that an older commit can be measured with the same script:
#   git archive COMMIT | tar -x -C /tmp/old && bash bench/run.sh /tmp/old
#
# The runs are made as a contest system makes them: before every repetition
# both programs are copied afresh into one folder of the data directory's file
# system, so that both files lie in the page cache alike (a program runs about
# 10 % faster from the large pages of a fresh copy than from the small ones of
# a file read back after eviction, or on tmpfs); the small tests go round a
# rotation of BENCH_TESTS generated tests, so that no run replays the output of
# the run before it and finds the branch predictors trained on it.
#
# Environment: BENCH_REPETITIONS (default 9), BENCH_RUNS (runs per measurement
# of the per-run cost and of the typical sizes, default 2000), BENCH_TESTS
# (tests in the rotation of each small measurement, default 16),
# BENCH_LARGE_RUNS (runs per measurement on the large files, default 3),
# BENCH_BYTES (size of the large files, default 1000000000), BENCH_ONLY=per-run
# (everything but the large files), BENCH_CMAKE_ARGS (more arguments for
# configuring the build, such as -DVERIFIER_SCAN_FORM=Plain to measure the plain
# scans, or -DVERIFIER_HARDENING_OMIT=pie). The runs write "report" into a
# directory on tmpfs (/dev/shm) where there is one, so that they show the
# program's cost and not the disk's, and the small tests once more into the
# data directory (a disk file system, as a contest system's), where "report"
# is rewritten run after run. The peak memory is that of the program itself
# (peak.c), measured in one more run of each. The data is generated into a
# temporary directory that is removed afterwards; it needs about 3 *
# BENCH_BYTES of free space.
set -euo pipefail
bench=$(cd "$(dirname "$0")" && pwd)
tree=$(cd "${1:-$bench/..}" && pwd)
# shellcheck source=bench/common.sh
source "$bench/common.sh"
repetitions=${BENCH_REPETITIONS:-9}
runs=${BENCH_RUNS:-2000}
tests=${BENCH_TESTS:-16}
large_runs=${BENCH_LARGE_RUNS:-3}
bytes=${BENCH_BYTES:-1000000000}

scratch_folders verifier-bench
if [ "${BENCH_ONLY:-}" != per-run ]; then
  free_kib=$(df -Pk "$work" | awk 'NR == 2 { print $4 }')
  if ((free_kib < 3 * bytes / 1024 + 1048576)); then
    echo "bench: $work has ${free_kib} KiB free; needs about $((3 * bytes / 1024)) KiB" >&2
    exit 1
  fi
fi

echo "building the release binary of $tree" >&2
# shellcheck disable=SC2086 # BENCH_CMAKE_ARGS is a list of arguments
cmake -S "$tree" -B "$work/build" -DCMAKE_BUILD_TYPE=Release -DVERIFIER_TESTS=OFF \
  ${BENCH_CMAKE_ARGS:-} >/dev/null
cmake --build "$work/build" --target verifier -j "$(nproc)" >/dev/null
verifier=$work/build/verifier
cc -O2 -o "$work/runner" "$bench/runner.c"
cc -O2 -static -o "$work/trivial" "$bench/trivial.c"
cc -O2 -static -o "$work/file_calls" "$bench/file_calls.c"
cc -O2 -static-pie -fPIE -o "$work/file_calls_pie" "$bench/file_calls.c"
cc -O2 -o "$work/generate" "$bench/generate.c"
cc -O2 -o "$work/peak" "$bench/peak.c"

echo "generating the data in $work" >&2
transfers=9000
digits=$((bytes / (transfers + 1) - 1))  # (K + 1) * (N + 1) - 1 bytes in line 2
# trips DIR K N SEED: the rotation's tests DIR/0 ... DIR/(tests - 1), each
# with routes of its own.
trips() {
  for ((t = 0; t < tests; ++t)); do
    mkdir -p "$1/$t"
    "$work/generate" trip "$1/$t" "$2" "$3" $(($4 * 1000 + t))
  done
}
trips "$work/small" 4 50 1
# Typical sizes of a real test: N = 9000 transfers of K-digit routes.
typical_digits=(2 4 11 20)
for k in "${typical_digits[@]}"; do trips "$work/typical-$k" "$k" 9000 $((10 + k)); done
if [ "${BENCH_ONLY:-}" != per-run ]; then
  mkdir "$work/large"
  "$work/generate" trip "$work/large" "$digits" "$transfers" 2
  "$work/generate" one-line "$work/one-line.txt" "$bytes" 3
  "$work/generate" lines "$work/lines.txt" "$bytes" 4
  cat "$work/large/output.txt" "$work/one-line.txt" "$work/lines.txt" >/dev/null  # page cache
fi

# The first 16 bytes of the verdict lines that the runs must write.
accepted=$(printf '5 - \xcf\xf0\xe0\xe2\xe8\xeb\xfc\xed\xe0 \xe2\xb3' | od -An -tx1)
wrong_count=$(printf '0 - \xcd\xe5\xef\xf0\xe0\xe2\xe8\xeb\xfc\xed\xe0 ' | od -An -tx1)


# The programs as a contest system has them: copied afresh, all into one
# folder, before every repetition. A yardstick named by a path is copied as
# well; `wc` is taken from the PATH.
programs=$work/programs
fresh_copies() {
  rm -rf "$programs" && mkdir "$programs"
  cp "$verifier" "$work/trivial" "$work/file_calls" "$work/file_calls_pie" "$(command -v wc)" \
    "$programs/"
}

# side_by_side NAME COUNT TESTS OUTPUT INPUT ANSWER EXPECTED YARDSTICK...: runs
# the yardstick and the verifier (points 5, INPUT, OUTPUT, ANSWER) COUNT times
# each, taking turns, in the directory $run_in/run; as many repetitions,
# alternating which goes first. With TESTS above 0 the runs go round that many
# tests: "{}" in the file names is the test's number. Both programs are run
# from fresh copies in $programs (the yardstick by its name there). Fails when
# the report does not begin with EXPECTED.
results=()
side_by_side() {
  local name=$1 count=$2 rotation=$3 output=$4 input=$5 answer=$6 expected=$7
  shift 7
  local yardstick=("$programs/$(basename "$1")" "${@:2}")
  local run=$run_in/run ratios=() own=() theirs=()
  for ((r = 0; r < repetitions; ++r)); do
    rm -rf "$run" && mkdir "$run"
    fresh_copies
    local order=() measured
    ((r % 2 == 1)) && order=(-b)
    ((rotation > 0)) && order+=(-t "$rotation")
    measured=$(cd "$run" && "$work/runner" "${order[@]}" "$count" "${yardstick[@]}" -- \
      "$programs/verifier" 5 "$input" "$output" "$answer")
    if [ "$(head -c 16 "$run/report" | od -An -tx1)" != "$expected" ]; then
      echo "bench: unexpected verdict for $output" >&2
      exit 1
    fi
    # The medians of the runs: a run that another process on the machine
    # delays moves a total, not a median.
    read -r _ _ _ _ theirs_s own_s <<<"$measured"
    ratios+=("$(quotient "$own_s" "$theirs_s" 3)")
    own+=("$(quotient "$own_s" 1 6)")
    theirs+=("$(quotient "$theirs_s" 1 6)")
  done
  local peak yardstick_peak first=(5 "${input//\{\}/0}" "${output//\{\}/0}" "${answer//\{\}/0}")
  peak=$(cd "$run" && "$work/peak" "$programs/verifier" "${first[@]}")
  yardstick_peak=$(cd "$run" && "$work/peak" "${yardstick[@]//\{\}/0}")
  local spread
  spread=$(printf '%s\n' "${ratios[@]}" | sort -g | sed -n '1p;$p' | paste -sd' ' |
    awk '{ printf "%.3f-%.3f", $1, $2 }')
  results+=("$name|$(printf '%s\n' "${ratios[@]}" | median)|$spread|$(printf '%s\n' "${own[@]}" | median)|$(printf '%s\n' "${theirs[@]}" | median)|$peak|$yardstick_peak|${ratios[*]}")
}

small=$work/small/{}
large=$work/large
size="$((bytes / 1000000)) MB"
echo "measuring ($repetitions repetitions)" >&2
kib() { echo "$(($(stat -c %s "${1//\{\}/0}") / 1024)) KB"; }
disk=$(df -PT "$work" | awk 'NR == 2 { print $2 }')
run_in=$quick
side_by_side "per run: K=4 N=50 Accepted / static C exit (x$runs, $tests tests)" "$runs" "$tests" \
  "$small/output.txt" "$small/input.txt" "$small/answer.txt" "$accepted" trivial
side_by_side "per run: the same / C making only its file calls (x$runs, $tests tests)" "$runs" \
  "$tests" "$small/output.txt" "$small/input.txt" "$small/answer.txt" "$accepted" \
  file_calls 5 "$small/input.txt" "$small/output.txt" "$small/answer.txt"
side_by_side "per run: the same / that C program static-pie (x$runs, $tests tests)" "$runs" \
  "$tests" "$small/output.txt" "$small/input.txt" "$small/answer.txt" "$accepted" \
  file_calls_pie 5 "$small/input.txt" "$small/output.txt" "$small/answer.txt"
for k in "${typical_digits[@]}"; do
  typical=$work/typical-$k/{}
  side_by_side "typical: K=$k N=9000 ($(kib "$typical/output.txt")) Accepted / static C exit (x$runs, $tests tests)" \
    "$runs" "$tests" "$typical/output.txt" "$typical/input.txt" "$typical/answer.txt" "$accepted" \
    trivial
done
typical=$work/typical-11/{}
side_by_side "typical: K=11 N=9000 / C making only its file calls (x$runs, $tests tests)" \
  "$runs" "$tests" "$typical/output.txt" "$typical/input.txt" "$typical/answer.txt" "$accepted" \
  file_calls 5 "$typical/input.txt" "$typical/output.txt" "$typical/answer.txt"
run_in=$work
side_by_side "per run, report on $disk / static C exit (x$runs, $tests tests)" "$runs" "$tests" \
  "$small/output.txt" "$small/input.txt" "$small/answer.txt" "$accepted" trivial
side_by_side "typical K=11 N=9000, report on $disk / static C exit (x$runs, $tests tests)" "$runs" \
  "$tests" "$typical/output.txt" "$typical/input.txt" "$typical/answer.txt" "$accepted" trivial
if [ "${BENCH_ONLY:-}" != per-run ]; then
  side_by_side "$size trip K=$digits N=$transfers Accepted / wc -l" "$large_runs" 0 \
    "$large/output.txt" "$large/input.txt" "$large/answer.txt" "$accepted" wc -l "$large/output.txt"
  side_by_side "$size one line without break / wc -l" "$large_runs" 0 \
    "$work/one-line.txt" "$work/small/0/input.txt" "$work/small/0/answer.txt" "$wrong_count" \
    wc -l "$work/one-line.txt"
  side_by_side "$size lines of random bytes / wc -l" "$large_runs" 0 \
    "$work/lines.txt" "$work/small/0/input.txt" "$work/small/0/answer.txt" "$wrong_count" \
    wc -l "$work/lines.txt"
fi

model=$(lscpu | sed -n 's/^Model name: *//p' | head -1)
echo
echo "machine: $model, $(nproc) cores; $(uname -sr); $(c++ --version | head -1)"
echo "source: $tree ($(git -C "$tree" log -1 --format=%h 2>/dev/null || echo 'no git'))"
printf '\n| %s | %s | %s | %s | %s | %s | %s | %s |\n' "measurement" "ratio (median)" "spread" \
  "verifier s/run" "yardstick s/run" "verifier peak KiB" "yardstick peak KiB" "ratios"
printf '|---|---|---|---|---|---|---|---|\n'
for row in "${results[@]}"; do
  IFS='|' read -r name ratio spread own theirs peak yardstick_peak all <<<"$row"
  printf '| %s | %s | %s | %s | %s | %s | %s | %s |\n' "$name" "$ratio" "$spread" "$own" "$theirs" \
    "$peak" "$yardstick_peak" "$all"
done
echo
echo "goals: per run <= 1.08 on tmpfs; K=11 N=9000 <= 1.20 on tmpfs; 1 GB trip <= 1.10;"
echo "peak < 1 MiB + what K needs (two routes, 4 K bytes)"
