// The commands of the jury's program, from the arguments after its name to
// the exit status: one table that the calls, the usage and the help read.
#pragma once

#include <string>
#include <vector>

#include "frontends/program_info.h"
#include "jury/command_status.h"

int runJuryCommand(const std::vector<std::string>& arguments);

// The program's usage and help texts, made from the command table.
ProgramText juryProgramText();
