#!/usr/bin/env bash
# Builds build/verifier (and its tests) with the host's compiler, with
# CMAKE_BUILD_PARALLEL_LEVEL jobs (default: one per processor).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-prerequisites.sh cmake make g++ libgtest-dev libyaml-cpp-dev
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
