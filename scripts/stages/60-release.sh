#!/usr/bin/env bash
# The release as an organiser gets it: builds dist/ (scripts/release.sh)
# under umask 022, checks the sums and the mode of every entry of every
# archive (scripts/release/check-modes.sh), unpacks each package into a
# scratch directory (the Debian package with dpkg-deb -x: nothing is installed
# on the machine) and runs each program found there on the bundled example,
# the Windows ones under Wine; the shipped manual pages are held to the
# shipped programs (tests/man/man_pages_test.sh); the example's packages for
# each system are imported as that system would; lintian --pedantic must find
# nothing at all in the Debian package; the hardening is read from the shipped
# files (scripts/release/check-hardening.sh); a second release built under
# umask 002 from a copy of the sources in another directory, whose files and
# folders all have mode 775, must give the same programs and the same
# packages, byte for byte.
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD
bash scripts/install-prerequisites.sh cmake make g++ g++-mingw-w64-x86-64 \
  binutils-mingw-w64-x86-64 lintian unzip util-linux wine wine64
SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct)}
export SOURCE_DATE_EPOCH
version=$(sed -n 's/^project(verifier VERSION \([0-9.]*\) .*/\1/p' CMakeLists.txt)
[ -n "$version" ] || { echo "no version in CMakeLists.txt" >&2; exit 1; }
programs=(verifier verifier-testlib verifier-ejudge verifier-kattis verifier-cms verifier-jury)

start=$SECONDS
mkdir -p build-release
(umask 022 && bash scripts/release.sh) >build-release/release.log 2>&1 ||
  { cat build-release/release.log; exit 1; }
echo "release $version built in $((SECONDS - start)) s"
(cd dist && sha256sum --check --strict SHA256SUMS)
bash scripts/release/check-modes.sh dist

scratch=$root/build-release/unpacked
rm -rf "$scratch"
mkdir -p "$scratch/deb" "$scratch/tgz" "$scratch/zip"
dpkg-deb -x "dist/verifier_${version}_amd64.deb" "$scratch/deb"
tar -xzf "dist/verifier-$version-linux-x86_64.tar.gz" -C "$scratch/tgz"
unzip -q "dist/verifier-$version-windows-x86_64.zip" -d "$scratch/zip"
deb_bin=$scratch/deb/usr/bin deb_doc=$scratch/deb/usr/share/doc/verifier
deb_man=$scratch/deb/usr/share/man/man1
tgz_bin=$scratch/tgz/verifier-$version-linux-x86_64/bin
tgz_doc=$scratch/tgz/verifier-$version-linux-x86_64/share/doc/verifier
tgz_man=$scratch/tgz/verifier-$version-linux-x86_64/share/man/man1
zip_dir=$scratch/zip/verifier-$version-windows-x86_64
for package in deb tgz zip; do
  echo "-- contents of the $package"
  (cd "$scratch/$package" && find . -type f -printf '%M %8s %P\n' | sort -k3)
done

# What each package must hold besides the programs: the Debian package's
# licence is its copyright file.
for file in "$deb_doc"/{README.md,copyright,changelog.gz} "$tgz_doc"/{README.md,LICENSE} \
  "$zip_dir"/{README.md,LICENSE} "$deb_doc" "$tgz_doc" "$zip_dir"; do
  [ -e "$file" ] || { echo "missing in its package: ${file#"$scratch"/}" >&2; exit 1; }
done
for dir in "$deb_doc" "$tgz_doc" "$zip_dir"; do
  for file in docs/windows.md examples/input.txt examples/output.txt examples/answer.txt; do
    [ -e "$dir/$file" ] || { echo "missing in its package: ${dir#"$scratch"/}/$file" >&2; exit 1; }
  done
done
[ ! -e "$deb_doc/LICENSE" ] || { echo "a second licence file in the Debian package" >&2; exit 1; }
# The Debian package and the tarball ship the same programs and the same
# manual pages, which name what the programs have, and all of it.
for program in "${programs[@]}"; do
  cmp "$deb_bin/$program" "$tgz_bin/$program"
  cmp "$deb_man/$program.1.gz" "$tgz_man/$program.1.gz"
done
[ "$(ls "$deb_bin")" = "$(printf '%s\n' "${programs[@]}" | sort)" ] ||
  { echo "the Debian package's programs are not: ${programs[*]}" >&2; exit 1; }
bash tests/man/man_pages_test.sh "$deb_man" "$deb_bin" "$deb_doc/README.md" "${programs[@]}"

echo "-- the programs of each package on the bundled example"
bash scripts/release/run-programs.sh "$version" "$deb_bin" "$deb_doc/examples"
bash scripts/release/run-programs.sh "$version" "$tgz_bin" "$tgz_doc/examples"
# The example's packages and the output validator zip, each imported as its
# system would (execute bits dropped but those of build and run, scripts run
# by another user than the files' owner), with the tarball's stripped
# programs.
bash tests/jury/package/package_test.sh release - "$tgz_bin" examples/tests dist "$version"
echo "the example's packages and the output validator zip import and judge as their systems do"
source scripts/wine.sh
trap wine_stop_servers EXIT
wine_boot "$root/build-release/wine-prefix" build-release/wineboot.log
bash scripts/release/run-programs.sh "$version" "$zip_dir" "$zip_dir/examples" "${wine[@]}"

echo "-- lintian --pedantic"
lintian --pedantic --display-info "dist/verifier_${version}_amd64.deb" 2>&1 |
  grep -v 'running with root privileges' || true
lintian --pedantic --fail-on error,warning,info,pedantic "dist/verifier_${version}_amd64.deb" \
  >/dev/null 2>&1 || { echo "lintian --pedantic finds tags in the Debian package" >&2; exit 1; }
echo "lintian --pedantic: no tag"

echo "-- hardening, read from the shipped files"
bash scripts/release/check-hardening.sh build-release/linux "$deb_bin"
bash scripts/release/check-hardening.sh build-release/windows "$zip_dir"

echo "-- a second release under umask 002 from a copy of the sources in another directory"
start=$SECONDS
elsewhere=$root/build-release/elsewhere/verifier-copy
rm -rf "$root/build-release/elsewhere"
mkdir -p "$elsewhere"
git ls-files -z --cached --others --exclude-standard | xargs -0 tar -c | tar -x -C "$elsewhere"
# The modes of a checkout made under umask 002 and then some: execute bits
# on every file, none of which may reach the release.
chmod -R 775 "$elsewhere"
(umask 002 && bash "$elsewhere/scripts/release.sh") >"$root/build-release/elsewhere.log" 2>&1 ||
  { cat "$root/build-release/elsewhere.log"; exit 1; }
for program in "${programs[@]}"; do
  cmp "build-release/linux/$program" "$elsewhere/build-release/linux/$program"
  cmp "build-release/windows/$program.exe" "$elsewhere/build-release/windows/$program.exe"
done
cmp dist/SHA256SUMS "$elsewhere/dist/SHA256SUMS" ||
  { diff dist/SHA256SUMS "$elsewhere/dist/SHA256SUMS" >&2; exit 1; }
bash scripts/release/check-modes.sh "$elsewhere/dist"
echo "the same programs and packages, built again in $((SECONDS - start)) s:"
cat dist/SHA256SUMS
