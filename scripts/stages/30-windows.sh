#!/usr/bin/env bash
# The Windows build: verifier.exe, its front ends, verifier-jury.exe,
# unit_tests.exe and jury_tests.exe cross-built with mingw-w64 into
# build-windows/; the unit tests run under Wine, and the native end-to-end,
# front-end and jury program tests run against the .exe programs under Wine.
# Each step that runs Wine is bounded (timeout), so that a hanging Wine cannot
# hold CI up: one run takes a fraction of a second once the server is up.
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD
bash scripts/install-prerequisites.sh cmake make g++ libgtest-dev googletest \
  g++-mingw-w64-x86-64 binutils-mingw-w64-x86-64 wine wine64

# GoogleTest for the target, built once from the sources that Debian ships and
# installed into the build tree, where the project's build finds its package.
gtest=$root/build-windows/googletest
if [ ! -f "$gtest/lib/cmake/GTest/GTestConfig.cmake" ]; then
  cmake -S /usr/src/googletest -B build-windows/googletest-build \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$gtest" -DBUILD_GMOCK=OFF >/dev/null
  cmake --build build-windows/googletest-build -j "$(nproc)" >/dev/null
  cmake --install build-windows/googletest-build >/dev/null
fi

# yaml-cpp for the target, built once from Debian's source package
# (scripts/windows-yaml-cpp.sh) and installed into the build tree.
bash scripts/windows-yaml-cpp.sh build-windows/yaml-cpp-work build-windows/yaml-cpp

cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
  -DCMAKE_BUILD_TYPE=Release -DGTest_DIR="$gtest/lib/cmake/GTest" \
  -DVERIFIER_YAML_CPP_PREFIX="$root/build-windows/yaml-cpp" --no-warn-unused-cli >/dev/null
cmake --build build-windows -j "$(nproc)"

# Self-contained: nothing but DLLs of the system itself may be imported.
for exe in build-windows/*.exe build-windows/tests/unit_tests.exe; do
  imports=$(x86_64-w64-mingw32-objdump -p "$exe" | sed -n 's/^\s*DLL Name: //p' | tr '[:upper:]' '[:lower:]')
  for dll in $imports; do
    case "$dll" in
      kernel32.dll | user32.dll | msvcrt.dll | advapi32.dll) ;;
      *) echo "$exe imports $dll, which is no system DLL" >&2; exit 1 ;;
    esac
  done
done

# The end-to-end tests are a Linux program: they come from the native build.
bash scripts/build.sh >/dev/null

# Wine's set-up, one server for all runs (scripts/wine.sh); the servers this
# stage starts are ended when it ends.
source scripts/wine.sh
trap wine_stop_servers EXIT
wine_boot "$root/build-windows/wine-prefix" build-windows/wineboot.log

# Runs as an unprivileged user (a read-only "report" that root could write)
# need a prefix and a server of that user's own. Without them those cases are
# skipped, with the reason.
if [ "$(id -u)" -eq 0 ]; then
  nobody_prefix=$root/build-windows/wine-prefix-nobody
  as_nobody=(setpriv --reuid=65534 --regid=65534 --clear-groups
    env HOME="$nobody_prefix" WINEPREFIX="$nobody_prefix")
  install -d -o 65534 -g 65534 "$nobody_prefix"
  if "${as_nobody[@]}" wineserver --persistent; then
    wine_server_started "${as_nobody[@]}"
  fi
  if timeout 600 "${as_nobody[@]}" "${wine[@]}" wineboot --init </dev/null \
    >build-windows/wineboot-nobody.log 2>&1; then
    export VERIFIER_UNPRIVILEGED_WINEPREFIX=$nobody_prefix
  else
    echo "no Wine prefix for the unprivileged user (see build-windows/wineboot-nobody.log)"
  fi
fi

echo "unit tests under Wine"
timeout 600 "${wine[@]}" build-windows/tests/unit_tests.exe --gtest_brief=1 </dev/null

echo "end-to-end tests against verifier.exe under Wine"
export VERIFIER_HOST=windows
export VERIFIER_UNDER_TEST=$root/build-windows/verifier.exe
export VERIFIER_LAUNCHER="${wine[*]}"
timeout 1800 build/tests/e2e_tests --gtest_brief=1 </dev/null

echo "front-end tests against the front ends beside verifier.exe under Wine"
timeout 1800 build/tests/frontend_tests --gtest_brief=1 </dev/null

echo "the jury's program: its unit tests and verifier-jury.exe under Wine"
timeout 600 "${wine[@]}" build-windows/tests/jury_tests.exe --gtest_brief=1 </dev/null
timeout 1800 build/tests/jury_program_tests --gtest_brief=1 </dev/null

echo "verifier-jury.exe package against the Linux program's packages"
WINE="${wine[*]}" bash tests/jury/package/windows_package_test.sh "$root/build-windows/verifier-jury.exe" \
  "$root/build/verifier-jury" "$root/build" "$root/examples/tests"

echo "verifier-jury.exe generate under Wine: the same bytes as on Linux"
# The default set and the set of examples/tests/generators.txt, each compared
# with examples/tests, which the native program makes (jury_generate).
rm -rf build-windows/generated build-windows/generated-again
(cd build-windows && timeout 600 "${wine[@]}" ./verifier-jury.exe generate generated </dev/null)
(cd build-windows && timeout 600 "${wine[@]}" ./verifier-jury.exe generate \
  --from ../examples/tests/generators.txt generated-again </dev/null)
for set in build-windows/generated build-windows/generated-again; do
  for part in sample secret generators.txt; do
    diff -r "$set/$part" "examples/tests/$part" >/dev/null ||
      { echo "$set/$part differs from examples/tests/$part" >&2; exit 1; }
  done
  [ -z "$(find "$set" -name '*.partial')" ] || { echo "$set holds a partial file" >&2; exit 1; }
done
