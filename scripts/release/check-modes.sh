#!/usr/bin/env bash
# Every folder and file in every archive of a release has the mode of the
# release's rule: folders 755, programs and scripts 755, every other file 644.
# Programs and scripts are verifier and verifier-* (with .exe on Windows),
# the validators' build and run, and CMS's checker; nothing under share/ is.
#
#   check-modes.sh DIST
set -euo pipefail
dist=$1
failures=0

# entries ARCHIVE: "MODE PATH" for each entry, whatever its kind of archive.
entries() {
  case $1 in
    *.deb)
      ar tv "$1" | awk '{ print "-" $1, "ar:" $NF }'
      dpkg-deb --fsys-tarfile "$1" | tar -tvf - | awk '{ print $1, $NF }'
      dpkg-deb --ctrl-tarfile "$1" | tar -tvf - | awk '{ print $1, "control:" $NF }'
      ;;
    *.tar.gz) tar -tvzf "$1" | awk '{ print $1, $NF }' ;;
    *.zip) zipinfo "$1" | awk '/^[d-][rwx-]{9} / { print $1, $NF }' ;;
  esac
}

for archive in "$dist"/*.deb "$dist"/*.tar.gz "$dist"/*.zip; do
  while read -r mode path; do
    name=${path%/}
    name=${name##*/}
    case $mode:$path:$name in
      d*) expected=drwxr-xr-x ;;
      *share/*) expected=-rw-r--r-- ;;
      *:verifier | *:verifier-* | *:verifier.exe | *:build | *:run | *:checker) expected=-rwxr-xr-x ;;
      *) expected=-rw-r--r-- ;;
    esac
    if [ "$mode" != "$expected" ]; then
      echo "FAIL: ${archive##*/}: $path has mode $mode, not $expected" >&2
      failures=$((failures + 1))
    fi
  done < <(entries "$archive")
done
[ "$failures" = 0 ] || exit 1
echo "every folder and file of the release has the mode of the release's rule"
