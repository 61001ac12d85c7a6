#!/usr/bin/env bash
# verifier-jury package, each package imported as its system would:
#   package_test.sh PART JURY PROGRAMS TESTS
# PART is problem-package, cms, ejudge or refusals; JURY the built
# verifier-jury, PROGRAMS the folder of the built programs, TESTS the
# organiser's tests of examples/tests. The release's packages of the example:
#   package_test.sh release - PROGRAMS TESTS DIST VERSION
# with PROGRAMS the release's stripped programs and DIST its files.
set -euo pipefail
part=$1 jury=$2 programs=$3 tests=$4 dist=${5:-} version=${6:-}

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# A scratch folder whose path holds a space, as an unquoted name in a script
# would break on it; every user may pass through it.
scratch=$(mktemp -d "${TMPDIR:-/tmp}/jury package.XXXXXX")
chmod 755 "$scratch"
trap 'rm -rf "$scratch"' EXIT

# As DOMjudge's judgehost does it: the files belong to one user, build and
# run run as another, in a folder that every user may write. Tests run as
# root, which can be both; otherwise everything runs as the caller.
files_owner=23456 judging_user=()
if [ "$(id -u)" = 0 ]; then
  judging_user=(setpriv --reuid=34567 --regid=34567 --clear-groups)
fi
hand_over() {
  if [ "$(id -u)" = 0 ]; then chown -R "$files_owner:$files_owner" "$1"; fi
  chmod 777 "$1"
}

package() {
  "$jury" package --format "$1" --name schooltrip --programs "$programs" "$tests" "$scratch/out" ||
    fail "package --format $1 ends with $?"
}

# The files of a folder with their modes, one "MODE PATH" a line, sorted.
tree() { (cd "$1" && find . -type f -printf '%m %P\n' | LC_ALL=C sort -k2); }

expect_tree() {
  local folder=$1 expected=$2
  [ "$(tree "$folder")" = "$expected" ] ||
    fail "$folder holds:"$'\n'"$(tree "$folder")"$'\n'"not:"$'\n'"$expected"
}

test_names=$(cd "$tests/secret" && for test in *.in; do printf '%s ' "${test%.in}"; done)
# The wrong solutions of the source tree, beside the example's tests.
submissions=$(cd "$tests/../../src/jury/submissions" && pwd)

# Runs a validator folder's run as the judging user; prints the exit status.
validate() {
  local folder=$1 status=0
  shift
  "${judging_user[@]}" "$folder/run" "$@" 2>"$scratch/stderr" || status=$?
  echo "$status"
}

# judge_output VALIDATOR TEST OUTPUT: the output validator on one output.
judge_output() {
  rm -rf "$scratch/feedback" && mkdir -m 777 "$scratch/feedback"
  validate "$1" "$2.in" "$2.ans" "$scratch/feedback" <"$3"
}

check_problem_package() {
  package problem-package
  check_problem_folder "$scratch/out/schooltrip"
  # The zip holds the same files, with the same modes.
  unzip -q "$scratch/out/schooltrip.zip" -d "$scratch/unzipped"
  expect_tree "$scratch/unzipped" "$(tree "$scratch/out/schooltrip")"
  diff -r "$scratch/out/schooltrip" "$scratch/unzipped" >/dev/null ||
    fail "the zip's files differ from the folder's"
  check_import "$scratch/out/schooltrip"
}

