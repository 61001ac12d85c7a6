/*
 * Tries the built-in wrong solutions one by one on the staged tests, in order, and stops at the
 * first test that does not accept the solution. The verdict on that test decides what follows: the
 * solution's source is staged under submissions/, or a note tells the jury why it is left out. All
 * runs share one scratch file, .trials/output, prepared once and cleared before each run. A false
 * return means that a trial could not be made, never that a solution was rejected.
 */
#include "jury/package/submission_trials.h"

#include <system_error>

#include "frontends/front_end.h"
#include "jury/package/submissions.h"
#include "platform/child_process.h"

namespace package {

namespace {

enum class Trial { Accepted, WrongAnswer, TimeLimit, RunError };

const char* trialText(Trial trial) {
  switch (trial) {
    case Trial::Accepted:
      return "accepted";
    case Trial::WrongAnswer:
      return "a wrong answer";
    case Trial::TimeLimit:
      return "the time limit";
    case Trial::RunError:
      return "a run error";
  }
  return "";
}

// The verdict that the solution's folder promises.
Trial promised(const Submission& submission) {
  // Any kind but time_limit_exceeded promises a wrong answer, so a further kind of folder needs a
  // case of its own here.
  return submission.kind == "time_limit_exceeded" ? Trial::TimeLimit : Trial::WrongAnswer;
}

// True means that a verdict was reached and stored in `trial`, even a rejecting one; on false only
// `reason` is set.
bool tryOnTest(const Submission& submission, const StagedFolder& folder, const StagedTest& test,
               std::uint32_t milliseconds, std::uint64_t memoryBytes, Trial& trial,
               std::string& reason) {
  const fs::path output = folder.pathOf(".trials/output");
  std::error_code error;
  // Output left from the previous run must not be judged as this one's. A file that is not there
  // yet is no error.
  fs::remove(output, error);
  platform::ChildRun run;
  const std::string path = std::string(submission.kind) + "/" + std::string(submission.name);
  error = platform::runSelf({kRunSubmission, path}, folder.pathOf(test.input), output, milliseconds,
                            memoryBytes, run);
  if (error) {
    reason = "cannot run the wrong solution \"" + path + ".cpp\": " + error.message();
    return false;
  }
  // Time comes first: a run that overran counts as the time limit whatever its exit status.
  if (!run.inTime) {
    trial = Trial::TimeLimit;
  } else if (run.status != 0) {
    trial = Trial::RunError;
  } else {
    const Result result = judge(
        {folder.pathOf(test.input).string(), folder.pathOf(test.answer).string(), output.string()},
        false);
    // The judge reached no verdict here, which says nothing about the solution, so the whole trial
    // ends instead of counting a rejection.
    if (result.outcome == Outcome::CheckFailed) {
      reason = "the wrong solution \"" + path + ".cpp\" cannot be judged on \"" +
               test.input.generic_string() + "\": " + result.message;
      return false;
    }
    trial = result.outcome == Outcome::Accepted ? Trial::Accepted : Trial::WrongAnswer;
  }
  return true;
}

}  // namespace

bool writeSubmissions(StagedFolder& folder, const std::vector<StagedTest>& tests,
                      std::uint32_t timeLimitMilliseconds, std::uint32_t memoryLimitMib,
                      std::vector<std::string>& notes, std::string& reason) {
  // Widened before the shift: 4096 MiB is 2^32 bytes, which 32 bits cannot hold.
  const std::uint64_t memoryBytes = std::uint64_t{memoryLimitMib} << 20;
  if (!folder.prepare(".trials/output", reason)) return false;
  for (const Submission& submission : submissions()) {
    // With no tests at all this value stands, and the solution is noted as passing every test.
    Trial trial = Trial::Accepted;
    const StagedTest* rejecting = nullptr;
    for (const StagedTest& test : tests) {
      if (!tryOnTest(submission, folder, test, timeLimitMilliseconds, memoryBytes, trial, reason)) {
        return false;
      }
      if (trial == Trial::Accepted) continue;
      rejecting = &test;
      break;
    }
    const std::string file =
        std::string(submission.kind) + "/" + std::string(submission.name) + ".cpp";
    // `trial` holds the verdict of the last test tried. Accepted is never promised, so a solution
    // that passes everything always ends in a note.
    if (trial == promised(submission)) {
      if (!folder.writeFile("submissions/" + file, std::string(submission.source), Mode::Data,
                            reason)) {
        return false;
      }
      continue;
    }
    const std::string how =
        rejecting == nullptr
            ? "passes every test"
            : std::string("is rejected by \"") + rejecting->input.generic_string() + "\" with " +
                  trialText(trial) + ", not with " + trialText(promised(submission));
    notes.push_back("wrong solution \"" + file + "\" " + how + ", so the package leaves it out. " +
                    std::string(submission.mistake));
  }
  std::error_code error;
  fs::remove_all(folder.pathOf(".trials"), error);
  if (!error) return true;
  reason =
      "cannot remove \"" + folder.pathOf(".trials").generic_string() + "\": " + error.message();
  return false;
}

}  // namespace package
