#!/usr/bin/env bash
# The manual pages against the programs they describe, read both ways:
#   man_pages_test.sh PAGES BIN README PROGRAM...
# PAGES holds PROGRAM.1 or PROGRAM.1.gz for each PROGRAM, BIN the programs,
# README the project's README. Each program's facts are read from the program
# itself at test time: its --help (the usage block, every option named in it,
# and every number in the text after the usage as an exit status), and the
# usage that each of its commands prints when it is called with nothing else
# (such as that of verifier-jury package). A program that answers no --help
# (verifier, whose arguments are all the contest system's) has no options, and
# its command line and exit statuses are those of the README. A page fails when
# its SYNOPSIS, the tags of its COMMANDS list, the options it names anywhere or
# the tags of its EXIT STATUS list hold anything the program lacks, or lack
# anything it has.
set -euo pipefail
pages=$1 bin=$(cd "$2" && pwd) readme=$3
shift 3
programs=("$@")

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

page_of() {
  local page
  for page in "$pages/$1.1" "$pages/$1.1.gz"; do
    if [ -e "$page" ]; then
      echo "$page"
      return
    fi
  done
}

# The page's roff source as text: comments and macro names dropped, font
# escapes removed, \- as -, quotes dropped.
plain() {
  sed -e '/^\.\\"/d' -e 's/^\.[A-Za-z]*[[:space:]]*//' -e 's/\\-/-/g' -e 's/\\f[BIRP]//g' \
    -e 's/\\e/\\/g' -e 's/\\&//g' -e 's/"//g'
}

# section NAME < PAGE: the roff source of one section.
section() {
  awk -v want="$1" '/^\.SH/ { name = $0; sub(/^\.SH[ \t]*/, "", name); gsub(/"/, "", name)
    on = (name == want); next } on'
}

# The first words of the tags of a section's .TP entries.
tags() { awk 'previous ~ /^\.TP/ { print } { previous = $0 }' | plain | awk 'NF { print $1 }'; }

# words PROGRAM: the words of a usage or a synopsis, one a line, without the
# program's name and the signs of its grammar.
words() { tr -s ' \t[]|<>' '\n' | grep -v -x -e '' -e "$1" -e 'usage:' || true; }

options() { grep -o -E -- '--[a-z][a-z0-9-]*' || true; }

# The commands of a usage: the first words of its forms, when it has more than
# one form besides --version | --help. Forms are parted by " | " outside
# brackets; a line that starts with the program's name starts a new form.
commands() {
  awk -v program="$1" '
    { sub(/^usage:[ \t]*/, ""); sub(/^[ \t]+/, "")
      if (index($0, program " ") == 1) { $0 = substr($0, length(program) + 2); forms[++n] = "" }
      depth = 0
      for (i = 1; i <= length($0); i++) {
        c = substr($0, i, 1)
        if (c == "[") depth++
        if (c == "]") depth--
        if (c == "|" && depth == 0 && substr($0, i - 1, 1) == " " &&
            (substr($0, i + 1, 1) == " " || i == length($0))) {
          n++; continue
        }
        forms[n] = forms[n] c
      }
      forms[n] = forms[n] " " }
    END { for (i = 1; i <= n; i++) { split(forms[i], w, " "); if (w[1] !~ /^-/ && w[1] != "") f[++m] = w[1] }
          if (m > 1) for (i = 1; i <= m; i++) print f[i] }'
}

# compare PROGRAM WHAT PAGE_FACTS PROGRAM_FACTS: both files sorted.
compare() {
  local program=$1 what=$2 extra missing
  extra=$(comm -23 "$3" "$4" | tr '\n' ' ')
  missing=$(comm -13 "$3" "$4" | tr '\n' ' ')
  [ -z "$extra" ] || fail "$program's page names $what that the program does not have: $extra"
  [ -z "$missing" ] || fail "$program has $what that its page lacks: $missing"
}

