#!/usr/bin/env bash
# Checks the hardening of the shipped programs from the files themselves:
#
#   check-hardening.sh BUILD_DIR SHIPPED_DIR
#
# SHIPPED_DIR holds the six programs as a package ships them (stripped),
# BUILD_DIR the build tree they came from. Each shipped program must be its
# build's program stripped (on Linux without its .comment section, as the
# packages ship it), so the code is the same; the headers are read
# from the shipped file, the code from the build's file, whose symbols tell
# which functions are the project's own (those defined in the build tree's
# objects) and which come from the C and C++ runtimes.
#
# Linux (readelf, objdump -d): static at a fixed address (static-pie when the
# build asked for it), no executable stack or segment
# that is both writable and executable, full RELRO (read-only after
# relocation, bound at start), stack protector (project functions that check
# a canary), _FORTIFY_SOURCE (project functions that call a checked __*_chk
# variant), stack-clash protection (no project function moves the stack
# pointer by a page or more without probing), control-flow protection
# (project functions that begin with endbr64), no C++ demangler (the C++
# runtime's verbose terminate handler left out).
# Windows (objdump -p, objdump -d): relocatable at a random base, above 4 GiB
# (DYNAMIC_BASE with a .reloc section, HIGH_ENTROPY_VA), NX_COMPAT, only
# system DLLs imported, stack protector. The fortified calls are counted:
# mingw-w64's headers check only sizes known when compiling, and a call
# whose bounds the compiler proves is left unchecked.
set -euo pipefail
shopt -s extglob
build=$1 shipped=$2
tools=
compgen -G "$shipped/*.exe" >/dev/null && tools=x86_64-w64-mingw32-
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

find "$build/CMakeFiles" \( -name '*.o' -o -name '*.obj' \) -print0 |
  xargs -0 "${tools}nm" --defined-only -j | grep -v -e '^\.' -e ':$' -e '^$' | sort -u >"$work/symbols"

# Whether the build made static-pie programs (asked for with VERIFIER_STATIC_PIE
# and its pie flag not left out, cmake/hardening.cmake).
pie=no
if grep -Eqi '^VERIFIER_STATIC_PIE:BOOL=(on|yes|true|y|1)$' "$build/CMakeCache.txt" &&
  ! grep -Eq '^VERIFIER_HARDENING_OMIT:[A-Z]+=(.*;)?pie(;|$)' "$build/CMakeCache.txt"; then
  pie=yes
fi

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# code_figures FILE: "functions canaries fortified probing unprobed endbr"
# over the project's functions in the disassembly of FILE.
code_figures() {
  "${tools}objdump" -d --no-show-raw-insn "$1" | awk '
    NR == FNR { project[$1] = 1; next }
    /^[0-9a-f]+ <.*>:$/ {
      finish()
      name = substr($2, 2, length($2) - 3)
      own = name in project; first = 1; canary = fortified = probe = bigstep = 0
      if (own) functions++
      next
    }
    !own || NF < 2 { next }
    first { if ($2 == "endbr64") endbr++; first = 0 }
    /call.*<__stack_chk_fail/ { canary = 1 }
    /(call|jmp).*<_*[a-z0-9_]+_chk>/ && !/stack_chk/ { fortified = 1 }
    /or[q]? +\$0x0,\(%rsp\)/ || /call.*<___chkstk_ms>/ { probe = 1 }
    # A negative step (sub $0xffff...ff80, the epilogue of "add $-128") gives
    # stack back.
    $2 == "sub" && $3 ~ /^\$0x[0-9a-f]+,%rsp$/ {
      step = substr($3, 4, index($3, ",") - 4)
      negative = length(step) == 16 && substr(step, 1, 1) ~ /[89a-f]/
      if (!negative && hex(step) >= 4096) bigstep = 1
    }
    function hex(digits,   value, i) {
      value = 0
      for (i = 1; i <= length(digits); i++) value = value * 16 + index("0123456789abcdef", substr(digits, i, 1)) - 1
      return value
    }
    function finish() {
      if (!own) return
      canaries += canary; fortifieds += fortified; probing += probe
      if (bigstep && !probe) { unprobed++; print "unprobed stack step in " name > "/dev/stderr" }
    }
    END { finish(); printf "%d %d %d %d %d %d\n", functions, canaries, fortifieds, probing, unprobed, endbr }
  ' "$work/symbols" -
}

