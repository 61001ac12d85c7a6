// verifier-cms through the real program, as CMS calls a checker: the score on
// the standard output, the message on the standard error stream, status 0
// for every verdict. Every verdict fixture in both forms of line ends, the
// jury's files at fault, the call itself.
#include <gtest/gtest.h>

#include "frontends/support.h"
#include "support/fixture_forms.h"

namespace {

constexpr int kCheckFailed = 1;

Invocation call(const TestFiles& files,
                std::vector<std::string> arguments = {kInputName, kAnswerName, kOutputName}) {
  Invocation invocation;
  invocation.program = programBeside("verifier-cms");
  invocation.arguments = std::move(arguments);
  invocation.files = filesToCreate(files);
  return invocation;
}

// The message on the standard error stream, the score on the standard output.
Expected verdict(const std::string& verdict, const std::string& details = "") {
  return {0, expectedMessage(verdict) + details + "\n",
          std::string(outcomesOf(verdict).cmsScore) + "\n"};
}

// No score at all: CMS takes the failed checker as a failed evaluation.
Expected failure(const std::string& text) {
  return {kCheckFailed, checkFailedMessage(text) + "\n"};
}

std::vector<Case> cases() {
  std::vector<Case> all;
  for (const FixtureForm& form : fixtureForms()) {
    FrontEndVerdict expected = frontEndVerdict(form);
    all.push_back({formName(form), call(formFiles(form)),
                   expected.checkFailed() ? failure(expected.details)
                                          : verdict(expected.verdict, expected.details)});
  }
  for (const JuryFault& fault : juryFaults()) {
    all.push_back({fault.name, call(fault.files), failure(fault.text)});
  }
  const OddName odd = oddName();
  all.push_back(
      {"FileNameEscaped", call(acceptedFiles(), {kInputName, odd.passed, kOutputName}),
       failure("jury answer file \"" + odd.escaped + "\": EInOutError: File not found.")});
  TestFiles noOutput = acceptedFiles();
  noOutput.output.reset();
  all.push_back({"MissingOutputIsTheContestants", call(noOutput), verdict("ReadError")});
  all.push_back({"TwoArguments", call(acceptedFiles(), {kInputName, kAnswerName}),
                 failure("usage: verifier-cms input correct_output contestant_output")});
  return all;
}

class CmsTest : public testing::TestWithParam<Case> {};

TEST_P(CmsTest, ScoreAndMessage) {
  expectCase(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Cases, CmsTest, testing::ValuesIn(cases()), caseName);

}  // namespace
