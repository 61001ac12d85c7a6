// verifier-testlib through the real program, as testlib's convention calls a
// checker: every verdict fixture, the jury's files at fault, the call itself.
#include <gtest/gtest.h>

#include "frontends/exit_status_convention.h"
#include "frontends/support.h"

namespace {

const ExitStatusConvention kTestlib = {"verifier-testlib", &ConventionOutcomes::testlib, 3};

std::vector<Case> cases() {
  std::vector<Case> all = kTestlib.sharedCases();
  all.push_back({"TwoArguments",
                 kTestlib.call(acceptedFiles(), {kInputName, kOutputName}),
                 {kTestlib.checkFailed, kTestlib.usage()}});
  all.push_back({"EmptyOutputName",
                 kTestlib.call(acceptedFiles(), {kInputName, "", kAnswerName}),
                 {kTestlib.checkFailed, kTestlib.usage()}});
  // testlib's own checkers take a result file and flags after the answer.
  all.push_back({"FurtherArgumentsIgnored",
                 kTestlib.call(acceptedFiles(),
                               {kInputName, kOutputName, kAnswerName, "result.xml", "-appes"}),
                 {kTestlib.statusOf("Accepted"), expectedMessage("Accepted") + "\n", "",
                  "result.xml", std::nullopt}});
  return all;
}

class TestlibTest : public testing::TestWithParam<Case> {};

TEST_P(TestlibTest, ExitStatusAndMessage) {
  expectCase(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Cases, TestlibTest, testing::ValuesIn(cases()), caseName);

}  // namespace
