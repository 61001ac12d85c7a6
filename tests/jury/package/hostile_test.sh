#!/usr/bin/env bash
# verifier-jury package against hostile and broken folders: each case's call,
# its exit status, a part of its message, and what OUT and TESTS hold
# afterwards compared with what they held before.
#   hostile_test.sh PART JURY PROGRAMS TESTS
# PART is cases, kill or full-disk; JURY the built verifier-jury, PROGRAMS the
# folder of the built programs, TESTS the example's tests.
set -euo pipefail
part=$1 jury=$2 programs=$3 tests=$4

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

scratch=$(mktemp -d "${TMPDIR:-/tmp}/jury hostile.XXXXXX")
chmod 755 "$scratch"
trap 'rm -rf "$scratch"' EXIT

# Every entry under a folder: its type, mode, path, link target and, for a
# file, its bytes' sum. Two equal snapshots mean nothing was changed.
snapshot() {
  [ -e "$1" ] || [ -L "$1" ] || {
    echo "(absent)"
    return
  }
  (cd "$1" && find . -printf '%y %m %P %l\n' | LC_ALL=C sort &&
    find . -type f -exec sha256sum {} + | LC_ALL=C sort -k2)
}

# The names in a folder, hidden ones too, sorted, on one line.
entries() { find "$1" -mindepth 1 -maxdepth 1 -printf '%f\n' | LC_ALL=C sort | tr '\n' ' '; }

# The whole package that the example's tests give, to compare with.
reference=$scratch/reference
"$jury" package --format problem-package --name schooltrip --programs "$programs" "$tests" \
  "$reference" 2>/dev/null || fail "the reference package is not written"

# A case: a name, a set-up run in $scratch/case (TESTS at t/, OUT at o/), the
# arguments after --programs, the status, a part of standard error, and what
# OUT must hold: "unchanged", "package" (the example's package, whole and
# alone) or "written" (a package alone, other limits or tests), and a last
# check run in $scratch/case, if any.
run_case() {
  local name=$1 setup=$2 arguments=$3 status=$4 message=$5 expect=$6 final=$7
  local work=$scratch/case
  rm -rf "$work" && mkdir -p "$work" && cp -R "$tests" "$work/t" && mkdir "$work/o"
  (cd "$work" && eval "$setup")
  local before_tests before_out actual=0 as_user=()
  before_tests=$(snapshot "$work/t")
  before_out=$(snapshot "$work/o")
  # Root reads every folder: a case of an unreadable one runs as another user.
  if [ -f "$work/as-another-user" ] && [ "$(id -u)" = 0 ]; then
    as_user=(setpriv --reuid=34567 --regid=34567 --clear-groups)
  fi
  local args=()
  eval "args=($arguments)"
  (cd "$work" && "${as_user[@]}" "$jury" package --programs "$programs" "${args[@]}") \
    >"$scratch/stdout" 2>"$scratch/stderr" || actual=$?
  [ "$actual" = "$status" ] || fail "$name: status $actual, not $status: $(cat "$scratch/stderr")"
  [ -z "$message" ] || grep -qF -- "$message" "$scratch/stderr" ||
    fail "$name: the message $(cat "$scratch/stderr") lacks $message"
  [ "$(snapshot "$work/t")" = "$before_tests" ] || fail "$name: TESTS changed"
  [ ! -s "$scratch/stdout" ] || fail "$name: standard output $(cat "$scratch/stdout")"
  case "$expect" in
    unchanged) [ "$(snapshot "$work/o")" = "$before_out" ] || fail "$name: OUT changed" ;;
    package | written)
      case "$(entries "$work/o")" in
        'schooltrip ' | 'schooltrip schooltrip.zip ') ;;
        *) fail "$name: OUT holds $(ls -A "$work/o")" ;;
      esac
      if [ "$expect" = package ]; then
        diff -r "$reference/schooltrip" "$work/o/schooltrip" >/dev/null ||
          fail "$name: the package differs from the reference"
        cmp -s "$reference/schooltrip.zip" "$work/o/schooltrip.zip" ||
          fail "$name: the zip differs from the reference"
      fi
      ;;
    *) fail "$name: unknown expectation $expect" ;;
  esac
  [ -z "$final" ] || (cd "$work" && eval "$final") || fail "$name: $final"
}

