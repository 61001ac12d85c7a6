#!/usr/bin/env bash
# The whole unit and end-to-end suite against a build with AddressSanitizer and
# UndefinedBehaviorSanitizer (build-sanitize/): every finding, signed overflow
# included, ends the program and so fails its test.
set -euo pipefail
cd "$(dirname "$0")/../.."
bash scripts/install-prerequisites.sh cmake make g++ libgtest-dev libyaml-cpp-dev unzip
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DVERIFIER_SANITIZE=ON >/dev/null
cmake --build build-sanitize -j "$(nproc)"
# A finding aborts at once, with the report on the standard error stream.
export ASAN_OPTIONS="abort_on_error=1:detect_leaks=1:${ASAN_OPTIONS:-}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:${UBSAN_OPTIONS:-}"
(cd build-sanitize && ctest --output-on-failure -j "$(nproc)")
