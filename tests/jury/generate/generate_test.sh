#!/usr/bin/env bash
# verifier-jury generate as an organiser runs it:
#   generate_test.sh JURY EXAMPLE_TESTS
# The default set is examples/tests; generators.txt makes it again; every
# test passes validate; seeds and the bound on K change what they should;
# wrong calls and lists are refused without a file left behind.
set -euo pipefail
jury=$1 example=$2

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# The files of a generated set, one path a line.
files() { (cd "$1" && find . -type f | LC_ALL=C sort); }

# same_set A B: the same files with the same bytes.
same_set() {
  [ "$(files "$1")" = "$(files "$2")" ] || fail "$1 and $2 hold other files"
  diff -r "$1" "$2" >/dev/null || fail "$1 and $2 differ"
}

all_valid() {
  local test
  for test in "$1"/sample/*.in "$1"/secret/*.in; do
    "$jury" validate "$test" 2>"$scratch/stderr" || fail "$test does not validate: $(cat "$scratch/stderr")"
  done
}

# The largest K of a set's tests.
largest_k() { for test in "$1"/*/*.in; do head -1 "$test" | cut -d' ' -f1; done | sort -n | tail -1; }

"$jury" generate "$scratch/default" || fail "generate ends with $?"
mkdir "$scratch/example"
cp -R "$example/sample" "$example/secret" "$example/generators.txt" "$scratch/example/"
same_set "$scratch/default" "$scratch/example"
all_valid "$scratch/default"
[ "$(largest_k "$scratch/default")" = 1000 ] || fail "the default set's largest K is not 1000"

"$jury" generate --from "$example/generators.txt" "$scratch/again" || fail "generate --from ends with $?"
same_set "$scratch/again" "$scratch/default"
"$jury" generate --seed 1 --max-digits 1000 "$scratch/flags" || fail "generate with flags ends with $?"
same_set "$scratch/flags" "$scratch/default"
# A list on standard input is read as a pipe, once.
"$jury" generate --from /dev/stdin "$scratch/piped" <"$example/generators.txt" ||
  fail "generate --from a pipe ends with $?"
same_set "$scratch/piped" "$scratch/default"

"$jury" generate --seed 18446744073709551615 "$scratch/other" || fail "generate --seed ends with $?"
all_valid "$scratch/other"
cmp -s "$scratch/other/sample/01-example.in" "$scratch/default/sample/01-example.in" ||
  fail "the example changes with the seed"
