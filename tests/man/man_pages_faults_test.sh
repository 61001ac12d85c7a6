#!/usr/bin/env bash
# man_pages_test.sh finds each kind of fault that a manual page can hold:
#   man_pages_faults_test.sh PAGES BIN README PROGRAM...
# Each case changes one page of a copy of PAGES (a sed script on its roff
# source, or a page removed or added) and expects man_pages_test.sh to fail
# with the given message.
set -euo pipefail
pages=$1
shift
here=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

failures=0
# page | sed script, or "remove", or "add" | the message expected
while IFS='|' read -r page change expected; do
  [ -n "$page" ] || continue
  rm -rf "$scratch/pages" && mkdir "$scratch/pages"
  for file in "$pages"/*; do
    name=${file##*/}
    zcat -f "$file" >"$scratch/pages/${name%.gz}"
  done
  case $change in
    remove) rm "$scratch/pages/$page.1" ;;
    add) cp "$scratch/pages/verifier.1" "$scratch/pages/$page.1" ;;
    *) sed -i -e "$change" "$scratch/pages/$page.1" ;;
  esac
  status=0
  bash "$here/man_pages_test.sh" "$scratch/pages" "$@" >/dev/null 2>"$scratch/errors" || status=$?
  if [ "$status" = 0 ] || ! grep -q -F -- "$expected" "$scratch/errors"; then
    echo "FAIL: $page changed by \"$change\" should fail with: $expected; got status $status:" >&2
    cat "$scratch/errors" >&2
    failures=$((failures + 1))
  fi
done <<'CASES'
verifier-jury|/^\\fBvalidate\\fR/,/^\.TP/d|verifier-jury has commands that its page lacks: validate
verifier-jury|s/^\.SH COMMANDS$/&\n.TP\n\\fBfrobnicate\\fR\nNothing./|names commands that the program does not have: frobnicate
verifier-jury|s/\\-\\-programs/\\-\\-program/g|verifier-jury has options that its page lacks: --programs
verifier-jury|s/^\\fBverifier-jury check\\fR .*/\\fBverifier-jury check\\fR \\fITASK_INPUT\\fR/|verifier-jury has words of its synopsis that its page lacks: JURY_ANSWER
verifier-cms|s/^\.SH DESCRIPTION$/&\nWith \\fB\\-\\-quiet\\fR it says nothing./|verifier-cms's page names options that the program does not have: --quiet
verifier-cms|s/^\.I input correct_output contestant_output$/.I input correct_output contestant_output points/|verifier-cms's page names words of its synopsis that the program does not have: points
verifier-ejudge|/^\.B 6$/,/^Check failed/d|verifier-ejudge has exit statuses that its page lacks: 6
verifier-kattis|s/^\.SH EXIT STATUS$/&\n.TP\n.B 2\nNever./|verifier-kattis's page names exit statuses that the program does not have: 2
verifier|s/^\.SH OPTIONS$/&\n.B \\-\\-help\nis not one./|verifier's page names options that the program does not have: --help
verifier|/^\.B 1$/,/^untouched\.$/d|verifier has exit statuses that its page lacks: 1
verifier-testlib|s/^verifier-testlib \\- /verifier \\- /|verifier-testlib's page is named "verifier" in its NAME section
verifier-testlib|/^\.SH EXAMPLES$/,/^\.SH SEE ALSO$/{/^\.SH SEE ALSO$/!d}|verifier-testlib's page has no EXAMPLES section
verifier-cms|remove|no manual page of verifier-cms
verifier-frobnicate|add|a manual page of no program
CASES

[ "$failures" = 0 ] || exit 1
echo "the manual pages' test finds each fault of its table"
