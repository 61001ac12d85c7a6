// verifier-jury: the jury's program. It computes the least number of
// transfers of a task input, writes a correct answer, checks a jury's answer,
// holds a task input to its strict format and makes every system's package.
// It starts as the front ends do.
#include "frontends/front_end.h"
#include "jury/program/commands.h"
#include "platform/platform.h"

int main(int argc, char** argv) {
  platform::exitProcess(runJuryCommand(startFrontEnd(argc, argv, juryProgramText())));
}
