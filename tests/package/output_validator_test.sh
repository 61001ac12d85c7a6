#!/usr/bin/env bash
# The output validator folder of the problem package format and its zip (the
# packages of verifier-jury, tests/jury/package/, are judged through it as
# the systems import them):
#   output_validator_test.sh PART FOLDER ZIP PROGRAM STATIC
# PART is folder or zip; FOLDER the built output_validators/verifier/, ZIP
# its zip, PROGRAM the built verifier-kattis, STATIC YES when the program
# must be statically linked.
set -euo pipefail
part=$1 folder=$2 zip=$3 program=$4 static=$5
files=(build run verifier-kattis)

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# A scratch directory whose path holds a space, as an unquoted name in the
# scripts would break on it.
scratch=$(mktemp -d "${TMPDIR:-/tmp}/output validator.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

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

case "$part" in
  folder) check_folder ;;
  zip) check_zip ;;
  *) fail "unknown part $part" ;;
esac
