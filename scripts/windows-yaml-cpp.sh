#!/usr/bin/env bash
# yaml-cpp for the Windows programs, which Debian ships for Linux only: built
# for the target with mingw-w64 from Debian's own source package, the source
# of the installed libyaml-cpp-dev (the Linux programs' yaml-cpp), as a static
# library installed into PREFIX (include/, lib/):
#
#   windows-yaml-cpp.sh WORK PREFIX
#
# The source package comes through apt from the Debian archives among apt's
# sources, with a source list and an apt state of its own in WORK: the
# machine's apt configuration is left as it is. apt checks the files against
# the archive's signed index. Built once: a PREFIX that holds the same
# source version is kept. The library is compiled with the project's
# hardening (stack protector, fortified calls) and with its build paths
# mapped to fixed names, so that two builds give the same bytes.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
work=$1 prefix=$2
bash "$root/scripts/install-prerequisites.sh" cmake make dpkg-dev debian-archive-keyring \
  libyaml-cpp-dev g++-mingw-w64-x86-64
mkdir -p "$work" "$prefix"
work="$(cd "$work" && pwd)" prefix="$(cd "$prefix" && pwd)"
source_package=$(dpkg-query -W -f='${source:Package}=${source:Version}' libyaml-cpp-dev)
if [ -f "$prefix/lib/libyaml-cpp.a" ] && [ "$(cat "$prefix/source-package" 2>/dev/null)" = "$source_package" ]; then
  exit 0
fi
rm -rf "${work:?}"/* "${prefix:?}"/*
mkdir -p "$work/lists/partial" "$work/cache/archives/partial" "$work/download"

# The Debian archives that apt already takes the binary packages from, as
# sources of source packages.
keyring=/usr/share/keyrings/debian-archive-keyring.gpg
# shellcheck disable=SC2016 # apt's own field names, not shell variables
apt-get indextargets --format '$(REPO_URI) $(RELEASE) $(COMPONENT)' 'Created-By: Packages' \
  'Origin: Debian' | sort -u | sed "s|^|deb-src [signed-by=$keyring] |" >"$work/sources.list"
if [ ! -s "$work/sources.list" ]; then
  echo "windows-yaml-cpp: no Debian archive among apt's sources (run apt-get update first)" >&2
  exit 1
fi
apt=(apt-get -q -o Dir::Etc::SourceList="$work/sources.list" -o Dir::Etc::SourceParts=-
  -o Dir::State::Lists="$work/lists" -o Dir::Cache="$work/cache" -o APT::Sandbox::User=root)
"${apt[@]}" update >"$work/apt-update.log" 2>&1 ||
  { cat "$work/apt-update.log" >&2; exit 1; }
(cd "$work/download" && "${apt[@]}" source --download-only "$source_package") >"$work/apt-source.log" 2>&1 ||
  { cat "$work/apt-source.log" >&2; exit 1; }
dpkg-source -x "$work"/download/*.dsc "$work/source" >"$work/dpkg-source.log" 2>&1 ||
  { cat "$work/dpkg-source.log" >&2; exit 1; }

flags="-fstack-protector-strong -U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=3"
flags+=" -ffile-prefix-map=$work/source/=yaml-cpp/ -ffile-prefix-map=$work/build/=yaml-cpp-build/"
cmake -S "$work/source" -B "$work/build" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_INSTALL_PREFIX="$prefix" \
  -DYAML_BUILD_SHARED_LIBS=OFF -DYAML_CPP_BUILD_TESTS=OFF -DYAML_CPP_BUILD_TOOLS=OFF \
  -DYAML_CPP_BUILD_CONTRIB=OFF >"$work/configure.log" 2>&1 ||
  { cat "$work/configure.log" >&2; exit 1; }
cmake --build "$work/build" -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" >"$work/build.log" 2>&1 ||
  { cat "$work/build.log" >&2; exit 1; }
cmake --install "$work/build" >/dev/null
echo "$source_package" >"$prefix/source-package"
