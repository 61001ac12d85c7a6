// Every verdict fixture through the in-memory examination: the jury's files
// and the output as the program reads them, split into reads of every size,
// on both forms of the block scans, must give the fixture's verdict. The
// end-to-end tests run the same fixtures through the built programs.
#include <gtest/gtest.h>

#include "reading/io_code.h"
#include "reading/memory_file.h"
#include "reading/scan_forms.h"
#include "reading/task_files.h"
#include "support/fixture_test_name.h"
#include "support/fixtures.h"
#include "support/verdict_printing.h"
#include "verification/examine_output.h"

namespace {

class VerdictFixtureTest : public testing::TestWithParam<std::string> {};

TEST_P(VerdictFixtureTest, ExaminationGivesTheFixturesVerdict) {
  const std::string& name = GetParam();
  const Verdict expected = expectedVerdict(name);
  const std::string input = fixtureFile(name, "input.txt");
  const std::string answer = fixtureFile(name, "answer.txt");
  const std::string output = fixtureFile(name, "output.txt");
  for (ScanForm form : scanForms()) {
    UsingScanForm using_(form);
    for (std::size_t block : {1u, 2u, 7u, 128u, 65536u}) {
      SCOPED_TRACE(testing::Message() << "block " << block << ", " << scanFormName(form));
      ioCode = 0;
      TextFile taskFile;
      openMemory(taskFile, input, block);
      TaskInput task = readOpenTaskInput(taskFile);
      TextFile answerFile;
      openMemory(answerFile, answer, block);
      std::int32_t juryTransfers = readOpenJuryAnswer(answerFile, task.digitCount);
      TextFile outputFile;
      openMemory(outputFile, output, block);
      Verdict verdict = examineOutput(outputFile, task, juryTransfers);
      EXPECT_EQ(verdict.kind, expected.kind);
      EXPECT_EQ(verdict.transferNumber(), expected.transferNumber());
      EXPECT_EQ(ioCode, 0) << "a failure code is pending";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, VerdictFixtureTest, testing::ValuesIn(fixtureNames()),
                         fixtureTestName);

}  // namespace
