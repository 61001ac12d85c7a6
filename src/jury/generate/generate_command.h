// verifier-jury generate: a test set of every family written into a folder,
// with its generators.txt; or the set of a generators.txt made again.
#pragma once

#include <string>
#include <vector>

namespace generate {

// The arguments after "generate". The exit status of the jury's commands;
// `message` holds the reason of a failure or of a wrong call.
int runGenerateCommand(const std::vector<std::string>& arguments, std::string& message);

}  // namespace generate
