# The output validator of the problem package format (Kattis, DOMjudge) in the
# form a problem package takes as it is, and a zip of it with the file modes
# kept (the form in which DOMjudge also takes it as an executable):
#   <build>/kattis/output_validators/verifier/  build, run, verifier-kattis
#   <build>/kattis/verifier.zip                 the same three files
# Copying <build>/kattis/output_validators/ into a package completes it. The
# judges of this format run on Linux; a Windows build makes none of it.
if(NOT WIN32)
  set(KATTIS_VALIDATOR_FOLDER ${PROJECT_BINARY_DIR}/kattis/output_validators/verifier)
  set(KATTIS_VALIDATOR_ZIP ${PROJECT_BINARY_DIR}/kattis/verifier.zip)
  set(KATTIS_VALIDATOR_SCRIPTS ${VALIDATOR_SCRIPTS}/output)
  add_custom_command(
    OUTPUT ${KATTIS_VALIDATOR_FOLDER}/build ${KATTIS_VALIDATOR_FOLDER}/run
      ${KATTIS_VALIDATOR_FOLDER}/verifier-kattis ${KATTIS_VALIDATOR_ZIP}
    COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:verifier-kattis>
      -DSCRIPTS=${KATTIS_VALIDATOR_SCRIPTS} -DFOLDER=${KATTIS_VALIDATOR_FOLDER}
      -DZIP=${KATTIS_VALIDATOR_ZIP} -P ${CMAKE_CURRENT_LIST_DIR}/write_kattis_output_validator.cmake
    DEPENDS verifier-kattis ${KATTIS_VALIDATOR_SCRIPTS}/build ${KATTIS_VALIDATOR_SCRIPTS}/run
      ${CMAKE_CURRENT_LIST_DIR}/write_kattis_output_validator.cmake
    COMMENT "Writing the output validator folder of the problem package format and its zip"
    VERBATIM)
  add_custom_target(kattis_output_validator ALL DEPENDS ${KATTIS_VALIDATOR_ZIP})

  # The folder and the zip.
  if(VERIFIER_TESTS)
    set(static_program YES)
    if(VERIFIER_SANITIZE)
      set(static_program NO)
    endif()
    foreach(part folder zip)
      add_test(NAME kattis_output_validator_${part}
        COMMAND bash ${PROJECT_SOURCE_DIR}/tests/package/output_validator_test.sh ${part}
          ${KATTIS_VALIDATOR_FOLDER} ${KATTIS_VALIDATOR_ZIP} $<TARGET_FILE:verifier-kattis>
          ${static_program})
    endforeach()
  endif()
endif()