check_cases() {
  local name setup arguments status message expect final
  while IFS='|' read -r name setup arguments status message expect final; do
    [ -n "$name" ] || continue
    run_case "$name" "$setup" "$arguments" "$status" "$message" "$expect" "$final"
  done <<'CASES'
OUT/NAME is TESTS|mkdir self && mv t self/trip|--format cms --name trip self/trip self|1|would be written over what the package reads|unchanged
OUT/NAME lies inside TESTS|:|--format problem-package --name sample t t|1|would be written over what the package reads|unchanged
OUT is TESTS|:|--format ejudge --name trip t t|1|would be written over what the package reads|unchanged
OUT/NAME holds TESTS|mkdir -p o/schooltrip && mv t o/schooltrip/tests && ln -s o/schooltrip/tests t|--format problem-package --name schooltrip o/schooltrip/tests o|1|would be written over what the package reads|unchanged
OUT/NAME is a link to TESTS|ln -s ../t o/schooltrip|--format problem-package --name schooltrip t o|1|would be written over what the package reads|unchanged
the zip's place is TESTS|mkdir self && mv t self/trip.zip|--format problem-package --name trip self/trip.zip self|1|would be written over what the package reads|unchanged
a statement file linked outside TESTS|echo secret >outside.png && ln -s ../../outside.png t/problem_statement/logo.png|--format problem-package --name schooltrip t o|1|outside "t"|unchanged
a statement folder linked outside TESTS|mkdir -p keys && echo key >keys/id_rsa && ln -s ../../keys t/problem_statement/keys|--format problem-package --name schooltrip t o|1|outside "t"|unchanged
a test input linked outside TESTS|cp t/sample/01-example.in elsewhere.in && ln -s ../../elsewhere.in t/secret/07-elsewhere.in|--format cms --name schooltrip t o|1|outside "t"|unchanged
an answer linked outside TESTS|printf '2\n' >elsewhere.ans && ln -s ../../elsewhere.ans t/sample/01-example.ans|--format cms --name schooltrip t o|1|outside "t"|unchanged
a secret folder that cannot be read|chmod 000 t/secret && chmod 777 o && touch as-another-user|--format problem-package --name schooltrip t o|1|cannot read the folder "t/secret"|unchanged
a test name with a space|cp t/sample/01-example.in 't/secret/with space.in'|--format ejudge --name schooltrip t o|1|breaks the name rule|unchanged
a hidden test name|cp t/sample/01-example.in t/secret/.hidden.in|--format cms --name schooltrip t o|1|breaks the name rule|unchanged
a test name in UTF-8|cp t/sample/01-example.in "t/secret/$(printf 'caf\303\251').in"|--format problem-package --name schooltrip t o|1|breaks the name rule|unchanged
a failed run keeps the earlier package|cp -R ../reference/. o/ && printf '1 1 1\n1\n01\n' >t/secret/06-bad.in|--format problem-package --name schooltrip t o|1|06-bad.in|unchanged
a run replaces the earlier package whole|mkdir -p o/schooltrip/data/secret && echo stale >o/schooltrip/data/secret/old.in && echo stale >o/schooltrip.zip|--format problem-package --name schooltrip t o|0||package
a leftover of a killed run is removed|mkdir -p o/.schooltrip.partial o/.schooltrip.zip.partial && echo x >o/.schooltrip.partial/x|--format problem-package --name schooltrip t o|0||package
OUT/NAME a link to a folder elsewhere|mkdir elsewhere && echo mine >elsewhere/keep && ln -s ../elsewhere o/schooltrip|--format problem-package --name schooltrip t o|0||package
a Secret folder and a text file are named|mkdir t/Secret && cp t/sample/01-example.in t/Secret/ && echo notes >t/notes.txt && echo x >t/secret/readme.txt|--format problem-package --name schooltrip t o|0|not in the package: "t/Secret/"|package|grep -qxF 'not in the package: "t/notes.txt"' ../stderr && grep -qxF 'not in the package: "t/secret/readme.txt"' ../stderr
a statement file linked inside TESTS|ln -s ../sample/01-example.in t/problem_statement/example.in|--format problem-package --name schooltrip t o|0||written|[ ! -L o/schooltrip/problem_statement/example.in ] && cmp t/sample/01-example.in o/schooltrip/problem_statement/example.in
limits as the organiser gives them|:|--format problem-package --name schooltrip --time-limit 2.5 --memory-limit 512 t o|0||written|[ "$(cat o/schooltrip/.timelimit)" = 2.5 ]
an ejudge package with the organiser's limits|:|--format ejudge --name schooltrip --time-limit 0.25 --memory-limit 64 t o|0||written|grep -qx 'time_limit_millis = 250' o/schooltrip/problem.cfg && grep -qx 'max_vm_size = 64M' o/schooltrip/problem.cfg
the authors' limits kept, the others added|printf 'name: Trip\nlimits:\n  memory: 1024\n' >t/problem.yaml|--format problem-package --name schooltrip t o|0||written|grep -qx '  memory: 1024' o/schooltrip/problem.yaml && grep -qx '  output: 18' o/schooltrip/problem.yaml && ! grep -q 'memory: 256' o/schooltrip/problem.yaml
weak tests name the wrong solutions they let through|rm -rf t/secret|--format problem-package --name schooltrip t o|0|wrong solution "wrong_answer/first_routes_only.cpp" passes every test, so the package leaves it out. Mistake: reads both lists but uses only the first route of each.|written|[ "$(ls o/schooltrip/submissions/wrong_answer)" = unit_steps_only.cpp ] && [ ! -e o/schooltrip/submissions/time_limit_exceeded ] && [ "$(grep -c '^wrong solution' ../stderr)" = 16 ]
a time limit of 0|:|--format cms --name schooltrip --time-limit 0 t o|2|--time-limit "0" is no time|unchanged
a time limit with a unit|:|--format cms --name schooltrip --time-limit 2s t o|2|--time-limit "2s" is no time|unchanged
a memory limit with a unit|:|--format ejudge --name schooltrip --memory-limit 256M t o|2|--memory-limit "256M" is no whole number|unchanged
CASES
}

