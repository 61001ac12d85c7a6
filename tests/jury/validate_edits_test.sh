#!/usr/bin/env bash
# The strict format of a task input, held by its junk edits:
#   validate_edits_test.sh JURY EXAMPLE_TESTS FIXTURES
# Every task input of the example task's tests (EXAMPLE_TESTS/*/*.in) and of
# the verdict fixtures (FIXTURES/*/input.txt) is valid; each edit below breaks
# the format as it is written (line 1 "K A B" in plain decimals with single
# spaces, line 2 A routes and line 3 B routes of K digits with no leading 0
# and single spaces, every line ended by LF or every line by CR LF, nothing
# after line 3), so `validate` must refuse the edited input, naming the line
# where the edit stands, and so must the input validator of a problem package
# (`validate --problem-package` on the standard input, exit status 43). The
# one edit that the format takes, every line end turned into the other form,
# must be accepted by both.
set -euo pipefail
export LC_ALL=C
jury=$1 example=$2 fixtures=$3

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# Verdict fixtures whose task input leaves the strict format on purpose, for
# the checker's laxer reading: the three integers stand on three lines, and a
# blank ends the home route line.
not_strict="accepted-integers-on-three-lines home-route-with-trailing-blank-in-task"

# The input being edited: its three lines without their ends, the line end
# that every line has, the other one, and K.
line=() eol="" other="" k=0

# split FILE: reads a valid input into line[1..3], eol, other and k.
split() {
  local text rest first
  IFS= read -r -d '' text <"$1" || true
  first=${text%%$'\n'*}
  if [ "${first: -1}" = $'\r' ]; then
    eol=$'\r\n' other=$'\n'
  else
    eol=$'\n' other=$'\r\n'
  fi
  rest=$text
  for i in 1 2 3; do
    line[i]=${rest%%"$eol"*}
    rest=${rest#*"$eol"}
  done
  k=${line[1]%% *}
}

# joined [END1 END2 END3]: the three lines with their ends (eol unless given).
joined() {
  printf '%s%s%s%s%s%s' "${line[1]}" "${1-$eol}" "${line[2]}" "${2-$eol}" "${line[3]}" "${3-$eol}"
}

# The edits: each writes the edited input on its standard output, and its
# entry in the table names the line where the fault must be found (0: the
# edit is valid). They run in a subshell, so they may change line[].
edit_space_after_first_blank() { line[1]=${line[1]/ /  } && joined; }
# The last space of the input: before the last route of line 3, of line 2, or
# the last one of line 1.
last_blank_line() {
  if [ "${line[3]}" != "${line[3]#* }" ]; then echo 3
  elif [ "${line[2]}" != "${line[2]#* }" ]; then echo 2
  else echo 1; fi
}
edit_space_after_last_blank() {
  local n
  n=$(last_blank_line)
  local text=${line[n]}
  if [ "$n" = 1 ]; then
    line[1]="${text% *}  ${text##* }"
  else
    line[n]="${text:0:${#text}-k} ${text:${#text}-k}"
  fi
  joined
}
edit_space_at_end_of_line_1() { line[1]+=" " && joined; }
edit_space_at_end_of_line_2() { line[2]+=" " && joined; }
edit_space_at_end_of_line_3() { line[3]+=" " && joined; }
edit_empty_line_after_line_1() { joined "$eol$eol" "$eol" "$eol"; }
edit_empty_line_after_line_2() { joined "$eol" "$eol$eol" "$eol"; }
edit_empty_line_after_line_3() { joined "$eol" "$eol" "$eol$eol"; }
edit_leading_zero_on_the_digit_count() { line[1]="0${line[1]}" && joined; }
edit_leading_zero_on_the_home_count() { line[1]=${line[1]/ / 0} && joined; }
edit_leading_zero_on_the_school_count() {
  line[1]="${line[1]% *} 0${line[1]##* }" && joined
}
edit_leading_zero_on_the_first_home_route() { line[2]="0${line[2]}" && joined; }
edit_leading_zero_on_the_last_school_route() {
  local text=${line[3]}
  line[3]="${text:0:${#text}-k}0${text:${#text}-k}"
  joined
}
edit_junk_after_the_last_line() { joined && printf x; }
edit_other_line_end_on_line_1() { joined "$other" "$eol" "$eol"; }
edit_other_line_end_on_line_2() { joined "$eol" "$other" "$eol"; }
edit_other_line_end_on_line_3() { joined "$eol" "$eol" "$other"; }
edit_other_line_end_on_every_line() { joined "$other" "$other" "$other"; }

# The table: each edit and the line where its fault stands.
edits() {
  local last
  last=$(last_blank_line)
  cat <<EOF
space_after_first_blank 1
space_after_last_blank $last
space_at_end_of_line_1 1
space_at_end_of_line_2 2
space_at_end_of_line_3 3
empty_line_after_line_1 2
empty_line_after_line_2 3
empty_line_after_line_3 4
leading_zero_on_the_digit_count 1
leading_zero_on_the_home_count 1
leading_zero_on_the_school_count 1
leading_zero_on_the_first_home_route 2
leading_zero_on_the_last_school_route 3
junk_after_the_last_line 4
other_line_end_on_line_1 2
other_line_end_on_line_2 2
other_line_end_on_line_3 3
other_line_end_on_every_line 0
EOF
}

# check INPUT EDIT LINE FILE: validate and the input validator on FILE.
check() {
  local input=$1 edit=$2 at=$3 file=$4 status
  status=0
  "$jury" validate "$file" >"$scratch/out" 2>"$scratch/err" || status=$?
  if [ "$at" = 0 ]; then
    [ "$status" = 0 ] || fail "$input, $edit: validate refuses it ($status): $(cat "$scratch/err")"
  elif [ "$status" != 1 ]; then
    fail "$input, $edit: validate ends with $status, not 1: $(cat "$scratch/err")"
  elif ! grep -q "^line $at, byte offset [0-9]*: expected " "$scratch/err"; then
    fail "$input, $edit: validate names no fault on line $at: $(cat "$scratch/err")"
  fi
  if [ -s "$scratch/out" ]; then fail "$input, $edit: validate writes to the standard output"; fi
  status=0
  "$jury" validate --problem-package <"$file" >/dev/null 2>"$scratch/err" || status=$?
  if [ "$at" = 0 ]; then
    [ "$status" = 42 ] || fail "$input, $edit: the input validator ends with $status, not 42"
  else
    [ "$status" = 43 ] || fail "$input, $edit: the input validator ends with $status, not 43"
  fi
}

inputs=("$example"/*/*.in)
for fixture in "$fixtures"/*/input.txt; do
  name=${fixture%/input.txt}
  case " $not_strict " in *" ${name##*/} "*) continue ;; esac
  inputs+=("$fixture")
done

for input in "${inputs[@]}"; do
  check "$input" "unedited" 0 "$input"
  split "$input"
  while read -r edit at; do
    ("edit_$edit") >"$scratch/edited.in"
    check "$input" "$edit" "$at" "$scratch/edited.in"
  done < <(edits)
done

if [ "$failures" != 0 ]; then
  echo "$failures failures" >&2
  exit 1
fi
