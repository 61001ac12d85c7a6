# shellcheck shell=bash
# What the benchmark scripts share; each sources this file.

# median: the middle one of the numbers on standard input, one a line (of two
# middle ones, the lower).
median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# quotient A B PLACES: A / B with PLACES decimal places.
quotient() { awk -v a="$1" -v b="$2" -v places="$3" 'BEGIN { printf "%.*f", places, a / b }'; }

# scratch_folders NAME: sets `work`, a new temporary folder, and `quick`, a new
# one on tmpfs (/dev/shm) where there is one, else `work`; both are removed
# when the script exits.
scratch_folders() {
  work=$(mktemp -d "${TMPDIR:-/tmp}/$1.XXXXXX")
  quick=$work
  if [ -d /dev/shm ] && [ -w /dev/shm ]; then quick=$(mktemp -d "/dev/shm/$1.XXXXXX"); fi
  trap 'rm -rf "$work" "$quick"' EXIT
}

# trip_cases TESTS: TESTS accepted tests of each of the two per-run cases,
# K = 4 N = 50 into $quick/small/T and K = 11 N = 9000 into $quick/typical/T,
# made by $work/generate (bench/generate.c).
trip_cases() {
  local t
  for ((t = 0; t < $1; ++t)); do
    mkdir -p "$quick/small/$t" "$quick/typical/$t"
    "$work/generate" trip "$quick/small/$t" 4 50 $((1000 + t))
    "$work/generate" trip "$quick/typical/$t" 11 9000 $((21000 + t))
  done
}
