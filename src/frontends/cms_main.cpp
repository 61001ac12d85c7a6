// verifier-cms: the checker of CMS (a manager named "checker").
//   verifier-cms input correct_output contestant_output
// The score on the standard output, 1.0 or 0.0, and the message on the
// standard error stream, each one line; exit status 0 for every verdict. When
// the jury's files are at fault: no score, the message, exit status 1, which
// CMS reports to the admins as a failed evaluation.
#include "frontends/front_end.h"
#include "frontends/program_info.h"
#include "platform/platform.h"

namespace {

constexpr int kCheckFailed = 1;

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> arguments = startFrontEnd(argc, argv, "verifier-cms");
  Result result = fileArgumentsGiven(arguments, 3)
                      ? judge({arguments[0], arguments[1], arguments[2]}, false)
                      : usageFailure(usageLine("verifier-cms"));
  if (result.outcome == Outcome::CheckFailed) finish(kCheckFailed, result.message);
  if (!writeStandardOutput(result.outcome == Outcome::Accepted ? "1.0\n" : "0.0\n")) {
    finish(kCheckFailed, checkFailed("the score cannot be written to the standard output").message);
  }
  finish(0, result.message);
}
