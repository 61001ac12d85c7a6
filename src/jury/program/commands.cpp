/*
 * Turns the program's arguments into a call of one row of kCommands and hands back its exit
 * status. runJuryCommand finds the row by name, tests how many arguments follow and calls the
 * row's function, which writes its failures to the standard error stream and returns the status.
 * The usage and the help are built from the same rows, so a new command needs its function and a
 * row. usageText is declared ahead of the table because generateCommand, itself in the table,
 * prints it.
 */
#include "jury/program/commands.h"

#include <cstddef>
#include <iostream>
#include <string_view>

#include "base/decimal_text.h"
#include "frontends/front_end.h"
#include "jury/generate/generate_command.h"
#include "jury/jury_files.h"
#include "jury/jury_task.h"
#include "jury/package/package_command.h"
#include "jury/package/submission_trials.h"
#include "jury/package/submissions.h"
#include "platform/platform.h"

namespace {

constexpr std::string_view kProgram = "verifier-jury";
constexpr std::string_view kProblemPackageFlag = "--problem-package";

// The line and its end go out in one write call.
void writeError(const std::string& line) {
  std::string text = line + "\n";
  platform::writeStandardError(text.data(), text.size());
}

// The named file, or the standard input (the empty name) when it is not given.
std::string fileName(const std::vector<std::string>& files, std::size_t index) {
  return index < files.size() ? files[index] : std::string();
}

// Writes the reason to the standard error stream: the command failed.
int failWith(const std::string& reason) {
  writeError(reason);
  return kCommandFailed;
}

// The unusable entries are notes: they are written before answerProblem is asked, so they appear
// even when the command then fails, and they do not change the status.
int countCommand(const std::vector<std::string>& files) {
  std::string message;
  std::unique_ptr<JuryTask> task = readJuryTask(fileName(files, 0), TripNeed::Count, message);
  if (!task) return failWith(message);
  for (const UnusableEntry& entry : task->routes.unusable) writeError(unusableEntryText(entry));
  message = answerProblem(*task);
  if (!message.empty()) return failWith(message);
  if (!writeStandardOutput(decimalText(task->plan.transfers) + "\n")) {
    return failWith("the standard output cannot be written");
  }
  return kCommandDone;
}

// The help text in kCommands promises CR LF, so the line end chosen here and that text must change
// together.
int answerCommand(const std::vector<std::string>& files) {
  std::string reason;
  return writeAnswerFile(fileName(files, 0), "", LineEnds::CrLf, reason) ? kCommandDone
                                                                         : failWith(reason);
}

// Both names are indexed without a test: the row in kCommands asks for exactly two files.
int checkCommand(const std::vector<std::string>& files) {
  std::string message;
  return checkAnswerFile(files[0], files[1], message) ? kCommandDone : failWith(message);
}

// One check with two sets of statuses: kInputValid or kInputInvalid when the flag stands in the
// file's place, else kCommandDone or kCommandFailed. The reason goes to the standard error stream
// in both cases.
int validateCommand(const std::vector<std::string>& files) {
  bool asPackageValidator = !files.empty() && files[0] == kProblemPackageFlag;
  // With the flag the name stays empty, which means the standard input; otherwise the flag would
  // be taken for a file's name.
  std::string name = files.empty() || asPackageValidator ? "" : files[0];
  std::string message;
  bool valid = validateTaskInput(name, message);
  if (!valid) writeError(message);
  if (asPackageValidator) return valid ? kInputValid : kInputInvalid;
  return valid ? kCommandDone : kCommandFailed;
}

// The notes come before the message, and neither alters the status that runPackageCommand gave.
int packageCommand(const std::vector<std::string>& arguments) {
  std::string message;
  std::vector<std::string> notes;
  const int status = package::runPackageCommand(arguments, message, notes);
  for (const std::string& note : notes) writeError(note);
  if (!message.empty()) writeError(message);
  return status;
}

// The table's arguments column holds functions, as package::packageArguments is one, so the fixed
// texts are wrapped in functions too.
std::string taskInputArgument() {
  return "[TASK_INPUT]";
}
std::string checkArguments() {
  return "TASK_INPUT JURY_ANSWER";
}
std::string validateArguments() {
  return "[TASK_INPUT | --problem-package]";
}

// The usage of every command, made from the table below.
std::string usageText();

// The options are read inside runGenerateCommand, so a wrong call can show up after the table's
// count test has passed; the usage is then written here, below the message.
int generateCommand(const std::vector<std::string>& arguments) {
  std::string message;
  int status = generate::runGenerateCommand(arguments, message);
  if (!message.empty()) writeError(message);
  if (status == kWrongCall) writeError("usage: " + std::string(kProgram) + " " + usageText());
  return status;
}

// In the child that a package's trial starts: one wrong solution on the
// standard input and output.
int runSubmissionCommand(const std::vector<std::string>& arguments) {
  // The row asks for exactly one argument, so the index holds.
  const package::Submission* submission = package::findSubmission(arguments[0]);
  if (submission == nullptr) return kWrongCall;
  const int status = submission->run();
  // Buffered output may fail only when it is flushed. Testing the stream after the flush turns
  // lost output into kCommandFailed, even when the solution itself returned 0.
  std::cout.flush();
  return std::cout ? status : kCommandFailed;
}

std::string noArguments() {
  return "";
}

std::string generateArguments() {
  // The second form repeats the command's name because usageText puts it before the first form
  // only. The seven spaces are the width of "usage: ", as in usageText's separator.
  return "[--seed S] [--max-digits K] OUT |\n       generate --from LIST OUT";
}

// One row a command: its name, its arguments for the usage line, its help,
// how many file arguments it takes (a command that reads options of its own
// takes any), whether the usage and help show it, and what runs it.
struct Command {
  std::string_view name;
  std::string (*arguments)();
  std::string_view help;
  std::size_t leastFiles;
  std::size_t mostFiles;
  int (*run)(const std::vector<std::string>& files);
  // True unless a row says otherwise, so only a hidden command has to give it.
  bool shown = true;
};

// The largest std::size_t: no argument count is above it, so the upper test in runJuryCommand
// never refuses.
constexpr std::size_t kAny = static_cast<std::size_t>(-1);

// The order of the rows is the order in the usage and the help. The counts guard the functions
// that index their arguments directly, so lowering a least count needs a look at the function. The
// 5 of generate is its longest form: --seed S --max-digits K OUT.
const Command kCommands[] = {
    {"count", taskInputArgument,
     "the least number of transfers on the standard output; the entries that no trip can use\n"
     "on the standard error stream",
     0, 1, countCommand},
    {"answer", taskInputArgument,
     "a correct output (the count and an optimal trip, lines ended by CR LF) on the\n"
     "standard output",
     0, 1, answerCommand},
    {"check", checkArguments,
     "status 0 when the jury answer's count is the least and its trip, if any, is accepted", 2, 2,
     checkCommand},
    {"validate", validateArguments,
     "status 0 when the task input has the strict format; 42 or 43 with --problem-package", 0, 1,
     validateCommand},
    {"package", package::packageArguments,
     "every system's package of the tests in TESTS, written into OUT/NAME (and OUT/NAME.zip)\n"
     "whole or not at all; the entries of TESTS that it leaves out on the standard error\n"
     "stream. Limits not given are derived from the tests",
     0, kAny, packageCommand},
    {"generate", generateArguments,
     "a test set of every family of tests in OUT/sample and OUT/secret, with\n"
     "OUT/generators.txt, from which --from makes the same files again",
     1, 5, generateCommand},
    {package::kRunSubmission, noArguments, "", 1, 1, runSubmissionCommand, false},
};

// Gives "count [TASK_INPUT] |", then the next command on a new line under the program's name. The
// separator goes in front of each shown row but the first, so a hidden row leaves no stray bar.
std::string usageText() {
  std::string text;
  for (const Command& command : kCommands) {
    if (!command.shown) continue;
    if (!text.empty()) text += " |\n       ";
    text += std::string(command.name) + " " + command.arguments();
  }
  return text;
}

}  // namespace

