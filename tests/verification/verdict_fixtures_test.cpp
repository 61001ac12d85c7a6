// Every verdict fixture through the in-memory examination: the jury's files
// and the output as the program reads them, split into reads of every size,
// on every form of the block scans, must give the fixture's verdict under the
// verifier's rules, and, under the front ends' rules, for the output as
// written and with line feeds alone, the verdict and the details that its
// front-ends.txt gives. The end-to-end tests run the same fixtures through the
// built programs, at the program's own block size.
#include <gtest/gtest.h>

#include "reading/io_code.h"
#include "reading/memory_file.h"
#include "reading/task_files.h"
#include "support/fixture_forms.h"
#include "support/fixture_test_name.h"
#include "support/fixtures.h"
#include "support/front_end_model.h"
#include "support/verdict_printing.h"
#include "verification/examine_every_split.h"

namespace {

// The fixture's verdict under the rules, and the jury's count, for each split
// of all three files.
template <typename Check>
void examineFixture(const std::string& fixture, const std::string& output,
                    const ExaminationRules& rules, Check check) {
  const std::string input = fixtureFile(fixture, "input.txt");
  const std::string answer = fixtureFile(fixture, "answer.txt");
  forEverySplit([&](std::size_t block) {
    TextFile taskFile;
    openMemory(taskFile, input, block);
    TaskInput task = readOpenTaskInput(taskFile);
    TextFile answerFile;
    openMemory(answerFile, answer, block);
    std::int32_t juryTransfers = readOpenJuryAnswer(answerFile, task.digitCount);
    TextFile outputFile;
    openMemory(outputFile, output, block);
    check(examineOutput(outputFile, task, juryTransfers, rules), juryTransfers);
    EXPECT_EQ(ioCode, 0) << "a failure code is pending";
  });
}

class VerdictFixtureTest : public testing::TestWithParam<std::string> {};

TEST_P(VerdictFixtureTest, ExaminationGivesTheFixturesVerdict) {
  const std::string& name = GetParam();
  const Verdict expected = expectedVerdict(name);
  examineFixture(name, fixtureFile(name, "output.txt"), kVerifierRules,
                 [&expected](const Verdict& verdict, std::int32_t) {
                   EXPECT_EQ(verdict.kind, expected.kind);
                   EXPECT_EQ(verdict.transferNumber(), expected.transferNumber());
                 });
}

INSTANTIATE_TEST_SUITE_P(Fixtures, VerdictFixtureTest, testing::ValuesIn(fixtureNames()),
                         fixtureTestName);

class FrontEndFixtureTest : public testing::TestWithParam<FixtureForm> {};

TEST_P(FrontEndFixtureTest, ExaminationGivesTheFrontEndsVerdictAndDetails) {
  const FixtureForm& form = GetParam();
  const FrontEndVerdict expected = frontEndVerdict(form);
  examineFixture(form.fixture, formOutput(form), kFrontEndRules,
                 [&expected](const Verdict& verdict, std::int32_t juryTransfers) {
                   // The name under which the end-to-end runs give the answer.
                   FrontEndVerdict seen =
                       front_end_model::frontEndVerdict(verdict, juryTransfers, "answer.txt");
                   EXPECT_EQ(seen.verdict, expected.verdict);
                   EXPECT_EQ(seen.details, expected.details);
                 });
}

std::string formTestName(const testing::TestParamInfo<FixtureForm>& info) {
  return testNameOf(formName(info.param));
}

INSTANTIATE_TEST_SUITE_P(Fixtures, FrontEndFixtureTest, testing::ValuesIn(fixtureForms()),
                         formTestName);

}  // namespace
