# The programs that the project ships: verifier and its front ends.

# verifier_program(TARGET): links TARGET as a shipped program and installs it.
# The C++ runtime goes into the binary, so that it can be copied as it is into
# a contest system's directory: static, or, on Linux with the pie flag
# (VERIFIER_STATIC_PIE, cmake/hardening.cmake), static-pie (the
# position-independent form, whose load address is random in every run), its
# relative relocations packed (DT_RELR, which the start-up code of glibc 2.36
# applies): 40 KB less per program than the usual table. Each
# program has its own terminate handler (src/platform/terminate_handler.cpp) in place of
# the C++ runtime's, and drops the code and data it never uses: a run is mostly
# the host starting the program, and every relocation is applied in every run.
function(verifier_program target)
  target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src/platform/terminate_handler.cpp)
  if(NOT VERIFIER_SANITIZE)
    if(NOT WIN32)
      target_link_options(${target} PRIVATE -Wl,--gc-sections)
    endif()
    if(WIN32 OR NOT pie IN_LIST VERIFIER_HARDENING_FLAGS)
      target_link_options(${target} PRIVATE -static)
    else()
      target_link_options(${target} PRIVATE -static-pie -Wl,-z,pack-relative-relocs)
    endif()
  endif()
  install(TARGETS ${target} RUNTIME DESTINATION ${VERIFIER_INSTALL_BINDIR})
endfunction()

# The one version number, from project(), for the front ends' --version.
set_property(SOURCE src/frontends/program_info.cpp APPEND PROPERTY
  COMPILE_DEFINITIONS VERIFIER_VERSION="${PROJECT_VERSION}")
