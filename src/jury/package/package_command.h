// verifier-jury package --format FORMAT --name NAME [--time-limit SECONDS]
//   [--memory-limit MIB] [--programs DIR] TESTS OUT
//
// Writes OUT/NAME/, the task's package for one contest system, from the
// organiser's tests, and for a zipped format also OUT/NAME.zip: whole or not
// at all, and nothing but these two.
#pragma once

#include <string>
#include <vector>

namespace package {

// The command's arguments as its usage line gives them, the formats taken
// from their table.
std::string packageArguments();

// One line of help for each format.
std::string packageFormatsHelp();

// Runs the command on the arguments after "package". Returns the jury's exit
// status (command_status.h): done, failed with `message`, or a wrong call
// with `message`. `notes` learns the entries of TESTS that the package
// leaves out.
int runPackageCommand(const std::vector<std::string>& arguments, std::string& message,
                      std::vector<std::string>& notes);

}  // namespace package
