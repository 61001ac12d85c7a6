#!/usr/bin/env bash
# The native build: unit tests and end-to-end tests against build/verifier.
set -euo pipefail
cd "$(dirname "$0")/../.."
bash scripts/build.sh
# The tests of the output validator's zip read it back with zipinfo and unzip;
# setpriv (util-linux) runs its scripts as another user.
bash scripts/install-prerequisites.sh unzip util-linux
(cd build && ctest --output-on-failure -j "$(nproc)")