# Tests large enough that a package takes a while to write: COUNT (12 when
# not given) of 1000 digits whose answers have 7200 transfers (7 MB each).
large_tests() {
  local folder=$1 i
  mkdir -p "$folder/secret"
  for i in $(seq -w 1 "${2:-12}"); do
    {
      printf '1000 1 1\n'
      head -c 1000 /dev/zero | tr '\0' 1
      printf '\n'
      head -c 100 /dev/zero | tr '\0' 1
      head -c 900 /dev/zero | tr '\0' 9
      printf '\n'
    } >"$folder/secret/$i-far.in"
  done
}

# Whether a place holds nothing, or one of the given whole packages.
absent_or_one_of() {
  local place=$1 kind=$2 candidate
  shift 2
  [ -e "$place" ] || return 0
  for candidate in "$@"; do
    if [ "$kind" = folder ]; then
      diff -r "$candidate" "$place" >/dev/null 2>&1 && return 0
    else
      cmp -s "$candidate" "$place" && return 0
    fi
  done
  return 1
}

# The package killed at random moments of its writing, with and without an
# earlier package in OUT: every time, each of OUT/NAME and OUT/NAME.zip is
# absent, the earlier one or the new one whole; a run after it succeeds and
# leaves nothing else behind.
check_kill() {
  local big=$scratch/big whole=$scratch/whole out=$scratch/out round start took delay status
  large_tests "$big"
  start=$(date +%s%N)
  "$jury" package --format problem-package --name schooltrip --programs "$programs" "$big" \
    "$whole" 2>/dev/null || fail "the large package is not written"
  took=$((($(date +%s%N) - start) / 1000000))
  for round in $(seq 1 8); do
    rm -rf "$out" && mkdir "$out"
    if [ $((round % 2)) = 0 ]; then cp -R "$reference/." "$out/"; fi
    delay=$((RANDOM % (took + took / 4 + 1)))
    "$jury" package --format problem-package --name schooltrip --programs "$programs" "$big" \
      "$out" 2>/dev/null &
    sleep "$(printf '0.%03d' "$((delay % 1000))")" && sleep "$((delay / 1000))"
    kill -9 $! 2>/dev/null || true
    wait $! 2>/dev/null || true
    absent_or_one_of "$out/schooltrip" folder "$whole/schooltrip" "$reference/schooltrip" ||
      fail "round $round, killed after $delay ms: OUT/schooltrip is neither absent nor whole"
    absent_or_one_of "$out/schooltrip.zip" file "$whole/schooltrip.zip" "$reference/schooltrip.zip" ||
      fail "round $round, killed after $delay ms: OUT/schooltrip.zip is neither absent nor whole"
    if [ $((round % 2)) = 0 ]; then
      if [ ! -e "$out/schooltrip" ] || [ ! -e "$out/schooltrip.zip" ]; then
        fail "round $round, killed after $delay ms: the earlier package is gone"
      fi
    fi
    status=0
    "$jury" package --format problem-package --name schooltrip --programs "$programs" "$big" \
      "$out" 2>/dev/null || status=$?
    [ "$status" = 0 ] || fail "round $round: the run after the kill ends with $status"
    [ "$(entries "$out")" = 'schooltrip schooltrip.zip ' ] ||
      fail "round $round: OUT holds $(entries "$out") after the run after the kill"
    cmp -s "$whole/schooltrip.zip" "$out/schooltrip.zip" || fail "round $round: the zip differs"
  done
  echo "killed 8 times in the first $((took + took / 4)) ms of runs of $took ms"
}