printf '%-18s %-50s %s\n' program "from the shipped file" "from the code (project functions)"
for program in verifier verifier-testlib verifier-ejudge verifier-kattis verifier-cms verifier-jury; do
  file=$program
  [ -n "$tools" ] && file=$program.exe
  built=$build/$file ship=$shipped/$file
  # The Linux packages drop the .comment section too (cmake/staged_package.cmake).
  comment=(--remove-section=.comment)
  [ -n "$tools" ] && comment=()
  "${tools}strip" "${comment[@]}" -o "$work/stripped" "$built"
  cmp -s "$work/stripped" "$ship" || fail "$file: the shipped file is not the build's program stripped"
  figures=$(code_figures "$built")
  read -r functions canaries fortified probing unprobed endbr <<<"$figures"
  [ "$functions" -gt 0 ] || fail "$file: none of the project's functions found in $built"
  [ "$canaries" -gt 0 ] || fail "$file: no project function checks a stack canary"
  code="canary in $canaries of $functions, $fortified fortified"
  shown=()
  # has PROPERTY CHECK...: records the property as shown when the check holds.
  has() {
    local property=$1
    shift
    if "$@"; then shown+=("$property"); else fail "$file: not $property"; fi
  }
  if [ -z "$tools" ]; then
    headers=$(readelf -hldW "$ship")
    if [ "$pie" = yes ]; then
      has static-pie eval "grep -q 'Type: *DYN' <<<\"\$headers\" && grep -q 'FLAGS_1.*PIE' <<<\"\$headers\" &&
        ! grep -q -e INTERP -e '(NEEDED)' <<<\"\$headers\""
    else
      has static eval "grep -q 'Type: *EXEC' <<<\"\$headers\" &&
        ! grep -q -e INTERP -e '(NEEDED)' <<<\"\$headers\""
    fi
    has "stack RW" grep -Eq 'GNU_STACK( +0x[0-9a-f]+){5} RW ' <<<"$headers"
    has "no RWE segment" eval "! grep -Eq 'LOAD( +0x[0-9a-f]+){5} RWE' <<<\"\$headers\""
    # A static program without a dynamic section binds nothing after its
    # start: its RELRO segment is all there is to protect.
    has "RELRO+NOW" eval "grep -q GNU_RELRO <<<\"\$headers\" &&
      grep -Eq '\(FLAGS\) +BIND_NOW|FLAGS_1.* NOW|no dynamic section' <<<\"\$headers\""
    [ "$fortified" -gt 0 ] || fail "$file: no project function calls a fortified variant"
    [ "$unprobed" -eq 0 ] || fail "$file: stack steps of a page or more without probes"
    [ "$endbr" -gt 0 ] || fail "$file: no project function begins with endbr64"
    # The program's own terminate handler keeps the C++ runtime's verbose one
    # out, and with it the demangler's code and relocations.
    demangler=$(nm "$built" | grep -c __cxa_demangle || true)
    [ "$demangler" -eq 0 ] || fail "$file: holds the C++ demangler"
    code="$code, $probing probing, $unprobed unprobed page steps, endbr64 in $endbr"
  else
    headers=$("${tools}objdump" -p -h "$ship")
    for flag in DYNAMIC_BASE HIGH_ENTROPY_VA NX_COMPAT; do
      has "$flag" grep -Eq "^\s+$flag$" <<<"$headers"
    done
    has .reloc grep -q ' \.reloc ' <<<"$headers"
    base=$(awk '$1 == "ImageBase" { print $2 }' <<<"$headers")
    has "base 0x${base##+(0)} above 4 GiB" eval "((0x$base > 0xffffffff))"
    for dll in $(sed -n 's/^\s*DLL Name: //p' <<<"$headers" | tr '[:upper:]' '[:lower:]'); do
      case "$dll" in
        kernel32.dll | user32.dll | msvcrt.dll | advapi32.dll) ;;
        *) fail "$file imports $dll, which is no system DLL" ;;
      esac
    done
  fi
  shipped_figures=$(IFS=,; echo "${shown[*]}")
  printf '%-18s %-50s %s\n' "$file" "$shipped_figures" "$code"
done

if [ "$failures" -ne 0 ]; then
  echo "$failures hardening checks failed" >&2
  exit 1
fi
