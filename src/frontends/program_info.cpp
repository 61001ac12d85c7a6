#include "frontends/program_info.h"

#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"

#ifndef VERIFIER_VERSION
#error "the build gives VERIFIER_VERSION, the project's version"
#endif

namespace {

struct ProgramInfo {
  std::string_view program;
  std::string_view usage;
  std::string_view outcomes;
  // What the program does, when it is not the front ends' checking.
  std::string_view summary = {};
};

constexpr std::string_view kCheckingSummary =
    "Checks a contestant's trip of city routes against the test's task input and the\n"
    "jury's count of transfers.\n";

constexpr ProgramInfo kPrograms[] = {
    {"verifier-testlib", "input output answer",
     "Exit status 0 accepted, 1 wrong answer, 2 presentation error, 3 the jury's files at\n"
     "fault; the message on the standard error stream.\n"},
    {"verifier-ejudge", "input output answer",
     "Exit status 0 accepted, 4 presentation error, 5 wrong answer, 6 check failed; the\n"
     "message on the standard error stream.\n"},
    {"verifier-kattis", "input answer feedback_dir [flags] < output",
     "Exit status 42 accepted, 43 wrong answer, 1 the jury's files or the feedback directory\n"
     "at fault; the message in feedback_dir/judgemessage.txt.\n"},
    {"verifier-cms", "input correct_output contestant_output",
     "1.0 or 0.0 on the standard output, the message on the standard error stream, exit\n"
     "status 0; exit status 1 when the jury's files are at fault.\n"},
    {"verifier-jury",
     "count [TASK_INPUT] | answer [TASK_INPUT] | check TASK_INPUT JURY_ANSWER |\n"
     "       validate [TASK_INPUT | --problem-package] |\n"
     "       package --format problem-package|cms|ejudge --name NAME [--programs DIR] TESTS OUT |\n"
     "       generate [--seed S] [--max-digits K] OUT | generate --from LIST OUT",
     "count: the least number of transfers on the standard output. answer: a correct\n"
     "output (the count and an optimal trip, lines ended by CR LF) on the standard output.\n"
     "check: status 0 when the jury answer's count is the least and its trip, if any, is\n"
     "accepted. validate: status 0 when the task input has the strict format; 42 or 43\n"
     "with --problem-package. package: every system's package of the tests in TESTS, written\n"
     "into OUT. generate: a test set of every family of tests in OUT/sample and OUT/secret,\n"
     "with OUT/generators.txt, from which --from makes the same files again. A task input\n"
     "not named is the standard input. Status 1 with the reason on the standard error\n"
     "stream when a command fails, 2 for a wrong call.\n",
     "Computes and checks the jury's answers of the city-route transfer task: the least\n"
     "number of transfers, an optimal trip, the strict format of a task input.\n"},
};

std::string helpText(std::string_view program) {
  std::string text = std::string(program) + " " VERIFIER_VERSION "\n";
  for (const ProgramInfo& info : kPrograms) {
    if (info.program != program) continue;
    text += std::string(info.summary.empty() ? kCheckingSummary : info.summary) + "\n";
    text += "usage: " + usageLine(program) + "\n";
    text += "       " + std::string(program) + " --version | --help\n\n";
    text += info.outcomes;
  }
  return text;
}

}  // namespace

std::string usageLine(std::string_view program) {
  for (const ProgramInfo& info : kPrograms) {
    if (info.program == program) return std::string(program) + " " + std::string(info.usage);
  }
  return std::string(program);
}

void answerInformationRequest(const std::vector<std::string>& arguments, std::string_view program) {
  if (arguments.empty()) return;
  std::string text;
  if (arguments[0] == "--version") {
    text = std::string(program) + " " VERIFIER_VERSION "\n";
  } else if (arguments[0] == "--help") {
    text = helpText(program);
  } else {
    return;
  }
  platform::Handle handle = 0;
  bool written = platform::standardOutput(handle) == 0 &&
                 platform::write(handle, text.data(), text.size()) == 0;
  platform::exitProcess(written ? 0 : 1);
}
