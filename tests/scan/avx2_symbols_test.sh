#!/usr/bin/env bash
# The object of the AVX2 kernels may give the linker no AVX code under a name
# that other code may also use: every global or weak function in it that does
# not name Avx2 (an inline function of a header that the compiler did not
# inline, such as std::min) must hold no AVX instruction (no mnemonic with
# the v of their encoding, no ymm register). The linker keeps one copy of such
# a function for the whole program; an AVX copy would run AVX code on a
# processor without it.
#
#   avx2_symbols_test.sh OBJDUMP OBJECT...   (the objects of verifier_core)
set -euo pipefail
objdump=$1
shift
found=0
for object in "$@"; do
  case "$object" in
  */scan/avx2/kernels.cpp.o*) ;;
  *) continue ;;
  esac
  found=1
  # Each function of the disassembly: "<name>:" then its instructions.
  offending=$("$objdump" -d -C --no-show-raw-insn "$object" | awk '
    /^[0-9a-f]+ <.*>:$/ { name = $0; sub(/^[0-9a-f]+ </, "", name); sub(/>:$/, "", name); next }
    name !~ /Avx2/ && NF >= 2 && ($2 ~ /^v/ || $0 ~ /%ymm/) { print name; }' | sort -u)
  if [ -n "$offending" ]; then
    echo "functions of $object that do not name Avx2 but hold AVX code:"
    echo "$offending"
    exit 1
  fi
done
[ "$found" -eq 1 ] || { echo "no object of scan/avx2/kernels.cpp among the arguments"; exit 1; }
