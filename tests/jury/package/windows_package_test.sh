#!/usr/bin/env bash
# verifier-jury.exe package under Wine against the Linux program: from the
# same tests and the same (Linux) programs, each format's package is the same
# folder, and the zip the same bytes, execute bits included, though the
# Windows disk keeps no modes. A second run replaces the first package whole,
# and a run that fails leaves it as it was.
#   windows_package_test.sh JURY_EXE JURY PROGRAMS TESTS   (with "${wine[@]}" in WINE)
set -euo pipefail
jury_exe=$1 jury=$2 programs=$3 tests=$4
read -r -a wine <<<"${WINE:-wine}"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

scratch=$(mktemp -d "${TMPDIR:-/tmp}/jury windows.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
cp -R "$tests" "$scratch/tests"
mkdir "$scratch/programs"
cp "$programs"/verifier-{kattis,jury,cms,ejudge} "$scratch/programs/"
cd "$scratch"

windows_package() {
  timeout 300 "${wine[@]}" "$jury_exe" package --format "$1" --name schooltrip \
    --programs programs "$2" "$3" </dev/null
}

for format in problem-package cms ejudge; do
  "$jury" package --format "$format" --name schooltrip --programs programs tests "linux-$format" ||
    fail "the Linux package ($format) is not written"
  windows_package "$format" tests "windows-$format" ||
    fail "verifier-jury.exe package --format $format ends with $?"
  diff -r "linux-$format" "windows-$format" >/dev/null ||
    fail "$format: the Windows package differs: $(diff -rq "linux-$format" "windows-$format")"
done
cmp linux-problem-package/schooltrip.zip windows-problem-package/schooltrip.zip ||
  fail "the Windows zip is not the Linux zip"
zipinfo windows-problem-package/schooltrip.zip | grep -q '^-rwxr-xr-x .* output_validators/verifier/run$' ||
  fail "the Windows zip's run script is not executable: $(zipinfo windows-problem-package/schooltrip.zip)"

# Over an earlier package: replaced whole by a second run.
echo stale >windows-problem-package/schooltrip/stale.txt
windows_package problem-package tests windows-problem-package || fail "the second run fails"
diff -r linux-problem-package windows-problem-package >/dev/null ||
  fail "the second run leaves $(diff -rq linux-problem-package windows-problem-package)"
find windows-problem-package -mindepth 1 -maxdepth 1 -name '.*' | grep -q . &&
  fail "the second run leaves $(ls -A windows-problem-package)"

# A run that fails keeps the earlier package.
cp -R tests broken && printf '1 1 1\n1\n01\n' >broken/secret/06-bad.in
status=0
windows_package problem-package broken windows-problem-package 2>/dev/null || status=$?
[ "$status" = 1 ] || fail "a broken test gives status $status"
diff -r linux-problem-package windows-problem-package >/dev/null ||
  fail "a failed run changed the earlier package"
echo "verifier-jury.exe writes the Linux program's packages byte for byte"
