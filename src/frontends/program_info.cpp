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
};

std::string helpText(std::string_view program, std::string_view usage, std::string_view outcomes,
                     std::string_view summary) {
  std::string text = std::string(program) + " " VERIFIER_VERSION "\n";
  text += std::string(summary.empty() ? kCheckingSummary : summary) + "\n";
  text += "usage: " + std::string(program) + " " + std::string(usage) + "\n";
  text += "       " + std::string(program) + " --version | --help\n\n";
  text += outcomes;
  return text;
}

// Writes the text asked for, if any, and ends the process.
void answerWith(const std::vector<std::string>& arguments, std::string_view program,
                const std::string& help) {
  if (arguments.empty()) return;
  std::string text;
  if (arguments[0] == "--version") {
    text = std::string(program) + " " VERIFIER_VERSION "\n";
  } else if (arguments[0] == "--help") {
    text = help;
  } else {
    return;
  }
  platform::Handle handle = 0;
  bool written = platform::standardOutput(handle) == 0 &&
                 platform::write(handle, text.data(), text.size()) == 0;
  platform::exitProcess(written ? 0 : 1);
}

// Only these two arguments ask for a text: every other run goes on at once.
bool asksForText(const std::vector<std::string>& arguments) {
  return !arguments.empty() && (arguments[0] == "--version" || arguments[0] == "--help");
}

}  // namespace

std::string usageLine(std::string_view program) {
  for (const ProgramInfo& info : kPrograms) {
    if (info.program == program) return std::string(program) + " " + std::string(info.usage);
  }
  return std::string(program);
}

void answerInformationRequest(const std::vector<std::string>& arguments, std::string_view program) {
  if (!asksForText(arguments)) return;
  for (const ProgramInfo& info : kPrograms) {
    if (info.program != program) continue;
    answerWith(arguments, program, helpText(program, info.usage, info.outcomes, info.summary));
  }
  answerWith(arguments, program, helpText(program, "", "", ""));
}

void answerInformationRequest(const std::vector<std::string>& arguments, const ProgramText& text) {
  if (!asksForText(arguments)) return;
  answerWith(arguments, text.program,
             helpText(text.program, text.usage, text.outcomes, text.summary));
}
