// What the front ends for other contest systems share: the same reading of the
// jury's files and the same examination as the verifier, an outcome in the
// terms those systems use, and a UTF-8 message for it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/failure.h"
#include "frontends/program_info.h"
#include "verdict/verdict.h"

// The outcomes that the checker conventions tell apart. CheckFailed is the
// jury's fault (its files, or the way the checker was called), never the
// contestant's.
enum class Outcome { Accepted, WrongAnswer, PresentationError, CheckFailed };

// The three files of one test. An empty output name reads the contestant's
// output from the standard input.
struct JudgedFiles {
  std::string taskInput;
  std::string juryAnswer;
  std::string output;
};

struct Result {
  Outcome outcome;
  std::string message;  // UTF-8, one line, without its line break
};

// Reads the task input, then the jury's answer, then examines the contestant's
// output, as the verifier does, but for two things: a trip line ended by a
// line feed alone passes, and a line 1 that holds another plain count has the
// trip examined with it. A failure while the output is opened, read or closed
// gives the ReadError verdict, as in the verifier; a failure of the jury's
// files, a negative jury count (the output is then not read) and a valid trip
// shorter than the jury's count give CheckFailed.
Result judge(const JudgedFiles& files, bool hasPresentationError);

// The outcome of a verdict. Conventions without a presentation error give a
// wrong answer for a malformed output.
Outcome outcomeOf(VerdictKind kind, bool hasPresentationError);

// The verdict's own Ukrainian text in UTF-8, without the points, followed by an
// English gloss in parentheses and the details of where the output went
// wrong.
std::string frontEndMessage(const Verdict& verdict);

// CheckFailed with the message for a failure's text.
Result checkFailed(const std::string& text);

// The check-failed message for a jury's file that could not be read: the
// file's role, its name escaped as the details' bytes are, and the failure as
// the verifier's diagnostic shows it (its kind, then its message).
std::string juryFileFailure(const std::string& role, const std::string& name,
                            const Exception& failure);

// True when the first `count` arguments are there and none of them is empty.
bool fileArgumentsGiven(const std::vector<std::string>& arguments, std::size_t count);

// CheckFailed for a program called without its file arguments.
Result usageFailure(const std::string& usage);

// Creates the file afresh (cutting an existing one) and writes the text into
// it. Gives CheckFailed with the failure's text when that fails, else nothing.
std::optional<Result> writeMessageFile(const std::string& name, const std::string& text);

// Writes all of the text to the standard output; false when that fails.
bool writeStandardOutput(const std::string& text);

// Writes the message and a line feed to the standard error stream, then ends
// the process with the given status.
[[noreturn]] void finish(int status, const std::string& message);

// The start of every front end's run: the host's start-up, the arguments and
// the answer to --version and --help (program_info.h). Gives the arguments.
std::vector<std::string> startFrontEnd(int argc, char** argv, std::string_view program);
// The same for a program that gives its --help texts itself.
std::vector<std::string> startFrontEnd(int argc, char** argv, const ProgramText& text);

// The exit status of each outcome, for conventions that tell outcomes apart by
// the exit status alone.
struct ExitStatuses {
  int accepted;
  int wrongAnswer;
  int presentationError;
  int checkFailed;
};

// The whole run of a program called as `program input output answer` that
// gives its outcome as an exit status and its message on standard error.
[[noreturn]] void runExitStatusChecker(int argc, char** argv, const std::string& program,
                                       const ExitStatuses& statuses);