// No arguments, an unknown name and a wrong number of files all end at the usage line and
// kWrongCall.
int runJuryCommand(const std::vector<std::string>& arguments) {
  if (!arguments.empty()) {
    std::vector<std::string> files(arguments.begin() + 1, arguments.end());
    // The extra flags must go before the count test, since validate takes at most one argument:
    // "validate --problem-package a b" has three and is cut to one.
    bool packageValidator =
        arguments[0] == "validate" && !files.empty() && files[0] == kProblemPackageFlag;
    // A problem package's validator is given flags of its own: ignored.
    if (packageValidator) files.resize(1);
    for (const Command& command : kCommands) {
      if (command.name != arguments[0]) continue;
      // The name has matched, so no later row is tried and the usage follows.
      if (files.size() < command.leastFiles || files.size() > command.mostFiles) break;
      return command.run(files);
    }
  }
  writeError("usage: " + std::string(kProgram) + " " + usageText());
  return kWrongCall;
}

ProgramText juryProgramText() {
  std::string outcomes;
  for (const Command& command : kCommands) {
    if (!command.shown) continue;
    // The full stop and line end are added here, so a help text in the table ends without them.
    outcomes += std::string(command.name) + ": " + std::string(command.help) + ".\n";
  }
  outcomes += package::packageFormatsHelp();
  outcomes +=
      "A task input not named is the standard input. Status 1 with the reason on the\n"
      "standard error stream when a command fails, 2 for a wrong call.\n";
  return {std::string(kProgram), usageText(), outcomes,
          "Computes and checks the jury's answers of the city-route transfer task: the least\n"
          "number of transfers, an optimal trip, the strict format of a task input, and every\n"
          "system's package of a task's tests.\n"};
}
