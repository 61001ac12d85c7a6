#!/usr/bin/env bash
# Builds a release into dist/: the Debian package and the .tar.gz of the Linux
# programs, the .zip of the Windows programs (cross-built with mingw-w64), the
# .zip of the output validator folder of the problem package format, the
# example task's three packages (problem package zip, CMS and ejudge
# folders as .tar.gz), and SHA256SUMS over them. The build trees are
# build-release/linux and build-release/windows; CMAKE_BUILD_PARALLEL_LEVEL
# sets the jobs of each build.
#
# The same sources give the same bytes, wherever they lie and whatever the
# umask or the modes of the working tree: file dates in the packages (and the
# Debian changelog's and the manual pages' date) are SOURCE_DATE_EPOCH, by
# default the time of the last commit, and every mode is the release's own
# (cmake/staged_package.cmake, tar_folder below).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
bash scripts/install-prerequisites.sh cmake make g++ libyaml-cpp-dev g++-mingw-w64-x86-64 \
  binutils-mingw-w64-x86-64

if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
  if ! SOURCE_DATE_EPOCH=$(git -C "$root" log -1 --format=%ct 2>/dev/null); then
    echo "release: no git history here; set SOURCE_DATE_EPOCH to the release's time" >&2
    exit 1
  fi
fi
export SOURCE_DATE_EPOCH

# build_packages BUILD_DIR [CMAKE_ARGUMENT...]: configures and builds the
# programs for release, then lets CPack make the packages in BUILD_DIR. The
# packages' files get their modes from cmake/staged_package.cmake; CPack
# gives the three members of the Debian package (debian-binary and the two
# tarballs) the modes that it creates them with, which the umask decides, so
# CPack runs under umask 022.
build_packages() {
  local build=$1
  shift
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DVERIFIER_TESTS=OFF "$@" >/dev/null
  cmake --build "$build" -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
  rm -f "$build"/*.deb "$build"/*.tar.gz "$build"/*.zip
  (cd "$build" && umask 022 && cpack >/dev/null)
}

build_packages build-release/linux
# yaml-cpp for the target, from Debian's source package of the Linux one.
bash scripts/windows-yaml-cpp.sh build-release/yaml-cpp-windows-work build-release/yaml-cpp-windows
build_packages build-release/windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
  -DVERIFIER_YAML_CPP_PREFIX="$root/build-release/yaml-cpp-windows" --no-warn-unused-cli

rm -rf dist
mkdir dist
cp build-release/linux/*.deb build-release/linux/*.tar.gz build-release/windows/*.zip dist/
version=$(sed -n 's/^project(verifier VERSION \([0-9.]*\) .*/\1/p' CMakeLists.txt)

# The example's packages for each system, made by verifier-jury from
# examples/tests with the stripped programs of the tarball, and the output
# validator folder of the problem package format on its own, zipped under a
# name that DOMjudge takes for an executable (letters, digits, - and _).
stripped="build-release/stripped"
rm -rf "$stripped" && mkdir -p "$stripped"
tar -xzf "build-release/linux/verifier-$version-linux-x86_64.tar.gz" -C "$stripped" --strip-components=2 \
  "verifier-$version-linux-x86_64/bin"
examples="build-release/example-packages"
rm -rf "$examples"
for format in problem-package cms ejudge; do
  "$stripped/verifier-jury" package --format "$format" --name schooltrip --programs "$stripped" \
    examples/tests "$examples/$format"
done
cp "$examples/problem-package/schooltrip.zip" dist/schooltrip-problem-package.zip
# tar_folder FOLDER ARCHIVE: FOLDER's files dated and owned alike, with the
# modes of the release's rule whatever the umask: folders and the files that
# verifier-jury made executable (programs and scripts) 755, the rest 644.
tar_folder() {
  tar -C "$(dirname "$1")" --sort=name --mtime="@$SOURCE_DATE_EPOCH" --owner=0 --group=0 \
    --numeric-owner --mode=u=rwX,go=rX -cf - "$(basename "$1")" | gzip -9n >"$2"
}
tar_folder "$examples/cms/schooltrip" dist/schooltrip-cms.tar.gz
tar_folder "$examples/ejudge/schooltrip" dist/schooltrip-ejudge.tar.gz
validator=$examples/problem-package/schooltrip/output_validators/verifier
touch -d "@$SOURCE_DATE_EPOCH" "$validator"/*
(cd "$validator" && cmake -E tar cf "$root/dist/verifier-output-validator-${version//./_}.zip" \
  --format=zip build run verifier-kattis)
(cd dist && sha256sum -- * >SHA256SUMS)
echo "release in $root/dist:"
cat dist/SHA256SUMS
