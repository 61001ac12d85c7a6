// verifier-jury: the jury's program. It computes the least number of
// transfers of a task input, writes a correct answer, checks a jury's answer
// and holds a task input to its strict format.
#include "frontends/program_info.h"
#include "jury/commands.h"
#include "platform/platform.h"

int main(int argc, char** argv) {
  platform::startup();
  std::vector<std::string> arguments = platform::arguments(argc, argv);
  answerInformationRequest(arguments, "verifier-jury");
  platform::exitProcess(runJuryCommand(arguments));
}
