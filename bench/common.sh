# shellcheck shell=bash
# What the benchmark scripts share; each sources this file.

# median: the middle one of the numbers on standard input, one a line (of two
# middle ones, the lower).
median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# quotient A B PLACES: A / B with PLACES decimal places.
quotient() { awk -v a="$1" -v b="$2" -v places="$3" 'BEGIN { printf "%.*f", places, a / b }'; }
