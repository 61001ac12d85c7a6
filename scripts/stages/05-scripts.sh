#!/usr/bin/env bash
# Every shell script of the project through shellcheck: the scripts, the
# stages, the benchmarks, CI's entry and the output validator's build and run.
set -euo pipefail
cd "$(dirname "$0")/../.."
bash scripts/install-prerequisites.sh shellcheck
mapfile -t scripts < <(git ls-files '*.sh' .ci/run src/frontends/kattis_output_validator/build \
  src/frontends/kattis_output_validator/run)
shellcheck --external-sources "${scripts[@]}"
echo "shellcheck: ${#scripts[@]} scripts clean"
