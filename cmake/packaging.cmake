# The packages of a release, made by CPack (scripts/release.sh makes all of
# them into dist/): on Linux a Debian package and a .tar.gz of the programs
# and their manual pages, on Windows a .zip. The programs are stripped in the
# packages.
if(NOT PROJECT_IS_TOP_LEVEL)
  return()
endif()

set(CPACK_PACKAGE_NAME verifier)
set(CPACK_PACKAGE_VENDOR "The verifier authors")
set(CPACK_PACKAGE_CONTACT "The verifier authors <verifier@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "answer checker of a contest task on route transfers")
set(CPACK_PACKAGE_DESCRIPTION [[
verifier is the answer checker of one programming-contest task: a trip on
city routes whose numbers have a given count of digits, from a route that
passes the home to one that passes the school, changing routes by the task's
transfer rule. It checks a contestant's trip against the test's task input and
the jury's count of transfers, and writes a one-line verdict to the file
report in Windows-1251.
verifier-testlib, verifier-ejudge, verifier-kattis and verifier-cms give the
same verdicts in the checker conventions of other contest systems.
verifier-jury computes the least count of transfers of a test, writes a
correct answer, checks a jury's answer and holds a task input to its strict
format. All six are static programs.]])
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_ARCHIVE_THREADS 1)
# The last touches to each package's staged files: the modes of the release's
# rule, no .comment in the Linux programs, one licence file in the Debian
# package.
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/staged_package.cmake)
set(CPACK_VERIFIER_STRIP ${CMAKE_STRIP})

if(WIN32)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_PACKAGE_FILE_NAME verifier-${PROJECT_VERSION}-windows-x86_64)
else()
  set(CPACK_GENERATOR DEB TGZ)
  set(CPACK_PACKAGE_FILE_NAME verifier-${PROJECT_VERSION}-linux-x86_64)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SECTION misc)
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
  # Only the Debian package holds Debian's copyright file, its changelog and
  # its lintian overrides (cmake/debian/), added when CPack makes it.
  string(TIMESTAMP VERIFIER_RELEASE_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
  set(VERIFIER_DEBIAN_FILES ${PROJECT_BINARY_DIR}/debian-files)
  set(debian_doc ${VERIFIER_DEBIAN_FILES}/usr/share/doc/verifier)
  configure_file(cmake/debian/changelog.in ${debian_doc}/changelog @ONLY)
  execute_process(COMMAND gzip -9nf ${debian_doc}/changelog COMMAND_ERROR_IS_FATAL ANY)
  configure_file(LICENSE ${debian_doc}/copyright COPYONLY)
  set(VERIFIER_LINTIAN_LINK_TAG statically-linked-binary)
  if(pie IN_LIST VERIFIER_HARDENING_FLAGS)
    set(VERIFIER_LINTIAN_LINK_TAG shared-library-lacks-prerequisites)
  endif()
  configure_file(cmake/debian/lintian-overrides.in
    ${VERIFIER_DEBIAN_FILES}/usr/share/lintian/overrides/verifier @ONLY)
  configure_file(cmake/debian/cpack-project-config.cmake.in
    ${PROJECT_BINARY_DIR}/cpack-project-config.cmake @ONLY)
  set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/cpack-project-config.cmake)
endif()

include(CPack)
