#!/usr/bin/env bash
# Builds a release into dist/: the Debian package and the .tar.gz of the Linux
# programs, the .zip of the Windows programs (cross-built with mingw-w64), the
# .zip of the output validator folder of the problem package format, and
# SHA256SUMS over the four. The build trees are build-release/linux and
# build-release/windows.
#
# The same sources give the same bytes, wherever they lie: file dates in the
# packages (and the Debian changelog's date) are SOURCE_DATE_EPOCH, by default
# the time of the last commit.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
bash scripts/install-prerequisites.sh cmake make g++ g++-mingw-w64-x86-64 binutils-mingw-w64-x86-64

if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
  if ! SOURCE_DATE_EPOCH=$(git -C "$root" log -1 --format=%ct 2>/dev/null); then
    echo "release: no git history here; set SOURCE_DATE_EPOCH to the release's time" >&2
    exit 1
  fi
fi
export SOURCE_DATE_EPOCH

# build_packages BUILD_DIR [CMAKE_ARGUMENT...]: configures and builds the
# programs for release, then lets CPack make the packages in BUILD_DIR.
build_packages() {
  local build=$1
  shift
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DVERIFIER_TESTS=OFF "$@" >/dev/null
  cmake --build "$build" -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
  rm -f "$build"/*.deb "$build"/*.tar.gz "$build"/*.zip
  (cd "$build" && cpack >/dev/null)
}

build_packages build-release/linux
build_packages build-release/windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
  --no-warn-unused-cli

rm -rf dist
mkdir dist
cp build-release/linux/*.deb build-release/linux/*.tar.gz build-release/windows/*.zip dist/
# The output validator of the problem package format (Kattis, DOMjudge).
version=$(sed -n 's/^project(verifier VERSION \([0-9.]*\) .*/\1/p' CMakeLists.txt)
cp build-release/linux/kattis/verifier.zip "dist/verifier-$version-output-validator.zip"
(cd dist && sha256sum -- * >SHA256SUMS)
echo "release in $root/dist:"
cat dist/SHA256SUMS
