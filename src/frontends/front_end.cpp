#include "frontends/front_end.h"

#include <cstdint>
#include <optional>

#include "base/decimal_text.h"
#include "base/failure.h"
#include "frontends/program_info.h"
#include "frontends/verdict_details.h"
#include "frontends/windows1251.h"
#include "platform/platform.h"
#include "reading/io_code.h"
#include "reading/task_files.h"
#include "reading/text_file.h"
#include "reading/text_reader.h"
#include "verdict/text_writer.h"
#include "verification/judge_output.h"

namespace {

// A failure as the verifier's diagnostic shows it: its kind, then its message
// with the end mark.
std::string failureText(const Exception& failure) {
  return std::string(failure.kindName()) + ": " + sentenceOf(failure);
}

// The verdict for an output that has been read: the examination's, or
// ReadError when opening, reading or closing it failed.
Verdict judgeOutputFile(TextFile& file, const std::string& name, const TaskInput& task,
                        std::int32_t juryTransfers) {
  try {
    // The output is the only file read from the standard input, and only
    // once: large blocks lose nothing. Programs on the hosts of these systems
    // end their lines with a line feed alone, and a valid trip of another
    // length tells a wrong jury answer from a wrong output.
    return judgeOutput(file, name, task, juryTransfers, kFileBlockSize,
                       {.lineFeedEndsTrip = true, .examineOtherCount = true});
  } catch (...) {
    file.unbind();  // the output is left, whatever failed
    return {VerdictKind::ReadError};
  }
}

// True when the contestant's trip is valid and has fewer transfers than the
// jury's count: the jury's answer is wrong.
bool juryAnswerBeaten(const Verdict& verdict) {
  const VerdictDetails& details = verdict.details;
  return verdict.kind == VerdictKind::WrongTransferCount && details.contestantTransfers &&
         details.contestantTripValid && *details.contestantTransfers < details.juryTransfers;
}

// The failure of reading one of the jury's files, as `role` names it; called
// inside the handler.
Result juryFileFailed(const std::string& role, const std::string& name) {
  return takeCurrentFailure([&role, &name](const Exception& failure) {
    return Result{Outcome::CheckFailed, juryFileFailure(role, name, failure)};
  });
}

}  // namespace

Result judge(const JudgedFiles& files, bool hasPresentationError) {
  TextFile file;
  std::optional<Result> failed;
  // Made in place: a task input holds two lists of 100 routes, and a second
  // one on the stack, a temporary assigned to it, is pages more that every run
  // touches.
  const TaskInput task = [&]() -> TaskInput {
    try {
      return readTaskInput(file, files.taskInput);
    } catch (...) {
      failed = juryFileFailed("task input file", files.taskInput);
      return {};
    }
  }();
  if (failed) return *failed;
  std::int32_t juryTransfers = 0;
  try {
    juryTransfers = readJuryAnswer(file, files.juryAnswer, task.digitCount);
  } catch (...) {
    return juryFileFailed("jury answer file", files.juryAnswer);
  }
  const std::string reading = "jury answer file " + quotedBytes(files.juryAnswer);
  // No trip has fewer than 0 transfers: every output would be judged wrong.
  if (juryTransfers < 0) {
    return checkFailed(reading + ": the jury's count " + decimalText(juryTransfers) +
                       " is negative, and no trip has fewer than 0 transfers");
  }
  Verdict verdict = judgeOutputFile(file, files.output, task, juryTransfers);
  if (juryAnswerBeaten(verdict)) {
    return checkFailed("the jury's answer " + decimalText(juryTransfers) +
                       " is not the least: the contestant's trip with " +
                       transfersText(*verdict.details.contestantTransfers) + " is valid");
  }
  return {outcomeOf(verdict.kind, hasPresentationError), frontEndMessage(verdict)};
}

Outcome outcomeOf(VerdictKind kind, bool hasPresentationError) {
  switch (rowOf(kind).verdictClass) {
    case VerdictClass::Accepted:
      return Outcome::Accepted;
    case VerdictClass::Malformed:
      return hasPresentationError ? Outcome::PresentationError : Outcome::WrongAnswer;
    case VerdictClass::Rejected:
      break;
  }
  return Outcome::WrongAnswer;
}

std::string frontEndMessage(const Verdict& verdict) {
  return utf8FromWindows1251(verdictMessage(verdict)) + " (" + verdictGloss(verdict) + ")" +
         verdictDetails(verdict);
}

Result checkFailed(const std::string& text) {
  return {Outcome::CheckFailed, "Check failed: " + text};
}

std::string juryFileFailure(const std::string& role, const std::string& name,
                            const Exception& failure) {
  return checkFailed(role + " " + quotedBytes(name) + ": " + failureText(failure)).message;
}

bool fileArgumentsGiven(const std::vector<std::string>& arguments, std::size_t count) {
  if (arguments.size() < count) return false;
  for (std::size_t i = 0; i < count; ++i) {
    if (arguments[i].empty()) return false;
  }
  return true;
}

Result usageFailure(const std::string& usage) {
  return checkFailed("usage: " + usage);
}

std::optional<Result> writeMessageFile(const std::string& name, const std::string& text) {
  TextFile file;
  try {
    createForWriting(file, name);
    ioTest();
    file.write(text);
    ioTest();
    file.close();
    ioTest();
  } catch (const Exception& failure) {
    return Result{Outcome::CheckFailed, juryFileFailure("feedback file", name, failure)};
  }
  return std::nullopt;
}

bool writeStandardOutput(const std::string& text) {
  platform::Handle handle = 0;
  return platform::standardOutput(handle) == 0 &&
         platform::write(handle, text.data(), text.size()) == 0;
}

void finish(int status, const std::string& message) {
  std::string line = message + "\n";
  platform::writeStandardError(line.data(), line.size());
  platform::exitProcess(status);
}

std::vector<std::string> startFrontEnd(int argc, char** argv, std::string_view program) {
  platform::startup();
  std::vector<std::string> arguments = platform::arguments(argc, argv);
  answerInformationRequest(arguments, program);
  return arguments;
}

std::vector<std::string> startFrontEnd(int argc, char** argv, const ProgramText& text) {
  platform::startup();
  std::vector<std::string> arguments = platform::arguments(argc, argv);
  answerInformationRequest(arguments, text);
  return arguments;
}

void runExitStatusChecker(int argc, char** argv, const std::string& program,
                          const ExitStatuses& statuses) {
  std::vector<std::string> arguments = startFrontEnd(argc, argv, program);
  Result result = fileArgumentsGiven(arguments, 3)
                      ? judge({arguments[0], arguments[2], arguments[1]}, true)
                      : usageFailure(usageLine(program));
  int status = statuses.checkFailed;
  switch (result.outcome) {
    case Outcome::Accepted:
      status = statuses.accepted;
      break;
    case Outcome::WrongAnswer:
      status = statuses.wrongAnswer;
      break;
    case Outcome::PresentationError:
      status = statuses.presentationError;
      break;
    case Outcome::CheckFailed:
      break;
  }
  finish(status, result.message);
}
