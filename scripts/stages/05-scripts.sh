#!/usr/bin/env bash
# Every shell script of the project through shellcheck: the scripts, the
# stages, the benchmarks, CI's entry, and the build and run scripts of the
# validator folders, filled in from their templates as the build fills them.
set -euo pipefail
cd "$(dirname "$0")/../.."
bash scripts/install-prerequisites.sh shellcheck
mapfile -t scripts < <(git ls-files '*.sh' .ci/run)
filled=$(mktemp -d)
trap 'rm -rf "$filled"' EXIT
for validator in "verifier-kattis:" "verifier-jury:validate --problem-package "; do
  program=${validator%%:*}
  for script in build run; do
    sed -e "s/@PROGRAM@/$program/g" -e "s/@ARGUMENTS@/${validator#*:}/g" -e 's/@[A-Z]*@/text/g' \
      "src/frontends/validator_folder/$script.in" >"$filled/$program-$script"
    scripts+=("$filled/$program-$script")
  done
done
shellcheck --external-sources "${scripts[@]}"
echo "shellcheck: ${#scripts[@]} scripts clean"
