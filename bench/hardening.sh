#!/usr/bin/env bash
# The cost of each hardening flag (cmake/hardening.cmake) on a run: the
# program with every flag on (static-pie too, which the release leaves out on
# Linux: VERIFIER_STATIC_PIE), against the same program built without that one
# flag, and against one built with none of them. Both programs of a
# pair are run by `runner` in turns, the order reversed in every other
# repetition, as bench/run.sh runs them: copied afresh into one folder of the
# data directory's file system before every repetition, going round a
# rotation of generated tests; each repetition gives the ratio of the two
# programs' median runs. Two cases: the per-run case (K = 4, N = 50) and a
# realistic test (K = 11, N = 9000), both Accepted, report on tmpfs. The table
# gives the median ratio over the repetitions. A first row compares the
# program with every flag on ("shipped" below) with a copy of itself.
#
#   bash bench/hardening.sh [SOURCE_TREE]
#
# Environment: BENCH_REPETITIONS (default 9), BENCH_RUNS (runs of each program
# per repetition, default 2000), BENCH_TESTS (tests in the rotation, default
# 16), BENCH_PROGRAM (verifier or a front end such as verifier-testlib, default
# verifier), BENCH_FLAGS (the flags to measure, default all six).
set -euo pipefail
bench=$(cd "$(dirname "$0")" && pwd)
tree=$(cd "${1:-$bench/..}" && pwd)
# shellcheck source=bench/common.sh
source "$bench/common.sh"
repetitions=${BENCH_REPETITIONS:-9}
runs=${BENCH_RUNS:-2000}
tests=${BENCH_TESTS:-16}
program=${BENCH_PROGRAM:-verifier}
all_flags=(pie relro stack-protector fortify stack-clash cf-protection)
read -r -a flags <<<"${BENCH_FLAGS:-${all_flags[*]}}"

scratch_folders verifier-hardening

# build NAME OMITTED...: the release build of the program without the flags.
build() {
  local name=$1
  shift
  local omitted
  omitted=$(IFS=';'; echo "$*")
  cmake -S "$tree" -B "$work/$name" -DCMAKE_BUILD_TYPE=Release -DVERIFIER_TESTS=OFF \
    -DVERIFIER_STATIC_PIE=ON "-DVERIFIER_HARDENING_OMIT=$omitted" >/dev/null
  cmake --build "$work/$name" --target "$program" -j "$(nproc)" >/dev/null
}
echo "building $program of $tree: every flag on, without each flag, without all" >&2
build all
for flag in "${flags[@]}"; do build "no-$flag" "$flag"; done
build none "${all_flags[@]}"
# The control: the shipped program against a second copy of itself, which
# shows what the order and the machine alone give.
mkdir -p "$work/copy"
cp "$work/all/$program" "$work/copy/$program"
cc -O2 -o "$work/runner" "$bench/runner.c"
cc -O2 -o "$work/generate" "$bench/generate.c"
trip_cases "$tests"


# compare NAME CASE: the shipped program against the build NAME on the tests
# in $quick/CASE; prints the median ratio (shipped / NAME), the median
# seconds per run of each, all ratios.
compare() {
  local ratios=() own=() theirs=()
  local arguments=("$quick/$2/{}/input.txt" "$quick/$2/{}/output.txt" "$quick/$2/{}/answer.txt")
  [ "$program" = verifier ] && arguments=(5 "${arguments[@]}")
  for ((r = 0; r < repetitions; ++r)); do
    local order=(-t "$tests") measured
    ((r % 2 == 1)) && order+=(-b)
    # Fresh copies of both files, side by side, for every repetition: how a
    # file's pages lie in the page cache moves a run's time by several per
    # cent (the file that the linker wrote starts about 8 % slower than a
    # copy of it), more than most flags cost.
    rm -rf "$work/programs" "$quick/run" && mkdir "$work/programs" "$quick/run"
    cp "$work/$1/$program" "$work/programs/other"
    cp "$work/all/$program" "$work/programs/shipped"
    measured=$(cd "$quick/run" && "$work/runner" "${order[@]}" "$runs" "$work/programs/other" \
      "${arguments[@]}" -- "$work/programs/shipped" "${arguments[@]}")
    read -r _ _ _ _ theirs_s own_s <<<"$measured"  # the medians of the runs
    ratios+=("$(quotient "$own_s" "$theirs_s" 4)")
    own+=("$(quotient "$own_s" 1 6)")
    theirs+=("$(quotient "$theirs_s" 1 6)")
  done
  echo "$(printf '%s\n' "${ratios[@]}" | median) $(printf '%s\n' "${own[@]}" | median)" \
    "$(printf '%s\n' "${theirs[@]}" | median) ${ratios[*]}"
}

cost() { awk -v r="$1" 'BEGIN { printf "%+.1f %%", (r - 1) * 100 }'; }

echo "measuring ($repetitions repetitions of $runs runs each, $tests tests)" >&2
printf '\n| flag | case | shipped / without it (median) | cost per run | shipped s/run | without s/run | size without (bytes) | ratios |\n'
printf '|---|---|---|---|---|---|---|---|\n'
for name in copy "${flags[@]/#/no-}" none; do
  label=${name#no-}
  [ "$name" = none ] && label="all six"
  [ "$name" = copy ] && label="none (control: a copy of the shipped program)"
  for case in small typical; do
    read -r ratio own theirs all <<<"$(compare "$name" "$case")"
    [ "$case" = small ] && shown="K=4 N=50" || shown="K=11 N=9000"
    printf '| %s | %s | %s | %s | %s | %s | %s | %s |\n' "$label" "$shown" "$ratio" \
      "$(cost "$ratio")" "$own" "$theirs" "$(stat -c %s "$work/$name/$program")" "$all"
  done
done
echo
echo "$program with every flag on: $(stat -c %s "$work/all/$program") bytes unstripped"
echo "machine: $(lscpu | sed -n 's/^Model name: *//p' | head -1), $(nproc) cores; $(uname -sr); load $(cut -d' ' -f1-3 /proc/loadavg)"
echo "source: $tree ($(git -C "$tree" log -1 --format=%h 2>/dev/null || echo 'no git'))"
