// The strict form of a task input: what passes, and where and why the rest
// is refused.
#include "jury/task_format.h"

#include <gtest/gtest.h>

#include <string>

#include "reading/every_split.h"
#include "reading/memory_file.h"

namespace {

struct FormatCase {
  const char* name;
  std::string input;
  std::string fault;  // empty: the input is valid
};

// K = 1001 from 1 and a thousand 0s to 1001 nines: 9008 steps in place.
const std::string kFarTask =
    "1001 1 1\n1" + std::string(1000, '0') + "\n" + std::string(1001, '9') + "\n";
// K = 1000, the same way: 8999.
const std::string kFarthestFitting =
    "1000 1 1\n1" + std::string(999, '0') + "\n" + std::string(1000, '9') + "\n";

// Tasks of one home route s and one school route t of K digits whose least
// count lies at the checker's bound, worked by hand from the rule of a pair:
// d = the sum of |s_j - t_j|, h = the sum over v = 0..8 of |how many digits of
// s are at most v - how many of t are|; the count is d when d = h (every step
// in place is one that no trip can skip), else h + 1 (the steps, then one
// rearrangement).
std::string pairTask(const std::string& home, const std::string& school) {
  return std::to_string(home.size()) + " 1 1\n" + home + "\n" + school + "\n";
}
// K = 1001, s = 1 and a thousand 0s. t = a thousand 9s and a 1: d = 8 (1 to 9)
// + 999 * 9 + 1 = 9000; h = 1000 (at most 0: 1000 against 0) + 8 * 1000 (at
// most 1..8: 1001 against 1) = 9000. So 9000 steps in place.
const std::string kInPlace9000 =
    pairTask("1" + std::string(1000, '0'), std::string(1000, '9') + "1");
// The same with t ending in 2: d = 9001; h = 1000 + 1001 (at most 1: 1001
// against 0) + 7 * 1000 = 9001.
const std::string kInPlace9001 =
    pairTask("1" + std::string(1000, '0'), std::string(1000, '9') + "2");
// K = 1002, s = 9, 1 and a thousand 0s; t = 1, 9, 999 9s and an 8: d = 8 + 8 +
// 999 * 9 + 8 = 9015; h = 1000 (at most 0: 1000 against 0) + 7 * 1000 (at most
// 1..7: 1001 against 1) + 999 (at most 8: 1001 against 2) = 8999. d > h, so the
// count is 8999 + 1 = 9000, a trip that ends in a rearrangement.
const std::string kRearranged9000 =
    pairTask("91" + std::string(1000, '0'), "19" + std::string(999, '9') + "8");
// The same with t = 1 and 1001 9s: d = 9016; h = 1000 + 8 * 1000 = 9000; 9001.
const std::string kRearranged9001 =
    pairTask("91" + std::string(1000, '0'), "1" + std::string(1001, '9'));

const FormatCase kCases[] = {
    {"LineFeeds", "2 1 1\n12\n31\n", ""},
    {"CrLfs", "2 1 1\r\n12\r\n31\r\n", ""},
    {"SeveralRoutes", "1 2 3\n1 9\n1 2 3\n", ""},
    {"LeastCountAtMost9000", kFarthestFitting, ""},
    {"LeastCountAbove9000", kFarTask,
     "the least count 9008 is above 9000, the most transfers the checker examines"},
    {"LeastCountExactly9000InPlace", kInPlace9000, ""},
    {"LeastCountExactly9000ByARearrangement", kRearranged9000, ""},
    {"LeastCount9001InPlace", kInPlace9001,
     "the least count 9001 is above 9000, the most transfers the checker examines"},
    {"LeastCount9001ByARearrangement", kRearranged9001,
     "the least count 9001 is above 9000, the most transfers the checker examines"},
    {"Empty", "", "line 1, byte offset 0: expected a digit 1 to 9, found the end of the input"},
    {"DigitCountZero", "0 1 1\n1\n1\n",
     "line 1, byte offset 0: expected a digit 1 to 9, found \"0\""},
    {"DigitCountLeadingZero", "02 1 1\n12\n31\n",
     "line 1, byte offset 0: expected a digit 1 to 9, found \"0\""},
    {"DigitCountBeyond32Bits", "2147483648 1 1\n1\n1\n",
     "line 1, byte offset 0: expected a digit count from 1 to 2147483647, found \"2147483648\""},
    {"RouteCount101", "1 101 1\n1\n1\n",
     "line 1, byte offset 2: expected a route count from 1 to 100, found \"101\""},
    {"SignedCount", "2 +1 1\n12\n31\n",
     "line 1, byte offset 2: expected a digit 1 to 9, found \"+\""},
    {"TwoSpaces", "2  1 1\n12\n31\n",
     "line 1, byte offset 2: expected a digit 1 to 9, found \" \""},
    {"Tab", "2\t1 1\n12\n31\n", "line 1, byte offset 1: expected a space, found \"\\t\""},
    {"BlankAtTheEndOfLine1", "2 1 1 \n12\n31\n",
     "line 1, byte offset 5: expected the end of the line (LF, as on line 1), found \" \""},
    {"LoneCarriageReturn", "2 1 1\r12\r\n31\r\n",
     "line 1, byte offset 6: expected the end of the line (CR LF, as on line 1), found \"1\""},
    {"MixedLineEnds", "2 1 1\r\n12\n31\r\n",
     "line 2, byte offset 9: expected the end of the line (CR LF, as on line 1), found \"\\n\""},
    {"RouteLeadingZero", "2 1 1\n12\n03\n",
     "line 3, byte offset 9: expected a digit 1 to 9 (a route starts with no 0), found \"0\""},
    {"RouteTooShort", "2 1 1\n1\n31\n", "line 2, byte offset 7: expected a digit, found \"\\n\""},
    {"RouteTooLong", "2 1 1\n123\n31\n",
     "line 2, byte offset 8: expected the end of the line (LF, as on line 1), found \"3\""},
    {"RouteNotDigits", "2 1 1\n1x\n31\n", "line 2, byte offset 7: expected a digit, found \"x\""},
    {"OneRouteTooFew", "2 2 1\n12\n31\n", "line 2, byte offset 8: expected a space, found \"\\n\""},
    {"OneRouteTooMany", "2 1 1\n12 13\n31\n",
     "line 2, byte offset 8: expected the end of the line (LF, as on line 1), found \" \""},
    {"BlankAfterTheLastRoute", "2 1 1\n12\n31 \n",
     "line 3, byte offset 11: expected the end of the line (LF, as on line 1), found \" \""},
    {"NoLineEndAtTheEnd", "2 1 1\n12\n31",
     "line 3, byte offset 11: expected the end of the line (LF, as on line 1), found the end of "
     "the input"},
    {"EndOfDataByte", "2 1 1\n12\n31\n\x1a",
     "line 4, byte offset 12: expected the end of the input, found \"\\x1A\""},
    {"EmptyFourthLine", "2 1 1\n12\n31\n\n",
     "line 4, byte offset 12: expected the end of the input, found \"\\n\""},
};

class TaskFormat : public testing::TestWithParam<FormatCase> {};

TEST_P(TaskFormat, IsJudgedByItsFirstFault) {
  EXPECT_EQ(taskFormatFault(GetParam().input), GetParam().fault);
}

// The same first fault, at the same offset, whatever blocks the bytes come in:
// a fault at every split point of the reader's blocks.
TEST_P(TaskFormat, IsJudgedByItsFirstFaultInEveryBlockSplit) {
  const FormatCase& c = GetParam();
  forEverySplit([&c](std::size_t block) {
    TextFile file;
    openMemory(file, c.input, block);
    JuryTask task;
    std::string fault = readStrictTask(file, c.input.size(), task.records);
    if (fault.empty()) {
      solveTask(task, TripNeed::Count);
      fault = leastCountFault(task);
    }
    EXPECT_EQ(fault, c.fault);
  });
}

INSTANTIATE_TEST_SUITE_P(Cases, TaskFormat, testing::ValuesIn(kCases),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
