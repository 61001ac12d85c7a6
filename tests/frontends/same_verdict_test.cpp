// Every verdict fixture through all five programs, with its output as written
// and with line feeds alone: the four front ends must give one message and one
// kind of outcome, and, for outputs whose lines after line 1 end with CR LF,
// the verdict that the verifier writes to "report". With line feeds alone the
// verifier, which demands CR LF, may differ.
#include <gtest/gtest.h>

#include "frontends/support.h"
#include "frontends/windows1251_text.h"
#include "support/fixture_forms.h"

namespace {

// A program's run over a fixture, reduced to what every convention tells.
struct Seen {
  std::string message;  // without its line break
  bool accepted;
  bool presentationError;
  bool checkFailed;
};

RunResult runProgram(const std::string& program, const TestFiles& files,
                     std::vector<std::string> arguments, bool outputOnStandardInput = false) {
  Invocation invocation;
  invocation.program = program;
  invocation.arguments = std::move(arguments);
  invocation.files = filesToCreate(files, !outputOnStandardInput);
  if (outputOnStandardInput) {
    invocation.standardInput = files.output;
    invocation.files.push_back({"feedback", "", false, true});
    invocation.collect = {"feedback/judgemessage.txt"};
  }
  return run(invocation);
}

std::string line(std::string message) {
  if (!message.empty() && message.back() == '\n') message.pop_back();
  return message;
}

// The verifier's message: its line without the points and the line break.
std::string verifierText(const TestFiles& files) {
  RunResult outcome = runProgram("", files, {"1", kInputName, kOutputName, kAnswerName});
  std::string report = outcome.report.value_or("");
  std::size_t separator = report.find(" - ");
  std::string text = separator == std::string::npos ? report : report.substr(separator + 3);
  if (text.size() >= 2) text.resize(text.size() - 2);  // CR LF
  return text;
}

Seen testlib(const TestFiles& files) {
  RunResult outcome =
      runProgram(programBeside("verifier-testlib"), files, {kInputName, kOutputName, kAnswerName});
  return {line(outcome.standardError), outcome.exitStatus == 0, outcome.exitStatus == 2,
          outcome.exitStatus == 3};
}

Seen ejudge(const TestFiles& files) {
  RunResult outcome =
      runProgram(programBeside("verifier-ejudge"), files, {kInputName, kOutputName, kAnswerName});
  return {line(outcome.standardError), outcome.exitStatus == 0, outcome.exitStatus == 4,
          outcome.exitStatus == 6};
}

Seen kattis(const TestFiles& files) {
  RunResult outcome = runProgram(programBeside("verifier-kattis"), files,
                                 {kInputName, kAnswerName, "feedback"}, true);
  return {line(outcome.collected["feedback/judgemessage.txt"].value_or("")),
          outcome.exitStatus == 42, false, outcome.exitStatus == 1};
}

Seen cms(const TestFiles& files) {
  RunResult outcome =
      runProgram(programBeside("verifier-cms"), files, {kInputName, kAnswerName, kOutputName});
  return {line(outcome.standardError), outcome.standardOutput == "1.0\n", false,
          outcome.exitStatus == 1};
}

// Where the front ends and the verifier may differ: a line ended by a line
// feed alone after line 1 (the verifier takes line 1 ended so).
bool lineFeedAloneAfterLine1(const std::string& output) {
  std::size_t end = output.find('\n');
  if (end == std::string::npos) return false;
  for (std::size_t i = end + 1; i < output.size(); ++i) {
    if (output[i] == '\n' && output[i - 1] != '\r') return true;
  }
  return false;
}

class SameVerdictTest : public testing::TestWithParam<FixtureForm> {};

TEST_P(SameVerdictTest, ThroughAllFivePrograms) {
  TestFiles files = formFiles(GetParam());
  Seen first = testlib(files);
  ASSERT_FALSE(first.message.empty());
  bool malformed = first.presentationError;
  struct Named {
    const char* name;
    Seen seen;
    bool hasPresentationError;
  };
  for (const Named& front :
       {Named{"ejudge", ejudge(files), true}, Named{"kattis", kattis(files), false},
        Named{"cms", cms(files), false}}) {
    SCOPED_TRACE(front.name);
    EXPECT_EQ(front.seen.message, first.message);
    EXPECT_EQ(front.seen.accepted, first.accepted);
    EXPECT_EQ(front.seen.checkFailed, first.checkFailed);
    EXPECT_EQ(front.seen.presentationError, front.hasPresentationError && malformed);
  }
  if (lineFeedAloneAfterLine1(*files.output)) return;
  // The verifier's own text opens the front ends' message, but where the
  // front ends find the jury's answer at fault: the verifier has no such
  // verdict, and writes the fixture's own (a wrong count for a shorter trip).
  std::string verifier = verifierText(files);
  std::string opening =
      first.checkFailed ? expectedMessage(fixtureVerdict(GetParam().fixture)) : first.message;
  EXPECT_TRUE(windows1251Text(opening).starts_with(verifier + " (")) << opening;
}

std::string formTestName(const testing::TestParamInfo<FixtureForm>& info) {
  return testNameOf(formName(info.param));
}

INSTANTIATE_TEST_SUITE_P(Fixtures, SameVerdictTest, testing::ValuesIn(fixtureForms()),
                         formTestName);

}  // namespace