for test in "$scratch"/other/secret/*.in; do
  case "$test" in *longest-trip.in) continue ;; esac
  ! cmp -s "$test" "$scratch/default/secret/${test##*/}" || fail "${test##*/} is the same for another seed"
done

# With K at most 12 the routes past 64 bits are left out; the rest keep their
# order and are numbered again.
"$jury" generate --max-digits 12 "$scratch/small" || fail "generate --max-digits 12 ends with $?"
all_valid "$scratch/small"
[ "$(largest_k "$scratch/small")" = 12 ] || fail "the largest K with --max-digits 12 is $(largest_k "$scratch/small")"
[ "$(cd "$scratch/small/secret" && printf '%s ' *.in)" = \
  "01-shared-route.in 02-single-digit.in 03-in-place-wins.in 04-in-place-both-ways.in 05-rearrangement-wins.in 06-rearrangement-cycle.in 07-tie-second-pair.in 08-tie-first-pair.in 09-zero-after-steps.in 10-zero-before-steps.in 11-nine-beside-zero.in 12-duplicates.in 13-best-pair-last.in 14-beyond-search.in 15-widest.in 16-longest-trip.in " ] ||
  fail "the set with --max-digits 12: $(ls "$scratch/small/secret")"
[ "$(cat "$scratch/small/secret/16-longest-trip.in")" = $'12 1 1\n999999999999\n100000000000' ] ||
  fail "the longest trip of 12 digits is $(cat "$scratch/small/secret/16-longest-trip.in")"
# Above the statement's bound the widest test takes the bound given; the
# longest trip stays at 1000 digits, whose count 8999 the checker examines.
"$jury" generate --max-digits 2000 "$scratch/large" || fail "generate --max-digits 2000 ends with $?"
all_valid "$scratch/large"
[ "$(head -1 "$scratch/large/secret/17-widest.in")" = "2000 100 100" ] || fail "the widest test is not of 2000 digits"
[ "$(head -1 "$scratch/large/secret/18-longest-trip.in")" = "1000 1 1" ] || fail "the longest trip is not of 1000 digits"
"$jury" generate --max-digits 1 "$scratch/one" || fail "generate --max-digits 1 ends with $?"
all_valid "$scratch/one"

# A list made by hand: its lines are kept, and the sizes it gives are used.
printf '# by hand\nsecret/a.in tie-first-pair digits=3 homes=1 schools=2 seed=7\n' >"$scratch/list.txt"
"$jury" generate --from "$scratch/list.txt" "$scratch/hand" || fail "a hand-made list ends with $?"
cmp -s "$scratch/list.txt" "$scratch/hand/generators.txt" || fail "the hand-made list is not kept"
[ "$(files "$scratch/hand")" = $'./generators.txt\n./secret/a.in' ] || fail "the hand-made set holds $(files "$scratch/hand")"
[ "$(head -1 "$scratch/hand/secret/a.in")" = "3 1 2" ] || fail "the hand-made test is $(cat "$scratch/hand/secret/a.in")"

printf '# \nsecret/a.in spiral digits=3 homes=1 schools=1 seed=1\n' >"$scratch/unknown.txt"
printf '../a.in example digits=2 homes=2 schools=2 seed=1\n' >"$scratch/outside.txt"
printf 'secret/b.in past-64-bits digits=18 homes=1 schools=1 seed=1\n' >"$scratch/bounds.txt"
printf 'secret/a.in example digits=2 homes=2 schools=2 seed=1\nsecret/a.in example digits=2 homes=2 schools=2 seed=2\n' \
  >"$scratch/twice.txt"

# Calls and lists that are refused: the arguments, the status, a part of the
# message; no test is left behind.
while IFS='|' read -r case arguments status message; do
  rm -rf "$scratch/refused"
  eval "arguments=($arguments)"
  actual=0
  "$jury" generate "${arguments[@]}" 2>"$scratch/stderr" || actual=$?
  [ "$actual" = "$status" ] || fail "$case: status $actual, not $status: $(cat "$scratch/stderr")"
  grep -qF -- "$message" "$scratch/stderr" || fail "$case: the message $(cat "$scratch/stderr") lacks $message"
  [ ! -e "$scratch/refused/generators.txt" ] || fail "$case: a generators.txt was written"
  [ -z "$(find "$scratch/refused" -name '*.partial' 2>/dev/null)" ] || fail "$case: a partial file is left"
done <<CASES
no folder|--seed 3|2|usage: verifier-jury
two folders|"$scratch/refused" "$scratch/more"|2|one output folder
an unknown flag|--size 3 "$scratch/refused"|2|unknown flag "--size"
a seed of 2^64|--seed 18446744073709551616 "$scratch/refused"|2|--seed takes
a seed with a sign|--seed +1 "$scratch/refused"|2|--seed takes
no digits|--max-digits 0 "$scratch/refused"|2|--max-digits takes a number from 1 to 100000
too many digits|--max-digits 100001 "$scratch/refused"|2|--max-digits takes
a flag without its value|"$scratch/refused" --seed|2|--seed needs a value
--from with a seed|--from "$example/generators.txt" --seed 2 "$scratch/refused"|2|not --seed or --max-digits
a list that is missing|--from "$scratch/none.txt" "$scratch/refused"|1|cannot read
an unknown family|--from "$scratch/unknown.txt" "$scratch/refused"|1|unknown.txt: line 2: no family "spiral"
a file outside the set's folders|--from "$scratch/outside.txt" "$scratch/refused"|1|line 1: the file must be
a size out of the family's bounds|--from "$scratch/bounds.txt" "$scratch/refused"|1|secret/b.in: no test of past-64-bits with digits=18
a test listed twice|--from "$scratch/twice.txt" "$scratch/refused"|1|line 2: secret/a.in is listed twice
a list written over|--from "$scratch/hand/generators.txt" "$scratch/hand"|1|would be written over
CASES
echo "generate: every check passed"