# A disk that fills up while the package is written, once in the tests' answers
# and once in the zip (the folder fits, the zip does not): the call fails with
# the reason and OUT holds what it held before, with and without an earlier
# package. Needs a small tmpfs of its own (root); skipped elsewhere.
disk=$scratch/disk
check_full_disk() {
  local big before status count size earlier
  mkdir "$disk"
  if ! mount -t tmpfs -o size=24m tmpfs "$disk" 2>/dev/null; then
    echo "skipped: no small tmpfs can be mounted here (needs root and mount rights)"
    return 0
  fi
  trap 'umount "$disk" 2>/dev/null; rm -rf "$scratch"' EXIT
  # Programs of a known small size stand in for the built ones (a sanitized
  # build's are large): the package copies them and runs none of them.
  local stand_ins=$scratch/stand-ins
  mkdir "$stand_ins"
  for program in verifier-kattis verifier-jury; do head -c 4096 /dev/zero >"$stand_ins/$program"; done
  # The earlier package: the sample alone, small beside the disk.
  mkdir -p "$scratch/small/sample"
  cp "$tests"/sample/*.in "$scratch/small/sample/"
  "$jury" package --format problem-package --name schooltrip --programs "$stand_ins" \
    "$scratch/small" "$scratch/small-package" 2>/dev/null || fail "the small package is not written"
  for tests_and_size in 12:24m 3:36m; do
    count=${tests_and_size%:*} size=${tests_and_size#*:} big=$scratch/big-$count
    mount -o remount,size="$size" "$disk"
    large_tests "$big" "$count"
    for earlier in no yes; do
      find "$disk" -mindepth 1 -delete
      if [ "$earlier" = yes ]; then cp -R "$scratch/small-package/." "$disk/"; fi
      before=$(snapshot "$disk")
      status=0
      "$jury" package --format problem-package --name schooltrip --programs "$stand_ins" "$big" \
        "$disk" 2>"$scratch/stderr" || status=$?
      [ "$status" = 1 ] || fail "full disk ($size, $earlier earlier package): status $status"
      grep -q 'I/O error 112\|No space left\|cannot write' "$scratch/stderr" ||
        fail "full disk: the message $(cat "$scratch/stderr") does not say what failed"
      [ "$(snapshot "$disk")" = "$before" ] ||
        fail "full disk ($size, $earlier earlier package): OUT changed"
      echo "a full disk of $size leaves OUT as it was: $(cat "$scratch/stderr")"
    done
  done
}

case "$part" in
  cases) check_cases ;;
  kill) check_kill ;;
  full-disk) check_full_disk ;;
  *) fail "unknown part $part" ;;
esac
