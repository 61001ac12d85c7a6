#!/usr/bin/env bash
# The object of the AVX2 kernels may define no function or data that code
# compiled for any processor could take in its place: every symbol that it
# gives the linker names Avx2 (an instance of a kernel over the AVX2
# primitives, or its table). An inline function of a header, compiled there
# for AVX2 and chosen by the linker over the other copies, would run AVX2 code
# on a processor without it.
#
#   avx2_symbols_test.sh NM OBJECT...   (the objects of verifier_core)
set -euo pipefail
nm=$1
shift
found=0
for object in "$@"; do
  case "$object" in
  */scan/avx2/kernels.cpp.o*) ;;
  *) continue ;;
  esac
  found=1
  # Global and weak symbols (text, data, read-only data, unique, indirect).
  others=$("$nm" -C --defined-only "$object" | awk '$2 ~ /^[TWVuiDRB]$/' | grep -v 'Avx2' || true)
  if [ -n "$others" ]; then
    echo "symbols of $object that do not name Avx2:"
    echo "$others"
    exit 1
  fi
done
[ "$found" -eq 1 ] || { echo "no object of scan/avx2/kernels.cpp among the arguments"; exit 1; }
