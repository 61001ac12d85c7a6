# The manual pages, one per program, written in roff in man/PROGRAM.1.in:
# filled in with the version and the release's date (SOURCE_DATE_EPOCH in a
# release), compressed as Debian wants them (gzip -9n: no name, no time) and
# installed on Linux as share/man/man1/PROGRAM.1.gz. Windows has no man:
# its zip holds none. tests/man/ holds each page to its program.
if(WIN32)
  return()
endif()

set(VERIFIER_MANUAL_PAGES verifier verifier-testlib verifier-ejudge verifier-kattis verifier-cms
  verifier-jury)
string(TIMESTAMP VERIFIER_MAN_DATE "%Y-%m-%d" UTC)
set(VERIFIER_MAN_DIR ${PROJECT_BINARY_DIR}/man)
foreach(program ${VERIFIER_MANUAL_PAGES})
  configure_file(man/${program}.1.in ${VERIFIER_MAN_DIR}/${program}.1 @ONLY)
  execute_process(COMMAND gzip -9nc ${VERIFIER_MAN_DIR}/${program}.1
    OUTPUT_FILE ${VERIFIER_MAN_DIR}/${program}.1.gz COMMAND_ERROR_IS_FATAL ANY)
  install(FILES ${VERIFIER_MAN_DIR}/${program}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()

if(VERIFIER_TESTS)
  foreach(test man_pages man_pages_faults)
    add_test(NAME ${test}
      COMMAND bash ${PROJECT_SOURCE_DIR}/tests/man/${test}_test.sh ${VERIFIER_MAN_DIR}
        $<TARGET_FILE_DIR:verifier> ${PROJECT_SOURCE_DIR}/README.md ${VERIFIER_MANUAL_PAGES})
  endforeach()
endif()
