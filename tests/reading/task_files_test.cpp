#include "reading/task_files.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/failure.h"
#include "reading/io_code.h"
#include "reading/memory_file.h"

namespace {

const std::size_t kBlockSizes[] = {1, 3, 128, 65536};

std::vector<std::string> entries(const RouteList& routes, std::int32_t count) {
  return std::vector<std::string>(routes.begin(), routes.begin() + count);
}

struct TaskCase {
  const char* name;
  std::string data;
  std::int32_t digitCount;
  std::vector<std::string> home;
  std::vector<std::string> school;
};

const TaskCase kTaskCases[] = {
    {"CrLf", "2 2 1\r\n12 34\r\n56\r\n", 2, {"12", "34"}, {"56"}},
    {"LfOnly", "2 2 1\n12 34\n56\n", 2, {"12", "34"}, {"56"}},
    {"IntegersOnSeveralLinesAndTabs",
     "2\n\t2  \n1 ignored text\n12 34\n56",
     2,
     {"12", "34"},
     {"56"}},
    {"BlankBeforeTheLineBreakBelongsToTheLastEntry",
     "2 2 1\n12 34 \n56\n",
     2,
     {"12", "34 "},
     {"56"}},
    {"TwoSpacesGiveAnEmptyEntry", "2 3 1\n12  34\n56\n", 2, {"12", "", "34"}, {"56"}},
    {"LeadingSpaceGivesAnEmptyFirstEntry", "2 2 1\n 12\n56\n", 2, {"", "12"}, {"56"}},
    {"MoreNumbersThanTheCountGoToTheLastEntry",
     "2 2 1\n12 34 56\n78\n",
     2,
     {"12", "34 56"},
     {"78"}},
    {"FewerNumbersRunIntoTheNextLine", "2 2 1\n12\r\n34 56\n78\n", 2, {"12\r\n34", "56"}, {"78"}},
    {"SingleRouteIsTheWholeLine", "3 1 1\n1 2 3\n4 5\n", 3, {"1 2 3"}, {"4 5"}},
    {"EndsAfterTheFirstLine", "2 1 1\n", 2, {""}, {""}},
    {"RestOfTheFileIsNeverRead", "2 1 1\n12\n34\ngarbage \x1a\xff", 2, {"12"}, {"34"}},
    {"LoneCrDoesNotEndALine", "2 1 1\n12\r34\n56\n", 2, {"1234"}, {"56"}},
};

TEST(ReadTaskInputTest, ReadsTheListsByTheLineRules) {
  for (const TaskCase& c : kTaskCases) {
    for (std::size_t block : kBlockSizes) {
      ioCode = 0;
      TextFile file;
      openMemory(file, c.data, block);
      TaskInput task = readOpenTaskInput(file);
      EXPECT_EQ(task.digitCount, c.digitCount) << c.name;
      EXPECT_EQ(entries(task.homeRoutes, task.homeRouteCount), c.home) << c.name << " " << block;
      EXPECT_EQ(entries(task.schoolRoutes, task.schoolRouteCount), c.school) << c.name;
      EXPECT_EQ(file.mode(), TextFile::Mode::Closed);
    }
  }
}

struct RefusalCase {
  const char* name;
  std::string data;
  int code;
};

const RefusalCase kRefusals[] = {
    {"LetterForTheFirstInteger", "a 1 1\n12\n34\n", 106},
    {"ByteOrderMark",
     "\xEF\xBB\xBF"
     "2 1 1\n12\n34\n",
     106},
    {"EmptyFile", "", 106},
    {"DigitCountZero", "0 1 1\n12\n34\n", 106},
    {"HomeCountZero", "2 0 1\n\n34\n", 106},
    {"SchoolCountAbove100", "2 1 101\n12\n34\n", 106},
    {"NegativeCount", "2 -1 1\n12\n34\n", 106},
    {"ListEndsBeforeItsSpaces", "2 3 1\n12 34", 100},
    {"ListEndsAtCode26", "2 2 1\n12\x1a 34\n56\n", 100},
    {"SchoolListEndsBeforeItsSpace", "2 1 2\n12\n34", 100},
};

TEST(ReadTaskInputTest, RefusesFilesOutsideTheFormat) {
  for (const RefusalCase& c : kRefusals) {
    ioCode = 0;
    TextFile file;
    openMemory(file, c.data);
    try {
      readOpenTaskInput(file);
      ADD_FAILURE() << c.name << ": not refused";
    } catch (const EInOutError& failure) {
      EXPECT_EQ(failure.code(), c.code) << c.name;
    }
  }
}

TEST(ReadTaskInputTest, AllThreeIntegersAreReadBeforeTheTest) {
  // The first token fails, the later two are still read: the failure is raised
  // after them, and the code is that of the last failure.
  ioCode = 0;
  TextFile file;
  openMemory(file, "x y 3\n12\n34\n");
  EXPECT_THROW(readOpenTaskInput(file), EInOutError);
  EXPECT_EQ(ioCode, 0);
}

TEST(ReadTaskInputTest, AReadRefusedAfterAMalformedFirstIntegerGivesTheReadsCode) {
  // "x" records 106; a read refused while the second or third integer is read
  // records its own code over it, and that is the code raised.
  const std::string data = "x 2 2\n12\n34\n";
  for (std::size_t offset : {2u, 3u, 4u, 5u}) {
    for (std::size_t block : kBlockSizes) {
      ioCode = 0;
      TextFile file;
      openMemory(file, data, block, offset, 1005);
      try {
        readOpenTaskInput(file);
        ADD_FAILURE() << "offset " << offset << ": not refused";
      } catch (const EInOutError& failure) {
        EXPECT_EQ(failure.code(), 1005) << "offset " << offset << ", block " << block;
      }
    }
  }
}

struct JuryCase {
  std::string data;
  std::int32_t digitCount;
  std::int32_t transfers;
};

TEST(ReadJuryAnswerTest, TakesTheFirstInteger) {
  const JuryCase cases[] = {
      {"3\n", 2, 3},
      {"", 2, 0},
      {" \r\n\n", 2, 0},
      {"7\nmore\nlines", 2, 7},
      {"\x1a"
       "5",
       2, 0},
      {"-4", 2, -4},
      {"$10", 2, 16},
      {"9000", 1, 9000},
      {"1073741823", 1, 1073741823},  // 1 + 2 * N is just 2^31 - 1
  };
  for (const JuryCase& c : cases) {
    ioCode = 0;
    TextFile file;
    openMemory(file, c.data);
    EXPECT_EQ(readOpenJuryAnswer(file, c.digitCount), c.transfers) << c.data;
    EXPECT_EQ(file.mode(), TextFile::Mode::Closed);
  }
}

TEST(ReadJuryAnswerTest, RefusesACountWhoseTripLineCannotHaveASigned32BitLength) {
  const JuryCase cases[] = {
      {"7x", 2, 0},          {"3.5", 2, 0},        {"1073741824", 1, 0},
      {"-1073741825", 1, 0}, {"2147483647", 2, 0}, {"1", 2147483647, 0},
  };
  for (const JuryCase& c : cases) {
    ioCode = 0;
    TextFile file;
    openMemory(file, c.data);
    try {
      readOpenJuryAnswer(file, c.digitCount);
      ADD_FAILURE() << c.data << ": not refused";
    } catch (const EInOutError& failure) {
      EXPECT_EQ(failure.code(), 106) << c.data;
    }
  }
}

}  // namespace