check_problem_folder() {
  local folder=$1 expected test
  expected=$(
    printf '644 .timelimit\n'
    # shellcheck disable=SC2086 # test_names is a list of words
    for test in sample/01-example $(printf 'secret/%s ' $test_names); do
      printf '644 data/%s.ans\n644 data/%s.in\n' "$test" "$test"
    done
    printf '%s\n' "644 domjudge-problem.ini" \
      "755 input_validators/verifier/build" "755 input_validators/verifier/run" \
      "755 input_validators/verifier/verifier-jury" "755 output_validators/verifier/build" \
      "755 output_validators/verifier/run" "755 output_validators/verifier/verifier-kattis" \
      "644 problem.yaml" "644 problem_statement/problem.en.tex" \
      "644 submissions/accepted/solution.cpp"
    # Every wrong solution of the source tree: the example's tests reject each.
    (cd "$submissions" && find . -name '*.cpp' -printf '644 submissions/%P\n' | LC_ALL=C sort)
  )
  expect_tree "$folder" "$expected"
  cmp -s "$folder/input_validators/verifier/verifier-jury" "$programs/verifier-jury" ||
    fail "the input validator's program is not verifier-jury"
  cmp -s "$folder/output_validators/verifier/verifier-kattis" "$programs/verifier-kattis" ||
    fail "the output validator's program is not verifier-kattis"
  ! grep -rlq $'\r' "$folder/data" || fail "data with CR in it: $(grep -rl $'\r' "$folder/data")"
  grep -qx 'validation: custom' "$folder/problem.yaml" || fail "problem.yaml: no validation: custom"
  grep -qx 'name: Trip to school' "$folder/problem.yaml" || fail "problem.yaml: the authors' name lost"
  [ "$(sed -n '/^limits:$/,$p' "$folder/problem.yaml")" = $'limits:\n  memory: 256\n  output: 18' ] ||
    fail "problem.yaml's limits: $(cat "$folder/problem.yaml")"
  # DOMjudge's id and label of the problem, whatever the zip is called; the
  # time limit that DOMjudge and the statement read.
  [ "$(cat "$folder/domjudge-problem.ini")" = $'externalid = schooltrip\nshort-name = schooltrip' ] ||
    fail "domjudge-problem.ini holds $(cat "$folder/domjudge-problem.ini")"
  [ "$(cat "$folder/.timelimit")" = 1 ] || fail ".timelimit holds $(cat "$folder/.timelimit")"
  [ "$(head -2 "$folder/data/sample/01-example.ans")" = $'2\n12 13 31' ] ||
    fail "the example's answer is $(cat "$folder/data/sample/01-example.ans")"
}

# The package as an import leaves it: the execute bit on build and run
# alone, the files owned by one user, each validator folder writable by every
# user, build and run run by another user.
check_import() {
  local imported=$scratch/imported test status
  cp -R "$1" "$imported"
  find "$imported" -type f ! -name build ! -name run -exec chmod a-x {} +
  chmod 777 "$scratch"
  for validator in "$imported"/{input,output}_validators/verifier; do
    hand_over "$validator"
    (cd "$validator" && "${judging_user[@]}" ./build) || fail "${validator#"$imported"/}: build failed"
    (cd / && "${judging_user[@]}" "$validator/build") || fail "${validator#"$imported"/}: build failed again"
  done
  local input=$imported/input_validators/verifier output=$imported/output_validators/verifier
  for test in "$imported"/data/*/*.in; do
    status=$(validate "$input" <"$test")
    [ "$status" = 42 ] || fail "the input validator gives $status on ${test#"$imported"/}: $(cat "$scratch/stderr")"
    status=$(judge_output "$output" "${test%.in}" "${test%.in}.ans")
    [ "$status" = 42 ] || fail "the output validator gives $status on the answer of ${test#"$imported"/}"
  done
  printf '2 2 2\n12 34\n31 056\n' >"$scratch/bad.in"
  status=$(validate "$input" flag <"$scratch/bad.in")
  [ "$status" = 43 ] || fail "the input validator gives $status on a route with a leading zero"
  printf '2\n12 14 31\n' >"$scratch/wrong"
  status=$(judge_output "$output" "$imported/data/sample/01-example" "$scratch/wrong")
  [ "$status" = 43 ] || fail "the output validator gives $status on a wrong trip"
  check_submission "$imported"
}

# The accepted submission, compiled as the package verifier compiles C++,
# solves every test.
check_submission() {
  local imported=$1 test status
  g++ -O2 -std=gnu++17 -o "$scratch/solution" "$imported/submissions/accepted/solution.cpp" ||
    fail "the accepted submission does not compile"
  for test in "$imported"/data/*/*.in; do
    "$scratch/solution" <"$test" >"$scratch/solution.out"
    status=$(judge_output "$imported/output_validators/verifier" "${test%.in}" "$scratch/solution.out")
    [ "$status" = 42 ] || fail "the accepted submission's output for ${test#"$imported"/} gives $status"
  done
}

