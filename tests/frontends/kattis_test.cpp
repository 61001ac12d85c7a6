// verifier-kattis through the real program, as the problem package format
// calls an output validator: the contestant's output on the standard input,
// the message in the feedback directory. Every verdict fixture in both forms
// of line ends, the jury's files at fault, the feedback directory, the call
// itself.
#include <gtest/gtest.h>

#include "frontends/support.h"
#include "support/fixture_forms.h"

namespace {

constexpr int kJudgeError = 1;

const char* const kFeedback = "feedback";
const char* const kMessageFile = "feedback/judgemessage.txt";

Invocation call(const TestFiles& files,
                std::vector<std::string> arguments = {kInputName, kAnswerName, "feedback/"}) {
  Invocation invocation;
  invocation.program = programBeside("verifier-kattis");
  invocation.arguments = std::move(arguments);
  invocation.files = filesToCreate(files, false);
  invocation.files.push_back({kFeedback, "", false, true});
  invocation.standardInput = files.output;
  invocation.closeStandardInput = !files.output.has_value();
  return invocation;
}

Expected verdict(const std::string& verdict, const std::string& details = "") {
  return {outcomesOf(verdict).kattis, "", "", kMessageFile,
          expectedMessage(verdict) + details + "\n"};
}

// A message goes to the judges once: in the feedback directory when it takes
// it (the standard error stream is added to that file), else on the standard
// error stream.
Expected judgeError(const std::string& message, bool inFeedback = true) {
  if (inFeedback) return {kJudgeError, "", "", kMessageFile, message + "\n"};
  return {kJudgeError, message + "\n", "", kMessageFile, std::nullopt};
}

// A trip of 9000 transfers, all on route 12: a line of 27002 bytes.
TestFiles longTrip() {
  std::string trip = "12";
  for (int i = 0; i < 9000; ++i) trip += " 12";
  return {"2 1 1\r\n12\r\n12\r\n", "9000\r\n", "9000\r\n" + trip + "\r\n"};
}

std::vector<Case> cases() {
  std::vector<Case> all;
  for (const FixtureForm& form : fixtureForms()) {
    FrontEndVerdict expected = frontEndVerdict(form);
    all.push_back({formName(form), call(formFiles(form)),
                   expected.checkFailed() ? judgeError(expected.message())
                                          : verdict(expected.verdict, expected.details)});
  }
  for (const JuryFault& fault : juryFaults()) {
    all.push_back({fault.name, call(fault.files), judgeError(checkFailedMessage(fault.text))});
  }
  all.push_back({"FeedbackDirectoryWithoutSeparator",
                 call(acceptedFiles(), {kInputName, kAnswerName, kFeedback}), verdict("Accepted")});
  all.push_back({"ValidatorFlagsIgnored",
                 call(acceptedFiles(), {kInputName, kAnswerName, "feedback/", "case_sensitive",
                                        "space_change_sensitive"}),
                 verdict("Accepted")});
  Case piped{"LongOutputOnAPipe", call(longTrip()), verdict("Accepted")};
  piped.invocation.standardInputIsPipe = true;
  all.push_back(piped);
  TestFiles noOutput = acceptedFiles();
  noOutput.output.reset();
  all.push_back({"StandardInputClosed", call(noOutput), verdict("ReadError")});
  Case earlier{"EarlierMessageReplaced", call(acceptedFiles()), verdict("Accepted")};
  earlier.invocation.files.push_back({kMessageFile, std::string(300, 'x') + "\n"});
  all.push_back(earlier);

  Case noFeedback{"MissingFeedbackDirectory", call(acceptedFiles()),
                  judgeError(checkFailedMessage("feedback file \"feedback/judgemessage.txt\": "
                                                "EInOutError: Invalid filename."),
                             false)};
  noFeedback.invocation.files.pop_back();
  all.push_back(noFeedback);
  const OddName odd = oddName();
  all.push_back(
      {"FeedbackNameEscaped", call(acceptedFiles(), {kInputName, kAnswerName, odd.passed + "/"}),
       judgeError(checkFailedMessage("feedback file \"" + odd.escaped +
                                     "/judgemessage.txt\": EInOutError: Invalid filename."),
                  false)});
  // The jury's fault stays the message when the feedback cannot be written.
  Case both{"MissingFeedbackDirectoryAndTaskInput", call(juryFaults()[0].files),
            judgeError(checkFailedMessage(juryFaults()[0].text), false)};
  both.invocation.files.pop_back();
  all.push_back(both);

  // The usage goes where the other messages go: to the feedback directory when
  // the call names one that takes it.
  const std::string usage =
      checkFailedMessage("usage: verifier-kattis input answer feedback_dir [flags] < output");
  all.push_back(
      {"TwoArguments", call(acceptedFiles(), {kInputName, kAnswerName}), judgeError(usage, false)});
  all.push_back({"EmptyFeedbackName", call(acceptedFiles(), {kInputName, kAnswerName, ""}),
                 judgeError(usage, false)});
  all.push_back({"EmptyInputNameWithFeedback",
                 call(acceptedFiles(), {"", kAnswerName, "feedback/"}), judgeError(usage)});
  Case usageLost{"EmptyAnswerNameWithMissingFeedback",
                 call(acceptedFiles(), {kInputName, "", "feedback/"}), judgeError(usage, false)};
  usageLost.invocation.files.pop_back();
  all.push_back(usageLost);
  return all;
}

class KattisTest : public testing::TestWithParam<Case> {};

TEST_P(KattisTest, ExitStatusAndFeedback) {
  expectCase(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Cases, KattisTest, testing::ValuesIn(cases()), caseName);

}  // namespace