# The README's command line and exit statuses of a program without --help.
readme_facts() {
  local program=$1 facts=$2
  awk '/^## / { on = ($0 == "## Command line") } on && /^```/ { block = !block; next }
    on && block' "$readme" | grep "^$program " >"$facts/usage" || true
  [ -s "$facts/usage" ] || fail "the README's Command line shows no call of $program"
  : >"$facts/extra-usage"
  awk '/^## / { on = ($0 == "## Exit status and diagnostics") } on' "$readme" |
    sed -n 's/^- \*\*\([0-9]*\)\*\*.*/\1/p' >"$facts/statuses"
}

# The facts of a program with --help, and the usage of each of its commands.
help_facts() {
  local program=$1 facts=$2 command
  awk '/^usage: / { on = 1 } on && /^$/ { exit } on' "$facts/help" >"$facts/usage"
  [ -s "$facts/usage" ] || fail "$program --help shows no usage"
  awk '/^usage: / { on = 1 } on && /^$/ { after = 1 } after' "$facts/help" |
    grep -o -P '(?<![0-9])(?<![0-9]\.)[0-9]+(?!\.?[0-9])' >"$facts/statuses" || true
  : >"$facts/extra-usage"
  commands "$program" <"$facts/usage" | while read -r command; do
    (cd "$scratch/run" && timeout 20 "$bin/$program" "$command" </dev/null 2>&1 >/dev/null) |
      awk '/^usage: / { on = 1; print; next } on && /^[ \t]/ { print; next } { on = 0 }' \
        >>"$facts/extra-usage" || true
  done
}

for program in "${programs[@]}"; do
  page=$(page_of "$program")
  [ -n "$page" ] || { fail "no manual page of $program in $pages"; continue; }
  facts=$scratch/$program
  mkdir -p "$facts" "$scratch/run"
  zcat -f "$page" >"$facts/page"

  # What the program says of itself.
  status=0
  (cd "$scratch/run" && "$bin/$program" --help </dev/null >"$facts/help" 2>/dev/null) || status=$?
  if [ "$status" = 0 ] && [ -s "$facts/help" ]; then
    help_facts "$program" "$facts"
    options <"$facts/help" >"$facts/program-options.all"
    options <"$facts/extra-usage" >>"$facts/program-options.all"
    version=$("$bin/$program" --version </dev/null | awk '{ print $2 }')
    grep -q -x "\.TH [A-Z-]* 1 \"[^\"]*\" \"verifier $version\" .*" "$facts/page" ||
      fail "$program's page does not give its version $version in its .TH line"
  else
    readme_facts "$program" "$facts"
    : >"$facts/program-options.all"
  fi
  sort -u "$facts/program-options.all" >"$facts/program-options"
  cat "$facts/usage" "$facts/extra-usage" | words "$program" | sort -u >"$facts/program-synopsis"
  commands "$program" <"$facts/usage" | sort -u >"$facts/program-commands"
  sort -u "$facts/statuses" >"$facts/program-statuses"

  # What the page says of the program.
  name=$(section NAME <"$facts/page" | plain | awk 'NF { print $1; exit }')
  [ "$name" = "$program" ] || fail "$program's page is named \"$name\" in its NAME section"
  section SYNOPSIS <"$facts/page" | plain | words "$program" | sort -u >"$facts/page-synopsis"
  section COMMANDS <"$facts/page" | tags | sort -u >"$facts/page-commands"
  section "EXIT STATUS" <"$facts/page" | tags | sort -u >"$facts/page-statuses"
  plain <"$facts/page" | options | sort -u >"$facts/page-options"
  for part in FILES EXAMPLES; do
    [ -n "$(section "$part" <"$facts/page" | plain | tr -d '[:space:]')" ] ||
      fail "$program's page has no $part section"
  done

  compare "$program" "words of its synopsis" "$facts/page-synopsis" "$facts/program-synopsis"
  compare "$program" "commands" "$facts/page-commands" "$facts/program-commands"
  compare "$program" "options" "$facts/page-options" "$facts/program-options"
  compare "$program" "exit statuses" "$facts/page-statuses" "$facts/program-statuses"
done

# No page of a program that is not there.
for page in "$pages"/*; do
  program=${page##*/}
  program=${program%.gz}
  program=${program%.1}
  [[ " ${programs[*]} " == *" $program "* ]] || fail "a manual page of no program: $page"
done

[ "$failures" = 0 ] || exit 1
echo "the manual pages of ${programs[*]} name what the programs have, and all of it"
