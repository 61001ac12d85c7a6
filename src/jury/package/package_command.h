// verifier-jury package --format FORMAT --name NAME [--programs DIR] TESTS OUT
//
// Writes OUT/NAME/, the task's package for one contest system, from the
// organiser's tests, and for the problem package format also OUT/NAME.zip.
#pragma once

#include <string>
#include <vector>

namespace package {

// The command's usage line.
std::string packageUsage();

// Runs the command on the arguments after "package". Returns the exit
// status: 0 when the package is written, 1 with `message` when it is not (a
// fault in the tests or in writing), 2 with `message` on a wrong call.
int runPackageCommand(const std::vector<std::string>& arguments, std::string& message);

}  // namespace package
