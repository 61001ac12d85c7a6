// verifier-kattis: the output validator of the problem package format (Kattis,
// DOMjudge).
//   verifier-kattis input answer feedback_dir [flags] < output
// Exit status 42 accepted, 43 wrong answer, 1 when the jury's files or the
// feedback directory are at fault, or the call lacks its files. The message
// goes to judgemessage.txt in the feedback directory, or to the standard error
// stream when there is none or it does not take the file.
#include "frontends/front_end.h"
#include "frontends/program_info.h"
#include "platform/path_text.h"
#include "platform/platform.h"

namespace {

constexpr int kAccepted = 42;
constexpr int kWrongAnswer = 43;
constexpr int kJudgeError = 1;

}  // namespace

int main(int argc, char** argv) {
  // Flags after the feedback directory configure other validators; this one
  // has none and ignores them.
  std::vector<std::string> arguments = startFrontEnd(argc, argv, "verifier-kattis");
  Result result = fileArgumentsGiven(arguments, 3) ? judge({arguments[0], arguments[1], ""}, false)
                                                   : usageFailure(usageLine("verifier-kattis"));
  // A call without its files that names a feedback directory has the usage
  // written there, where the judges look; without one, on standard error.
  if (arguments.size() < 3 || arguments[2].empty()) finish(kJudgeError, result.message);
  std::string feedback = platform::fileInDirectory(arguments[2], "judgemessage.txt");
  if (std::optional<Result> failure = writeMessageFile(feedback, result.message + "\n")) {
    finish(kJudgeError, result.outcome == Outcome::CheckFailed ? result.message : failure->message);
  }
  // The judges read judgemessage.txt, and the standard error stream is added to
  // it: the message went there once.
  if (result.outcome == Outcome::CheckFailed) platform::exitProcess(kJudgeError);
  platform::exitProcess(result.outcome == Outcome::Accepted ? kAccepted : kWrongAnswer);
}
