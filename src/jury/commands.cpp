#include "jury/commands.h"

#include <cstddef>
#include <string_view>

#include "decimal_text.h"
#include "frontends/front_end.h"
#include "frontends/program_info.h"
#include "jury/generate/generate_command.h"
#include "jury/jury_files.h"
#include "jury/jury_task.h"
#include "jury/package/package_command.h"
#include "platform/platform.h"

namespace {

constexpr std::string_view kProgram = "verifier-jury";
constexpr std::string_view kProblemPackageFlag = "--problem-package";

void writeError(const std::string& line) {
  std::string text = line + "\n";
  platform::writeStandardError(text.data(), text.size());
}

// The named file, or the standard input (the empty name) when it is not given.
std::string fileName(const std::vector<std::string>& files, std::size_t index) {
  return index < files.size() ? files[index] : std::string();
}

int failed(const std::string& reason) {
  writeError(reason);
  return kCommandFailed;
}

int countCommand(const std::vector<std::string>& files) {
  std::string message;
  std::unique_ptr<JuryTask> task = readJuryTask(fileName(files, 0), TripNeed::Count, message);
  if (!task) return failed(message);
  for (const UnusableEntry& entry : task->routes.unusable) writeError(unusableEntryText(entry));
  message = answerProblem(*task);
  if (!message.empty()) return failed(message);
  if (!writeStandardOutput(decimalText(task->plan.transfers) + "\n")) {
    return failed("the standard output cannot be written");
  }
  return kCommandDone;
}

int answerCommand(const std::vector<std::string>& files) {
  std::string reason;
  return writeAnswerFile(fileName(files, 0), "", LineEnds::CrLf, reason) ? kCommandDone
                                                                         : failed(reason);
}

int checkCommand(const std::vector<std::string>& files) {
  std::string message;
  return checkAnswerFile(files[0], files[1], message) ? kCommandDone : failed(message);
}

int validateCommand(const std::vector<std::string>& files) {
  bool asPackageValidator = !files.empty() && files[0] == kProblemPackageFlag;
  std::string name = files.empty() || asPackageValidator ? "" : files[0];
  std::string message;
  bool valid = validateTaskInput(name, message);
  if (!valid) writeError(message);
  if (asPackageValidator) return valid ? kInputValid : kInputInvalid;
  return valid ? kCommandDone : kCommandFailed;
}

int generateCommand(const std::vector<std::string>& arguments) {
  std::string message;
  int status = generate::runGenerateCommand(arguments, message);
  if (!message.empty()) writeError(message);
  if (status == kWrongCall) writeError("usage: " + usageLine(kProgram));
  return status;
}

struct Command {
  std::string_view name;
  std::size_t leastFiles;
  std::size_t mostFiles;
  int (*run)(const std::vector<std::string>& files);
};

constexpr Command kCommands[] = {
    {"count", 0, 1, countCommand},       {"answer", 0, 1, answerCommand},
    {"check", 2, 2, checkCommand},       {"validate", 0, 1, validateCommand},
    {"generate", 1, 5, generateCommand},
};

}  // namespace

int runJuryCommand(const std::vector<std::string>& arguments) {
  if (!arguments.empty() && arguments[0] == "package") {
    std::string message;
    int status = package::runPackageCommand({arguments.begin() + 1, arguments.end()}, message);
    if (!message.empty()) writeError(message);
    return status;
  }
  if (!arguments.empty()) {
    std::vector<std::string> files(arguments.begin() + 1, arguments.end());
    bool packageValidator =
        arguments[0] == "validate" && !files.empty() && files[0] == kProblemPackageFlag;
    // A problem package's validator is given flags of its own: ignored.
    if (packageValidator) files.resize(1);
    for (const Command& command : kCommands) {
      if (command.name != arguments[0]) continue;
      if (files.size() < command.leastFiles || files.size() > command.mostFiles) break;
      return command.run(files);
    }
  }
  writeError("usage: " + usageLine(kProgram));
  return kWrongCall;
}
