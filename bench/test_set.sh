#!/usr/bin/env bash
# Benchmarks verifier-jury generate: the default test set (the example task's,
# K up to 1000) made side by side with a yardstick that writes the same
# files, cp of a generated set. The runs take turns; each repetition copies
# both programs afresh into the same folder; the runs go round TESTS seeds, so
# that no run writes what the one before it wrote; the table gives the
# median of the repetitions.
#
#   bash bench/test_set.sh [SOURCE_TREE]
#
# Environment: BENCH_REPETITIONS (default 9), BENCH_RUNS (runs per
# measurement, default 50), BENCH_SEEDS (seeds gone round, default 10).
set -euo pipefail
bench=$(cd "$(dirname "$0")" && pwd)
tree=$(cd "${1:-$bench/..}" && pwd)
# shellcheck source=bench/common.sh
source "$bench/common.sh"
repetitions=${BENCH_REPETITIONS:-9}
runs=${BENCH_RUNS:-50}
seeds=${BENCH_SEEDS:-10}

work=$(mktemp -d "${TMPDIR:-/tmp}/verifier-generate-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT

echo "building the release binary of verifier-jury from $tree" >&2
cmake -S "$tree" -B "$work/build" -DCMAKE_BUILD_TYPE=Release -DVERIFIER_TESTS=OFF >/dev/null
cmake --build "$work/build" --target verifier-jury -j "$(nproc)" >/dev/null
cc -O2 -o "$work/runner" "$bench/runner.c"
for ((seed = 0; seed < seeds; ++seed)); do
  "$work/build/verifier-jury" generate --seed "$seed" "$work/set-$seed"
done

ratios=() own=() theirs=()
for ((r = 0; r < repetitions; ++r)); do
  rm -rf "${work:?}/bin" && mkdir "$work/bin"
  cp "$work/build/verifier-jury" "$(command -v cp)" "$work/bin/"
  order=()
  ((r % 2 == 1)) && order=(-b)
  measured=$("$work/runner" "${order[@]}" -t "$seeds" "$runs" \
    "$work/bin/cp" -RT "$work/set-{}" "$work/copy" -- \
    "$work/bin/verifier-jury" generate --seed "{}" "$work/out")
  read -r theirs_s own_s _ _ <<<"$measured"
  ratios+=("$(quotient "$own_s" "$theirs_s" 2)")
  own+=("$(quotient "$own_s" "$runs" 4)")
  theirs+=("$(quotient "$theirs_s" "$runs" 4)")
done
cmp -s "$work/out/generators.txt" "$work/set-$(((runs - 1) % seeds))/generators.txt" ||
  echo "note: the last run's set is not that of its seed" >&2

printf '| %s | %s | %s | %s | %s |\n' row ratio "generate s/run" "cp s/run" ratios
printf '|---|---|---|---|---|\n'
printf '| %s | %s | %s | %s | %s |\n' "default set ($(du -sk "$work/set-0" | cut -f1) KiB, $(find "$work/set-0" -type f | wc -l) files) / cp -RT of the set (x$runs)" \
  "$(printf '%s\n' "${ratios[@]}" | median)" "$(printf '%s\n' "${own[@]}" | median)" \
  "$(printf '%s\n' "${theirs[@]}" | median)" "${ratios[*]}"
