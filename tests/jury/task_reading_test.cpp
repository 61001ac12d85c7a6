// The jury's reading of a task input against the checker's readTaskInput: the
// same routes (whole or their first bytes, with their profiles) and the same
// failures, wherever the file is split into blocks.
#include "jury/task_reading.h"

#include <gtest/gtest.h>

#include <optional>

#include "base/failure.h"
#include "reading/io_code.h"
#include "reading/memory_file.h"

namespace {

struct ReadingCase {
  const char* name;
  std::string input;
  std::size_t failureOffset = std::string::npos;  // reads fail from here on, with code 5
};

const std::string kLong = std::string(39999, '7') + "1";

const ReadingCase kCases[] = {
    {"CrLfLines", "2 2 2\r\n12 34\r\n31 56\r\n"},
    {"RouteAcrossLines", "2 2 1\r\n1\n2 34\r\n56\r\n"},
    {"CarriageReturnInsideARoute", "2 2 1\n1\r2 34\n56\n"},
    {"BlankAtTheEndOfTheLastRoute", "2 1 1\n12 \n31\t\n"},
    {"EndInsideARoute", "2 2 1\n12"},
    {"EndOfDataByteInsideARoute",
     "2 2 1\n1\x1a"
     "2 34\n56\n"},
    {"EndOfDataByteInTheLastRoute",
     "2 1 1\n12\n3\x1a"
     "1\n"},
    {"NoRouteCount", "2 0 1\n\n12\n"},
    {"NoDigitCount", "0 1 1\n1\n1\n"},
    {"Empty", ""},
    {"LongRoutes", "40000 2 1\n" + kLong + " 1" + kLong.substr(1) + "\n" + kLong + "\n"},
    {"FailedReadInsideARoute", "2 2 1\n12 34\n56\n", 8},
    {"FailedReadInTheLastRoute", "2 2 1\n12 34\n56\n", 11},
};

// What the checker's reading gives: the routes, or the failure's code.
struct Outcome {
  std::optional<TaskInput> task;
  int code = 0;
};

Outcome checkersReading(const ReadingCase& c, std::size_t block) {
  ioCode = 0;
  TextFile file;
  openMemory(file, c.input, block, c.failureOffset, 5);
  try {
    return {readOpenTaskInput(file), 0};
  } catch (const EInOutError& failure) {
    return {std::nullopt, failure.code()};
  }
}

void expectSameRoutes(const std::vector<RouteRecord>& records, const RouteList& routes,
                      std::size_t prefix, bool whole) {
  for (std::size_t j = 0; j < records.size(); ++j) {
    const RouteRecord& record = records[j];
    EXPECT_EQ(record.kept, whole ? routes[j] : routes[j].substr(0, prefix)) << "route " << j;
    EXPECT_EQ(record.length, routes[j].size());
    EXPECT_EQ(record.profile.atMost, profileOf(routes[j]).atMost);
    EXPECT_EQ(record.last, routes[j].empty() ? '\0' : routes[j].back());
  }
}

class JuryReading : public testing::TestWithParam<ReadingCase> {};

TEST_P(JuryReading, KeepsWhatTheCheckerReads) {
  const ReadingCase& c = GetParam();
  for (std::size_t block : {1u, 7u, 128u, 65536u}) {
    for (bool whole : {false, true}) {
      SCOPED_TRACE("block " + std::to_string(block) + (whole ? ", whole" : ", first bytes"));
      Outcome expected = checkersReading(c, block);
      ioCode = 0;
      TextFile file;
      openMemory(file, c.input, block, c.failureOffset, 5);
      KeepRule rule;
      rule.prefixBytes = 100;
      rule.allWhole = whole;
      TaskRecords records;
      int code = 0;
      try {
        readOpenTaskRecords(file, rule, records);
      } catch (const EInOutError& failure) {
        code = failure.code();
      }
      ASSERT_EQ(code, expected.code);
      if (!expected.task) continue;
      const TaskInput& task = *expected.task;
      EXPECT_EQ(records.digitCount, task.digitCount);
      ASSERT_EQ(records.home.size(), static_cast<std::size_t>(task.homeRouteCount));
      ASSERT_EQ(records.school.size(), static_cast<std::size_t>(task.schoolRouteCount));
      expectSameRoutes(records.home, task.homeRoutes, rule.prefixBytes, whole);
      expectSameRoutes(records.school, task.schoolRoutes, rule.prefixBytes, whole);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, JuryReading, testing::ValuesIn(kCases),
                         [](const auto& param) { return std::string(param.param.name); });

// Routes asked for by name are kept whole, the others cut.
TEST(JuryReading, KeepsTheRoutesAskedForWhole) {
  std::string input = "3 2 2\n123 456\n789 321\n";
  KeepRule rule;
  rule.prefixBytes = 1;
  rule.wholeHome[1] = true;
  rule.wholeSchool[0] = true;
  ioCode = 0;
  TextFile file;
  openMemory(file, input);
  TaskRecords records;
  readOpenTaskRecords(file, rule, records);
  EXPECT_EQ(records.home[0].kept, "1");
  EXPECT_EQ(records.home[1].kept, "456");
  EXPECT_EQ(records.school[0].kept, "789");
  EXPECT_EQ(records.school[1].kept, "3");
}

}  // namespace
