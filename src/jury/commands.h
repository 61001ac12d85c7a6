// The commands of the jury's program, from the arguments after its name to
// the exit status.
#pragma once

#include <string>
#include <vector>

// Exit statuses: the command did its work, it failed (the reason is on the
// standard error stream), the call was wrong (the usage is).
constexpr int kCommandDone = 0;
constexpr int kCommandFailed = 1;
constexpr int kWrongCall = 2;
// The statuses of a problem package's input validator.
constexpr int kInputValid = 42;
constexpr int kInputInvalid = 43;

int runJuryCommand(const std::vector<std::string>& arguments);
