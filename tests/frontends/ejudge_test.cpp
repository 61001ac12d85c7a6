// verifier-ejudge through the real program, as ejudge calls a checker: every
// verdict fixture, the jury's files at fault, the call itself.
#include <gtest/gtest.h>

#include "frontends/exit_status_convention.h"
#include "frontends/support.h"

namespace {

const ExitStatusConvention kEjudge = {"verifier-ejudge", &ConventionOutcomes::ejudge, 6};

std::vector<Case> cases() {
  std::vector<Case> all = kEjudge.sharedCases();
  // An output that is a directory cannot be read: the contestant's fault too.
  TestFiles noOutput = acceptedFiles();
  noOutput.output.reset();
  Case directory = kEjudge.verdictCase("OutputIsADirectory", noOutput, "ReadError");
  directory.invocation.files.push_back({kOutputName, "", false, true});
  all.push_back(directory);

  all.push_back(
      {"NoArguments", kEjudge.call(acceptedFiles(), {}), {kEjudge.checkFailed, kEjudge.usage()}});
  all.push_back({"EmptyAnswerName",
                 kEjudge.call(acceptedFiles(), {kInputName, kOutputName, ""}),
                 {kEjudge.checkFailed, kEjudge.usage()}});
  return all;
}

class EjudgeTest : public testing::TestWithParam<Case> {};

TEST_P(EjudgeTest, ExitStatusAndMessage) {
  expectCase(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Cases, EjudgeTest, testing::ValuesIn(cases()), caseName);

}  // namespace
