#!/usr/bin/env bash
# Runs the six programs found in BIN_DIR on the example test of EXAMPLES_DIR
# as their contest systems (or the jury) call them, and checks each outcome:
# the example's trip is accepted, and refused against a jury's count of 2;
# the jury's program finds the example's least count and an answer that the
# verifier accepts. Each front end and the jury's program answer --version
# with the project's version VERSION and --help with their usage; the verifier
# takes --version as a points value that is no integer.
#
#   run-programs.sh VERSION BIN_DIR EXAMPLES_DIR [LAUNCHER...]
#
# LAUNCHER (such as Wine) starts the programs; the Windows programs are the
# .exe files. Each run has a time limit.
set -euo pipefail
version=$1 bin=$2 examples=$3
shift 3
launcher=("$@")
suffix=
[ -e "$bin/verifier.exe" ] && suffix=.exe
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# run PROGRAM ARGUMENT...: runs the program in a fresh directory that holds
# the example (input.txt, output.txt, answer.txt and wrong-answer.txt) and a
# directory feedback/; leaves status, stdout, stderr and the directory.
run() {
  local program=$1
  shift
  rm -rf "$work/run"
  mkdir -p "$work/run/feedback"
  cp "$examples/input.txt" "$examples/output.txt" "$examples/answer.txt" "$work/run/"
  echo 1 >"$work/run/wrong-answer.txt"
  status=0
  (cd "$work/run" && timeout 60 "${launcher[@]}" "$bin/$program$suffix" "$@" \
    <"${stdin:-/dev/null}" >"$work/stdout" 2>"$work/stderr") || status=$?
}

expect() {  # expect WHAT EXPECTED ACTUAL
  [ "$2" = "$3" ] || fail "$1: expected '$2', got '$3'"
}

cp1251() { printf '%s\r\n' "$1" | iconv -f UTF-8 -t CP1251; }
accepted_message="Правильна відповідь (accepted)"
wrong_count_message="Неправильна кількість пересадок або некоректний формат виводу (wrong number of transfers or malformed output): expected 1, line 1 is \"2\"; the trip with 2 transfers is valid, but longer than the jury's 1"

# verifier POINTS INPUT OUTPUT ANSWER: the verdict line in "report".
run verifier 5 input.txt output.txt answer.txt
expect "verifier: status" 0 "$status"
expect "verifier: report" "$(cp1251 "5 - Правильна відповідь" | od -An -tx1)" \
  "$(od -An -tx1 "$work/run/report" 2>/dev/null)"
expect "verifier: standard error" "" "$(cat "$work/stderr")"
run verifier 5 input.txt output.txt wrong-answer.txt
expect "verifier, wrong count: report" \
  "$(cp1251 "0 - Неправильна кількість пересадок або некоректний формат виводу" | od -An -tx1)" \
  "$(od -An -tx1 "$work/run/report" 2>/dev/null)"
run verifier --version input.txt output.txt answer.txt
expect "verifier --version: status" 1 "$status"
grep -q "'--version' is not a valid integer value" "$work/stderr" ||
  fail "verifier --version: no diagnostic of the points value: $(cat "$work/stderr")"
[ ! -e "$work/run/report" ] || fail "verifier --version: a report was written"

# The front ends that answer by exit status alone: accepted, wrong answer.
for convention in testlib:0:1 ejudge:0:5; do
  IFS=: read -r name accepted wrong <<<"$convention"
  run "verifier-$name" input.txt output.txt answer.txt
  expect "verifier-$name: status" "$accepted" "$status"
  expect "verifier-$name: message" "$accepted_message" "$(cat "$work/stderr")"
  run "verifier-$name" input.txt output.txt wrong-answer.txt
  expect "verifier-$name, wrong count: status" "$wrong" "$status"
  expect "verifier-$name, wrong count: message" "$wrong_count_message" "$(cat "$work/stderr")"
done

stdin=$examples/output.txt run verifier-kattis input.txt answer.txt feedback
expect "verifier-kattis: status" 42 "$status"
expect "verifier-kattis: message" "$accepted_message" "$(cat "$work/run/feedback/judgemessage.txt")"
stdin=$examples/output.txt run verifier-kattis input.txt wrong-answer.txt feedback
expect "verifier-kattis, wrong count: status" 43 "$status"

run verifier-cms input.txt answer.txt output.txt
expect "verifier-cms: status" 0 "$status"
expect "verifier-cms: score" "1.0" "$(cat "$work/stdout")"
expect "verifier-cms: message" "$accepted_message" "$(cat "$work/stderr")"
run verifier-cms input.txt wrong-answer.txt output.txt
expect "verifier-cms, wrong count: score" "0.0" "$(cat "$work/stdout")"

# The jury's program: the least count of the example, an answer of that
# count that the verifier accepts, the strict format of the example's input.
run verifier-jury count input.txt
expect "verifier-jury count: status" 0 "$status"
expect "verifier-jury count" 2 "$(cat "$work/stdout")"
run verifier-jury answer input.txt
expect "verifier-jury answer: status" 0 "$status"
cp "$work/stdout" "$work/jury-answer.txt"
(cd "$work/run" && cp "$work/jury-answer.txt" . && timeout 60 "${launcher[@]}" \
  "$bin/verifier$suffix" 5 input.txt jury-answer.txt jury-answer.txt </dev/null) ||
  fail "verifier on the answer of verifier-jury: status $?"
expect "verifier on the answer of verifier-jury: report" \
  "$(cp1251 "5 - Правильна відповідь" | od -An -tx1)" "$(od -An -tx1 "$work/run/report" 2>/dev/null)"
run verifier-jury validate input.txt
expect "verifier-jury validate: status" 0 "$status"
stdin=$examples/input.txt run verifier-jury validate --problem-package
expect "verifier-jury validate --problem-package: status" 42 "$status"

for name in testlib ejudge kattis cms jury; do
  run "verifier-$name" --version
  expect "verifier-$name --version: status" 0 "$status"
  expect "verifier-$name --version" "verifier-$name $version" "$(cat "$work/stdout")"
  run "verifier-$name" --help
  expect "verifier-$name --help: status" 0 "$status"
  expect "verifier-$name --help: first line" "verifier-$name $version" "$(head -1 "$work/stdout")"
  first_argument=input
  [ "$name" = jury ] && first_argument=count
  grep -q "^usage: verifier-$name $first_argument " "$work/stdout" ||
    fail "verifier-$name --help: no usage line: $(cat "$work/stdout")"
done

if [ "$failures" -ne 0 ]; then
  echo "$failures checks failed for the programs in $bin" >&2
  exit 1
fi
echo "the programs in $bin give the expected outcomes"