# How many tests the example has, the sample included.
test_count=$(printf '%s\n' "$tests"/sample/*.in "$tests"/secret/*.in | wc -l)

# The inputs in the order that the numbered formats give them: the samples
# first, each group sorted by name.
ordered_inputs() { printf '%s\n' "$tests"/sample/*.in "$tests"/secret/*.in; }

check_cms() {
  package cms
  check_cms_folder "$scratch/out/schooltrip"
}

check_cms_folder() {
  local folder=$1 expected i=0 input status
  expected=$(
    printf '755 check/checker\n'
    for ((n = 0; n < test_count; n++)); do printf '644 input/input%s.txt\n' "$n"; done | LC_ALL=C sort
    for ((n = 0; n < test_count; n++)); do printf '644 output/output%s.txt\n' "$n"; done | LC_ALL=C sort
    printf '644 task.yaml\n'
  )
  expect_tree "$folder" "$expected"
  for line in 'name: schooltrip' 'title: "Trip to school"' "n_input: $test_count" 'public_testcases: "0"' \
    'infile: ""' 'outfile: ""' 'time_limit: 1' 'memory_limit: 256' 'token_mode: disabled'; do
    grep -qxF "$line" "$folder/task.yaml" || fail "task.yaml has no line $line"
  done
  chmod 777 "$scratch"
  while read -r input; do
    cmp -s "$input" "$folder/input/input$i.txt" || fail "input$i.txt is not $input"
    # CMS's checker call: input, correct output, contestant's output.
    status=0
    "${judging_user[@]}" "$folder/check/checker" "$folder/input/input$i.txt" \
      "$folder/output/output$i.txt" "$folder/output/output$i.txt" >"$scratch/score" 2>/dev/null ||
      status=$?
    [ "$status:$(cat "$scratch/score")" = 0:1.0 ] ||
      fail "the checker gives $status, $(cat "$scratch/score") on output$i.txt"
    i=$((i + 1))
  done < <(ordered_inputs)
}

check_ejudge() {
  package ejudge
  check_ejudge_folder "$scratch/out/schooltrip"
}

check_ejudge_folder() {
  local folder=$1 expected n input status
  expected=$(
    for ((n = 1; n <= test_count; n++)); do printf '644 tests/%03d.ans\n644 tests/%03d.dat\n' "$n" "$n"; done
    printf '644 problem.cfg\n755 verifier-ejudge\n'
  )
  [ "$(tree "$folder" | LC_ALL=C sort -k2)" = "$(LC_ALL=C sort -k2 <<<"$expected")" ] ||
    fail "$folder holds:"$'\n'"$(tree "$folder")"
  for line in '[problem]' 'short_name = "schooltrip"' 'use_corr = 1' 'test_sfx = ".dat"' \
    'corr_sfx = ".ans"' 'check_cmd = "verifier-ejudge"' 'scoring_checker = 0' \
    'time_limit_millis = 1000' 'max_vm_size = 256M' 'max_stack_size = 256M' 'max_file_size = 18M'; do
    grep -qxF "$line" "$folder/problem.cfg" || fail "problem.cfg has no line $line"
  done
  n=1
  while read -r input; do
    local base
    base=$folder/tests/$(printf %03d "$n")
    cmp -s "$input" "$base.dat" || fail "$base.dat is not $input"
    # ejudge's checker call: input, contestant's output, correct answer.
    status=0
    "${judging_user[@]}" "$folder/verifier-ejudge" "$base.dat" "$base.ans" "$base.ans" 2>/dev/null ||
      status=$?
    [ "$status" = 0 ] || fail "the checker gives $status on $base.ans"
    n=$((n + 1))
  done < <(ordered_inputs)
}

# Tests and calls that the command refuses: what to change in a copy of the
# tests, the exit status, and a part of the message.
check_refusals() {
  local case change status message
  while IFS='|' read -r case change status message; do
    rm -rf "$scratch/tests" "$scratch/out" && cp -R "$tests" "$scratch/tests"
    local arguments=(--format problem-package --name schooltrip --programs "$programs")
    eval "$change"
    local actual=0
    "$jury" package "${arguments[@]}" "$scratch/tests" "$scratch/out" 2>"$scratch/stderr" || actual=$?
    [ "$actual" = "$status" ] || fail "$case: status $actual, not $status: $(cat "$scratch/stderr")"
    grep -qF -- "$message" "$scratch/stderr" || fail "$case: the message $(cat "$scratch/stderr") lacks $message"
    [ ! -e "$scratch/out/schooltrip/problem.yaml" ] || fail "$case: a package was written"
  done <<'CASES'
a sample answer above the least count|printf '3\r\n12 13 31 31\r\n' >"$scratch/tests/sample/01-example.ans"|1|01-example.ans
a secret answer below the least count|printf '0\n' >"$scratch/tests/secret/18-longest-trip.ans"|1|18-longest-trip.ans
a route with a leading zero|printf '2 1 1\n12\n05\n' >"$scratch/tests/secret/06-zero.in"|1|06-zero.in
a blank at a line end|printf '2 1 1 \n12\n21\n' >"$scratch/tests/secret/06-blank.in"|1|06-blank.in
a problem.yaml of two documents|printf 'name: A\n---\nname: B\n' >"$scratch/tests/problem.yaml"|1|problem.yaml: line 3: a second YAML document
no test at all|rm -rf "$scratch/tests/sample" "$scratch/tests/secret"|1|no test
an unknown format|arguments[1]=kattis|2|unknown format "kattis"
a name outside the short name rule|arguments[3]=school-trip|2|lower-case letters and digits
no program where --programs points|arguments[5]=$scratch|1|no verifier-kattis
a third path|arguments+=(extra)|2|usage: verifier-jury package
CASES
}

# The release's files: the problem package zip imported as DOMjudge and
# Kattis import it, CMS's and ejudge's folders unpacked and judged, and the
# output validator zip on its own, all with the release's stripped programs.
check_release() {
  mkdir "$scratch/problem" "$scratch/systems" "$scratch/validator"
  unzip -q "$dist/schooltrip-problem-package.zip" -d "$scratch/problem/schooltrip"
  check_problem_folder "$scratch/problem/schooltrip"
  check_import "$scratch/problem/schooltrip"
  tar -xzf "$dist/schooltrip-cms.tar.gz" -C "$scratch/systems"
  check_cms_folder "$scratch/systems/schooltrip"
  rm -rf "$scratch/systems/schooltrip"
  tar -xzf "$dist/schooltrip-ejudge.tar.gz" -C "$scratch/systems"
  check_ejudge_folder "$scratch/systems/schooltrip"

  local validator=$scratch/validator/verifier status
  unzip -q "$dist/verifier-output-validator-${version//./_}.zip" -d "$validator"
  expect_tree "$validator" $'755 build\n755 run\n755 verifier-kattis'
  cmp -s "$validator/verifier-kattis" "$programs/verifier-kattis" ||
    fail "the validator zip's program is not the release's stripped verifier-kattis"
  chmod a-x "$validator/verifier-kattis"
  hand_over "$validator"
  (cd "$validator" && "${judging_user[@]}" ./build) || fail "the validator zip's build failed"
  status=$(judge_output "$validator" "$scratch/problem/schooltrip/data/sample/01-example" \
    "$scratch/problem/schooltrip/data/sample/01-example.ans")
  [ "$status" = 42 ] || fail "the validator zip gives $status on the example"
}

case "$part" in
  release) check_release ;;
  problem-package) check_problem_package ;;
  cms) check_cms ;;
  ejudge) check_ejudge ;;
  refusals) check_refusals ;;
  *) fail "unknown part $part" ;;
esac
