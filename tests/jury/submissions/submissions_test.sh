#!/usr/bin/env bash
# The submissions against the generated test set: the accepted solution
# passes every test; each wrong solution is rejected by some test, those of
# wrong_answer/ with a wrong answer, those of time_limit_exceeded/ by the
# time limit. Prints a table of each wrong solution and the first test that
# rejects it.
#   submissions_test.sh JURY KATTIS ACCEPTED SUBMISSIONS
# JURY the built verifier-jury, KATTIS the built verifier-kattis, ACCEPTED the
# accepted solution's source, SUBMISSIONS the folder of wrong_answer/ and
# time_limit_exceeded/.
set -euo pipefail
jury=$1 kattis=$2 accepted=$3 submissions=$4

# Each run of a solution on a test: at most this many seconds and this much
# address space (KiB).
time_limit=2
memory_limit=2097152

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

"$jury" generate "$scratch/tests" || fail "verifier-jury generate fails"
for test in "$scratch"/tests/{sample,secret}/*.in; do
  "$jury" answer "$test" >"${test%.in}.ans" || fail "no answer for $test"
done

compile() {
  g++ -std=gnu++17 -O2 -o "$2" "$1" || fail "$1 does not compile"
}

# verdict PROGRAM TEST: accepted, wrong-answer, time-limit or run-error.
verdict() {
  local program=$1 test=$2 status=0
  (ulimit -v "$memory_limit" && exec timeout "$time_limit" "$program") <"$test" \
    >"$scratch/output" 2>/dev/null || status=$?
  if [ "$status" = 124 ]; then echo time-limit; return; fi
  if [ "$status" != 0 ]; then echo run-error; return; fi
  rm -rf "$scratch/feedback" && mkdir "$scratch/feedback"
  status=0
  "$kattis" "$test" "${test%.in}.ans" "$scratch/feedback" <"$scratch/output" || status=$?
  case "$status" in
    42) echo accepted ;;
    43) echo wrong-answer ;;
    *) fail "verifier-kattis gives $status on $test: $(cat "$scratch/feedback/judgemessage.txt")" ;;
  esac
}

tests=("$scratch"/tests/sample/*.in "$scratch"/tests/secret/*.in)

compile "$accepted" "$scratch/accepted"
for test in "${tests[@]}"; do
  result=$(verdict "$scratch/accepted" "$test")
  [ "$result" = accepted ] || fail "the accepted solution gets $result on ${test#"$scratch"/tests/}"
done

table=$(printf '%-46s %-34s %s' "wrong solution" "first test that rejects it" "verdict")
count=0
for expected in wrong-answer time-limit; do
  folder=$submissions/wrong_answer
  [ "$expected" = time-limit ] && folder=$submissions/time_limit_exceeded
  for source in "$folder"/*.cpp; do
    name=${source#"$submissions"/}
    compile "$source" "$scratch/wrong"
    rejected=""
    for test in "${tests[@]}"; do
      result=$(verdict "$scratch/wrong" "$test")
      if [ "$result" != accepted ]; then
        [ "$result" = "$expected" ] ||
          fail "$name is first rejected by ${test#"$scratch"/tests/} with $result, not $expected"
        rejected=${test#"$scratch"/tests/}
        break
      fi
    done
    [ -n "$rejected" ] || fail "no test rejects $name"
    table+=$'\n'$(printf '%-46s %-34s %s' "$name" "$rejected" "$result")
    count=$((count + 1))
  done
done
[ "$count" -ge 10 ] || fail "only $count wrong solutions"
echo "$table"
