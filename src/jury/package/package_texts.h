// The texts that a package carries, built into the program from the source
// tree (cmake/package_texts.cmake writes their definitions).
#pragma once

#include <string>

namespace package::texts {

// A validator folder's two scripts of the problem package format.
struct ValidatorScripts {
  std::string build;
  std::string run;
};

// Runs `verifier-jury validate --problem-package` on the standard input.
const ValidatorScripts& inputValidator();
// Runs verifier-kattis with the system's arguments and standard input.
const ValidatorScripts& outputValidator();
// The accepted submission: one C++ source file.
const std::string& referenceSolution();

}  // namespace package::texts
