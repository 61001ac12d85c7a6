#!/usr/bin/env bash
# The accepted submission of the problem package, compiled with the project's
# warnings: on fixed and on generated tasks its count is verifier-jury's, and
# verifier-kattis accepts its trip.
#   reference_solution_test.sh SOURCE JURY KATTIS
set -euo pipefail
source=$1 jury=$2 kattis=$3

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
g++ -std=gnu++17 -O2 -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion -Werror \
  -o "$scratch/solution" "$source" || fail "the reference solution does not compile"

# solve TASK_TEXT: the solution's count must be verifier-jury's and its trip
# accepted with that count.
solve() {
  printf '%b' "$1" >"$scratch/task.in"
  "$scratch/solution" <"$scratch/task.in" >"$scratch/output" || fail "the solution fails on: $1"
  local least status=0
  least=$("$jury" count "$scratch/task.in" 2>/dev/null) || fail "verifier-jury count fails on: $1"
  [ "$(head -1 "$scratch/output")" = "$least" ] ||
    fail "the solution counts $(head -1 "$scratch/output"), verifier-jury $least, on: $1"
  printf '%s\n' "$least" >"$scratch/answer"
  rm -rf "$scratch/feedback" && mkdir "$scratch/feedback"
  "$kattis" "$scratch/task.in" "$scratch/answer" "$scratch/feedback" <"$scratch/output" || status=$?
  [ "$status" = 42 ] ||
    fail "verifier-kattis gives $status ($(cat "$scratch/feedback/judgemessage.txt")) on: $1"
}

# The fixed tasks: one route each way, the same route, unit steps only, a
# rearrangement, and the nearest rearrangement that would start with 0 (19 to
# 90: s keeps its 1, and 91 steps down to 90).
while IFS= read -r task; do
  solve "$task"
done <<'TASKS'
2 2 2\n12 34\n31 56\n
3 2 2\n123 456\n789 456\n
1 2 1\n1 2\n9\n
5 1 1\n12345\n54321\n
2 1 1\n19\n90\n
3 1 1\n109\n900\n
4 1 1\n1000\n9000\n
4 2 2\n1000 5000\n9999 6996\n
TASKS

# Generated tasks: short routes of digits drawn from all ten or from 0, 1 and
# 9 (where the leading zero and the rearrangement matter most).
RANDOM=15
few=(0 1 9)
route() {
  local digits=$1 set=$2 text
  text=$((RANDOM % 9 + 1))
  for ((j = 1; j < digits; j++)); do
    if [ "$set" = 0 ]; then text+=$((RANDOM % 10)); else text+=${few[RANDOM % 3]}; fi
  done
  printf '%s' "$text"
}
for ((n = 0; n < 300; n++)); do
  digits=$((RANDOM % 6 + 1)) homes=$((RANDOM % 4 + 1)) schools=$((RANDOM % 4 + 1)) set=$((RANDOM % 2))
  task="$digits $homes $schools\n"
  for ((i = 0; i < homes; i++)); do task+="$([ "$i" = 0 ] || printf ' ')$(route "$digits" "$set")"; done
  task+="\n"
  for ((i = 0; i < schools; i++)); do task+="$([ "$i" = 0 ] || printf ' ')$(route "$digits" "$set")"; done
  solve "$task\n"
done
echo "the reference solution agrees with verifier-jury on every task"
