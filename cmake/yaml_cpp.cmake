# yaml-cpp, the YAML parser with which verifier-jury reads the authors'
# problem.yaml, linked statically so that the programs stay self-contained:
# on Linux Debian's libyaml-cpp-dev (its CMake package names the shared
# library, so the static archive is found by its file name), on Windows the
# build for the target that scripts/windows-yaml-cpp.sh makes from Debian's
# source package and installs under VERIFIER_YAML_CPP_PREFIX.
set(VERIFIER_YAML_CPP_PREFIX "" CACHE PATH
  "Where yaml-cpp for the target is installed (include/, lib/); empty: the system's")
set(verifier_yaml_cpp_where)
if(VERIFIER_YAML_CPP_PREFIX)
  set(verifier_yaml_cpp_where PATHS ${VERIFIER_YAML_CPP_PREFIX} NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
endif()
find_path(VERIFIER_YAML_CPP_INCLUDE_DIR yaml-cpp/yaml.h ${verifier_yaml_cpp_where}
  PATH_SUFFIXES include)
find_library(VERIFIER_YAML_CPP_LIBRARY NAMES libyaml-cpp.a ${verifier_yaml_cpp_where}
  PATH_SUFFIXES lib)
if(NOT VERIFIER_YAML_CPP_INCLUDE_DIR OR NOT VERIFIER_YAML_CPP_LIBRARY)
  message(FATAL_ERROR "no static yaml-cpp found: on Linux install libyaml-cpp-dev; for Windows "
    "build it with scripts/windows-yaml-cpp.sh and give its folder as VERIFIER_YAML_CPP_PREFIX")
endif()
# Its headers as the system's, outside the project's warnings.
add_library(verifier_yaml_cpp STATIC IMPORTED GLOBAL)
set_target_properties(verifier_yaml_cpp PROPERTIES
  IMPORTED_LOCATION ${VERIFIER_YAML_CPP_LIBRARY}
  INTERFACE_INCLUDE_DIRECTORIES ${VERIFIER_YAML_CPP_INCLUDE_DIR})
