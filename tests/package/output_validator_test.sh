#!/usr/bin/env bash
# The output validator folder of the problem package format, its zip, and the
# worked problem package of examples/ judged through it as a judging system
# would after an import:
#   output_validator_test.sh PART FOLDER ZIP PROGRAM PACKAGE STATIC
# PART is folder, zip or import; FOLDER the built output_validators/verifier/,
# ZIP its zip, PROGRAM the built verifier-kattis, PACKAGE examples/problem-package,
# STATIC YES when the program must be statically linked.
set -euo pipefail
part=$1 folder=$2 zip=$3 program=$4 package=$5 static=$6
files=(build run verifier-kattis)

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# A scratch directory whose path holds a space, as an unquoted name in the
# scripts would break on it.
scratch=$(mktemp -d "${TMPDIR:-/tmp}/output validator.XXXXXX")
chmod 755 "$scratch"
trap 'rm -rf "$scratch"' EXIT

# As DOMjudge's judgehost does it: the files belong to one user (the
# judgehost's), build and run run as another (the judging user), in a folder
# that every user may write. Tests run as root, which can be both; otherwise
# everything runs as the caller, who owns the files.
files_owner=23456 judging_user=()
if [ "$(id -u)" = 0 ]; then
  judging_user=(setpriv --reuid=34567 --regid=34567 --clear-groups)
fi
# hand_over FOLDER: gives every file in FOLDER to the files' owner and makes
# FOLDER itself writable by every user.
hand_over() {
  if [ "$(id -u)" = 0 ]; then chown -R "$files_owner:$files_owner" "$1"; fi
  chmod 777 "$1"
}

# The names in a directory, one a line, sorted.
names() { (cd "$1" && LC_ALL=C ls -A); }
# Lines as one line of words.
words() { paste -sd ' '; }

expected_names=$(printf '%s\n' "${files[@]}")

check_folder() {
  [ "$(names "$folder")" = "$expected_names" ] ||
    fail "$folder holds $(names "$folder" | words), not ${files[*]}"
  for name in "${files[@]}"; do
    [ -f "$folder/$name" ] || fail "$name is no regular file"
    mode=$(stat -c %a "$folder/$name")
    [ "$mode" = 755 ] || fail "$name has mode $mode, not 755"
  done
  for script in build run; do
    [ "$(head -n 1 "$folder/$script")" = "#!/bin/sh" ] || fail "$script is no POSIX sh script"
    sh -n "$folder/$script" || fail "$script does not parse"
  done
  cmp -s "$folder/verifier-kattis" "$program" || fail "verifier-kattis is not the built program"
  if [ "$static" = YES ]; then
    # A static program has no interpreter and needs no shared library.
    ! readelf -l "$program" | grep -q INTERP || fail "verifier-kattis asks for a dynamic loader"
    ! readelf -d "$program" | grep -q NEEDED || fail "verifier-kattis needs shared libraries"
  fi
}

check_zip() {
  [ "$(zipinfo -1 "$zip")" = "$expected_names" ] ||
    fail "the zip holds $(zipinfo -1 "$zip" | words), not ${files[*]}"
  # zipinfo -s: mode, made-by version, host system, size, ..., name.
  while read -r mode _ system _ _ _ _ _ name; do
    [ "$mode" = -rwxr-xr-x ] || fail "$name is stored with mode $mode"
    [ "$system" = unx ] || fail "$name is stored without Unix modes ($system)"
  done < <(zipinfo -s "$zip" | grep -E '^-')
  unzip -q "$zip" -d "$scratch/unzipped"
  for name in "${files[@]}"; do
    cmp -s "$scratch/unzipped/$name" "$folder/$name" || fail "$name in the zip differs from the folder's"
    mode=$(stat -c %a "$scratch/unzipped/$name")
    [ "$mode" = 755 ] || fail "$name unzips with mode $mode, not 755"
  done
}

# Runs the validator of one test on an output; leaves the feedback in
# $scratch/feedback and the standard error in $scratch/stderr, and prints the
# exit status.
judge() {
  local validator=$1 test=$2 output=$3 status=0
  rm -rf "$scratch/feedback" && mkdir -m 777 "$scratch/feedback"
  "${judging_user[@]}" "$validator/run" "$test.in" "$test.ans" "$scratch/feedback/" <"$output" \
    2>"$scratch/stderr" || status=$?
  echo "$status"
}

check_import() {
  # The worked package with the folder added, as docs/front-ends.md says.
  local imported="$scratch/problem-package"
  cp -R "$package" "$imported"
  grep -qx 'validation: custom' "$imported/problem.yaml" || fail "problem.yaml asks for no custom validation"
  mkdir -p "$imported/output_validators"
  cp -R "$folder" "$imported/output_validators/verifier"
  local validator="$imported/output_validators/verifier"

  local tests=()
  for answer in "$imported"/data/*/*.ans; do
    [ -f "${answer%.ans}.in" ] || fail "${answer#"$imported"/} has no .in beside it"
  done
  for input in "$imported"/data/*/*.in; do
    [ -f "${input%.in}.ans" ] || fail "${input#"$imported"/} has no .ans beside it"
    tests+=("${input%.in}")
  done
  compgen -G "$imported/data/secret/*.in" >/dev/null || fail "the package has no secret test"

  # An import keeps the execute bit on build and run alone.
  find "$imported" -type f ! -name build ! -name run -exec chmod a-x {} +
  hand_over "$validator"
  local status
  status=$(judge "$validator" "${tests[0]}" "${tests[0]}.ans")
  [ "$status" = 127 ] || fail "before build, run ends with $status, not 127 (no program to run)"

  (cd "$validator" && "${judging_user[@]}" ./build) || fail "build failed"
  # Again, and from elsewhere: it changes nothing and still succeeds.
  (cd / && "${judging_user[@]}" "$validator/build") || fail "build failed when run again"
  [ ! -x "$validator/verifier-kattis" ] || fail "build changed the mode of the shipped program"

  # Every answer is a full correct output: as a contestant's output it passes.
  for test in "${tests[@]}"; do
    local name=${test#"$imported"/data/}
    status=$(judge "$validator" "$test" "$test.ans")
    [ "$status" = 42 ] || fail "$name: its answer as the output ends with $status, not 42: $(cat "$scratch/stderr")"
    [ -s "$scratch/feedback/judgemessage.txt" ] || fail "$name: no judgemessage.txt"
    [ ! -s "$scratch/stderr" ] || fail "$name: standard error holds $(cat "$scratch/stderr")"
  done

  # A wrong trip for the example of examples/: 12 to 14 changes a digit by two.
  printf '2\r\n12 14 31\r\n' >"$scratch/wrong"
  local example="$imported/data/sample/01-example"
  status=$(judge "$validator" "$example" "$scratch/wrong")
  [ "$status" = 43 ] || fail "a wrong trip ends with $status, not 43"
  [ -s "$scratch/feedback/judgemessage.txt" ] || fail "a wrong trip leaves no judgemessage.txt"
}

case "$part" in
  folder) check_folder ;;
  zip) check_zip ;;
  import) check_import ;;
  *) fail "unknown part $part" ;;
esac
