# Hardening of everything the project compiles (programs, libraries, tests):
# every run reads an output written by a stranger. Left out of the sanitizer
# and fuzzing builds, whose own instrumentation checks far more. Each flag's
# cost on a run is in bench/README.md.
#
# VERIFIER_HARDENING_OMIT names flags to leave out (a list of the names below),
# so that the benchmark can measure what each one costs; a release leaves out
# none.
set(VERIFIER_HARDENING_OMIT "" CACHE STRING
  "Hardening flags to leave out: pie, relro, stack-protector, fortify, stack-clash, cf-protection")
# On Linux the pie flag makes the programs static-pie, loaded at a random
# address in every run. It is off unless asked for: measured as a judge runs
# the program, it costs 3.9 % of a small run and 3.4 % of a realistic one
# (bench/README.md), more than the 3 % that this project spends on a random
# load address, and glibc's static-pie start alone costs 3 % of a program that
# only exits. The Windows programs keep their random base, which the system's
# loader applies (its cost there is not measured).
option(VERIFIER_STATIC_PIE "Link the Linux programs static-pie (a random load address)" OFF)

if(VERIFIER_SANITIZE)
  return()
endif()

macro(verifier_hardening_flag name)
  if(NOT "${name}" IN_LIST VERIFIER_HARDENING_OMIT)
    list(APPEND VERIFIER_HARDENING_FLAGS ${name})
  endif()
endmacro()
set(VERIFIER_HARDENING_FLAGS)
if(WIN32 OR VERIFIER_STATIC_PIE)
  verifier_hardening_flag(pie)
endif()
verifier_hardening_flag(stack-protector)
verifier_hardening_flag(fortify)
if(NOT WIN32)
  # Windows has no RELRO (its import table is protected by the loader), and
  # GCC's probes and control-flow marks do nothing there: the stack is probed
  # page by page already (___chkstk_ms), and GNU ld cannot mark a PE file as
  # compatible with the shadow stack.
  verifier_hardening_flag(relro)
  verifier_hardening_flag(stack-clash)
  verifier_hardening_flag(cf-protection)
endif()

# Position-independent code; the programs are linked as static-pie
# (verifier_program) on Linux. On Windows, GNU ld's defaults are said aloud:
# relocatable at a random base above 4 GiB, no executable data.
if(pie IN_LIST VERIFIER_HARDENING_FLAGS)
  if(WIN32)
    add_link_options(-Wl,--dynamicbase,--high-entropy-va,--nxcompat)
  else()
    add_compile_options(-fPIE)
  endif()
endif()
# No executable stack, also when an object would ask for one.
if(NOT WIN32)
  add_link_options(-Wl,-z,noexecstack)
endif()
if(relro IN_LIST VERIFIER_HARDENING_FLAGS)
  add_link_options(-Wl,-z,relro,-z,now)
endif()
# The link names the flag too: with mingw-w64 it brings in libssp, which
# holds the checks of both the stack protector and the fortified calls.
if(stack-protector IN_LIST VERIFIER_HARDENING_FLAGS)
  add_compile_options(-fstack-protector-strong)
  add_link_options(-fstack-protector-strong)
endif()
# Fortified calls need the optimiser; a debug build has none.
if(fortify IN_LIST VERIFIER_HARDENING_FLAGS)
  add_compile_options("$<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=3>")
  add_link_options("$<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=3>")
endif()
if(stack-clash IN_LIST VERIFIER_HARDENING_FLAGS)
  add_compile_options(-fstack-clash-protection)
endif()
if(cf-protection IN_LIST VERIFIER_HARDENING_FLAGS)
  add_compile_options(-fcf-protection=full)
endif()
