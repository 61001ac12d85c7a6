# The scripts of the problem package format's validator folders, written from
# the templates in src/frontends/validator_folder/, and the texts that
# verifier-jury's package command carries (the same scripts and the
# reference solution), written into a source file of the build:
#   validator_scripts(FOLDER PROGRAM ARGUMENTS ROLE CALL STATUS)
#     writes FOLDER/build and FOLDER/run for PROGRAM, called with ARGUMENTS
#     before the system's own
#   VERIFIER_PACKAGE_TEXTS  the written source file
set(VALIDATOR_TEMPLATES ${PROJECT_SOURCE_DIR}/src/frontends/validator_folder)

function(validator_scripts folder program arguments role call status)
  set(PROGRAM ${program})
  set(ARGUMENTS ${arguments})
  set(ROLE ${role})
  set(CALL ${call})
  set(STATUS ${status})
  foreach(script build run)
    configure_file(${VALIDATOR_TEMPLATES}/${script}.in ${folder}/${script} @ONLY
      FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
        WORLD_READ WORLD_EXECUTE)
  endforeach()
endfunction()

set(VALIDATOR_SCRIPTS ${PROJECT_BINARY_DIR}/validator-scripts)
validator_scripts(${VALIDATOR_SCRIPTS}/output verifier-kattis ""
  "The output validator" "input answer feedback_dir [flags] < output"
  "42 accepted, 43 wrong answer, 1 the jury's files at fault")
validator_scripts(${VALIDATOR_SCRIPTS}/input verifier-jury "validate --problem-package "
  "The input validator" "[flags] < task_input"
  "42 the task input is valid, 43 it is not")

file(READ ${VALIDATOR_SCRIPTS}/input/build INPUT_VALIDATOR_BUILD)
file(READ ${VALIDATOR_SCRIPTS}/input/run INPUT_VALIDATOR_RUN)
file(READ ${VALIDATOR_SCRIPTS}/output/build OUTPUT_VALIDATOR_BUILD)
file(READ ${VALIDATOR_SCRIPTS}/output/run OUTPUT_VALIDATOR_RUN)
file(READ ${PROJECT_SOURCE_DIR}/src/jury/package/reference_solution.cpp REFERENCE_SOLUTION)
set(VERIFIER_PACKAGE_TEXTS ${PROJECT_BINARY_DIR}/generated/package_texts.cpp)
configure_file(${PROJECT_SOURCE_DIR}/src/jury/package/package_texts.cpp.in
  ${VERIFIER_PACKAGE_TEXTS} @ONLY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/src/jury/package/reference_solution.cpp)

# The wrong solutions, built into verifier-jury: each source file compiled with
# its main renamed, and a table of their kinds, names, mistakes (the first
# comment, up to its first empty comment line) and texts:
#   VERIFIER_SUBMISSION_SOURCES  the solutions' sources
#   VERIFIER_SUBMISSIONS_TABLE   the written source file of the table
file(GLOB VERIFIER_SUBMISSION_SOURCES CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/src/jury/submissions/*/*.cpp)
list(SORT VERIFIER_SUBMISSION_SOURCES)
set(SUBMISSION_DECLARATIONS "")
set(SUBMISSION_ROWS "")
foreach(source ${VERIFIER_SUBMISSION_SOURCES})
  get_filename_component(name ${source} NAME_WE)
  get_filename_component(folder ${source} DIRECTORY)
  get_filename_component(kind ${folder} NAME)
  set(entry verifier_submission_${kind}_${name})
  # Their mistakes are theirs to make: a sanitized build leaves them as a
  # contestant's compiler would (a read past a buffer is a wrong answer there).
  set_source_files_properties(${source} PROPERTIES COMPILE_DEFINITIONS "main=${entry}"
    COMPILE_OPTIONS "$<$<BOOL:${VERIFIER_SANITIZE}>:-fno-sanitize=all>")
  file(READ ${source} text)
  string(FIND "${text}" "\n//\n" end)
  string(SUBSTRING "${text}" 0 ${end} mistake)
  string(REGEX REPLACE "^// " "" mistake "${mistake}")
  string(REPLACE "\n// " " " mistake "${mistake}")
  string(REPLACE "\\" "\\\\" mistake "${mistake}")
  string(REPLACE "\"" "\\\"" mistake "${mistake}")
  string(APPEND SUBMISSION_DECLARATIONS "int ${entry}();\n")
  string(APPEND SUBMISSION_ROWS "      {\"${kind}\", \"${name}\", \"${mistake}\",\n"
    "       R\"package_text(${text})package_text\", ${entry}},\n")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
endforeach()
set(VERIFIER_SUBMISSIONS_TABLE ${PROJECT_BINARY_DIR}/generated/submissions.cpp)
configure_file(${PROJECT_SOURCE_DIR}/src/jury/package/submissions.cpp.in
  ${VERIFIER_SUBMISSIONS_TABLE} @ONLY)
