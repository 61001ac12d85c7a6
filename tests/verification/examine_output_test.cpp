#include "verification/examine_output.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <span>

#include "base/failure.h"
#include "reading/io_code.h"
#include "reading/memory_file.h"
#include "scan/scan_forms.h"
#include "support/task_builder.h"
#include "support/verdict_comparison.h"
#include "support/verdict_printing.h"
#include "verification/examine_every_split.h"

namespace {

// K = 2, home 12 and 10, school 21 and 14.
const TaskInput kTask = makeTask(2, {"12", "10"}, {"21", "14"});

struct ExamCase {
  const char* name;
  std::int32_t transfers;
  std::string output;
  VerdictKind verdict;
  std::int32_t transferNumber = 0;
};

const VerdictKind kCount = VerdictKind::WrongTransferCount;
const VerdictKind kFormat = VerdictKind::WrongFormat;
const VerdictKind kZero = VerdictKind::LeadingZero;
const VerdictKind kHome = VerdictKind::FirstRouteNotAtHome;
const VerdictKind kSchool = VerdictKind::LastRouteNotAtSchool;
const VerdictKind kTransfer = VerdictKind::WrongTransfer;
const VerdictKind kAccepted = VerdictKind::Accepted;

// The cases of the verdict fixtures (tests/e2e/fixtures) run through this
// examination as well (verdict_fixtures_test.cpp); these are the ones that no
// fixture holds.
const ExamCase kCases[] = {
    {"ZeroTransfersStillStartAtHome", 0, "0\r\n21\r\n", kHome},
    {"Code26AfterTheLineFeed", 1, "1\r\n12 21\r\n\x1a garbage", kAccepted},
    {"Code26AfterOneCharacter", 1, "1\r\n12 21\r\nx\x1a garbage", kAccepted},
    {"CountPrefixOnly", 12, "1\r\n12 21\r\n", kCount},
    {"CountTooLong", 1, "12\r\n12 21\r\n", kCount},
    {"OtherCount", 2, "1\r\n12 21\r\n", kCount},
    {"FirstWrongTransferCounts", 3, "3\r\n12 13 15 14\r\n", kTransfer, 2},
};

void expectVerdicts(const TaskInput& task, const ExamCase* cases, std::size_t count) {
  for (const ExamCase& c : std::span(cases, count)) {
    SCOPED_TRACE(c.name);
    examineEverySplit(task, c.transfers, c.output, kVerifierRules, [&c](const Verdict& verdict) {
      EXPECT_EQ(verdict.kind, c.verdict);
      if (verdict.kind == c.verdict) {
        EXPECT_EQ(verdict.transferNumber(), c.transferNumber);
      }
    });
  }
}

TEST(ExamineOutputTest, ChoosesTheFirstFailingStep) {
  expectVerdicts(kTask, kCases, std::size(kCases));
}

// Routes of 37 digits, longer than the vectors of the block scans, so that
// every check runs on whole vectors and on their tails.
const std::string kLong = "1234567890123456789012345678901234567";
std::string withDigit(std::string route, std::size_t at, char digit) {
  route[at] = digit;
  return route;
}
const std::string kReversed(kLong.rbegin(), kLong.rend());
const std::string kStepped = withDigit(kReversed, 20, kReversed[20] + 1);
const std::string kTwoUnitsInOneDigit = withDigit(kReversed, 20, kReversed[20] + 2);
const std::string kOneUnitInTwoDigits = withDigit(withDigit(kLong, 3, '5'), 33, '5');
const TaskInput kLongTask =
    makeTask(37, {kLong}, {kStepped, kReversed, kTwoUnitsInOneDigit, kOneUnitInTwoDigits});

const ExamCase kLongCases[] = {
    {"LongAccepted", 2, "2\r\n" + kLong + " " + kReversed + " " + kStepped + "\r\n", kAccepted},
    {"LongStayAndReturn", 3,
     "3\r\n" + kLong + " " + kLong + " " + kReversed + " " + kReversed + "\r\n", kAccepted},
    {"LongTwoUnitsInOneDigit", 2,
     "2\r\n" + kLong + " " + kReversed + " " + kTwoUnitsInOneDigit + "\r\n", kTransfer, 2},
    {"LongOneUnitInTwoDigits", 1, "1\r\n" + kLong + " " + kOneUnitInTwoDigits + "\r\n", kTransfer,
     1},
    {"LongNonDigitInAVector", 1, "1\r\n" + kLong + " " + withDigit(kReversed, 20, ':') + "\r\n",
     kFormat},
    {"LongNonDigitInTheTail", 1, "1\r\n" + kLong + " " + withDigit(kReversed, 36, '/') + "\r\n",
     kFormat},
    {"LongLoneCrInsideARoute", 1,
     "1\r\n" + kLong + " " + kReversed.substr(0, 18) + "\r" + kReversed.substr(18) + "\r\n",
     kAccepted},
    {"LongLeadingZeroLater", 1, "1\r\n" + kLong + " " + withDigit(kLong, 0, '0') + "\r\n", kZero},
    {"LongTwoSpaces", 1, "1\r\n" + kLong + "  " + kReversed + "\r\n", kFormat},
    {"LongOneDigitShort", 1, "1\r\n" + kLong + " " + kReversed.substr(1) + "\r\n", kFormat},
};

TEST(ExamineOutputTest, LongRoutes) {
  expectVerdicts(kLongTask, kLongCases, std::size(kLongCases));
}

TEST(ExamineOutputTest, SingleDigitRoutes) {
  TaskInput task = makeTask(1, {"1", "2"}, {"0", "2"});
  struct {
    std::int32_t transfers;
    std::string output;
    VerdictKind verdict;
  } cases[] = {
      {0, "0\r\n0\r\n", kZero},         {0, "0\r\n2\r\n", kAccepted},
      {0, "0\r\n1\r\n", kSchool},       {1, "1\r\n1 2\r\n", kAccepted},
      {2, "2\r\n1 9 2\r\n", kTransfer}, {2, "2\r\n1 9 0\r\n", kZero},
  };
  for (const auto& c : cases) {
    ioCode = 0;
    TextFile file;
    openMemory(file, c.output);
    EXPECT_EQ(examineOutput(file, task, c.transfers).kind, c.verdict) << c.output;
  }
}

TEST(ExamineOutputTest, HomeAndSchoolRoutesCompareAsByteStrings) {
  // Entries of the task input are taken as they are: "12 " with its blank
  // never equals the route 12.
  TaskInput task = makeTask(2, {"12 ", "012"}, {"12"});
  TextFile file;
  ioCode = 0;
  openMemory(file, "0\r\n12\r\n");
  EXPECT_EQ(examineOutput(file, task, 0).kind, kHome);
}

TEST(ExamineOutputTest, ManyTransfersBeyondAFixedTable) {
  // 12 001 transfers back and forth between 12 and 21.
  const std::int32_t transfers = 12001;
  std::string line2 = "12";
  for (std::int32_t t = 1; t <= transfers; ++t) line2 += t % 2 ? " 21" : " 12";
  std::string output = std::to_string(transfers) + "\r\n" + line2 + "\r\n";
  ioCode = 0;
  TextFile file;
  openMemory(file, output, 4096);
  EXPECT_EQ(examineOutput(file, kTask, transfers).kind, kAccepted);
}

// Lone carriage returns in a long route are dropped wherever they stand, alone
// or in runs; a fault after them is at its own offset in the file.
TEST(ExamineOutputTest, LoneCarriageReturnsInsideRoutesAreDropped) {
  const std::string route(40, '7');
  const TaskInput task = makeTask(40, {route}, {route});
  auto broken = [](const std::string& text, std::size_t run) {
    std::string out;
    for (char c : text) out += c + std::string(run, '\r');
    return out;
  };
  for (std::size_t run : {1u, 3u, 70u}) {
    const std::string valid = "1\r\n" + broken(route + " " + route, run) + "\r\n";
    const std::string bad = "1\r\n" + broken(route + " " + route.substr(0, 20), run) + "x";
    for (ScanForm form : scanForms()) {
      UsingScanForm using_(form);
      for (std::size_t block : {1u, 7u, 128u, 65536u}) {
        SCOPED_TRACE(testing::Message()
                     << "run " << run << ", block " << block << ", " << scanFormName(form));
        TextFile file;
        openMemory(file, valid, block);
        EXPECT_EQ(examineOutput(file, task, 1).kind, kAccepted);
        TextFile other;
        openMemory(other, bad + "\r\n", block);
        Verdict verdict = examineOutput(other, task, 1);
        ASSERT_EQ(verdict.kind, kFormat);
        EXPECT_EQ(verdict.details.format.offset, bad.size() - 1);
        EXPECT_EQ(verdict.details.format.found, 'x');
      }
    }
  }
}

TEST(ExamineOutputTest, AReadFailureIsRaisedNotJudged) {
  // Also once a line is already decided (another count on line 1, a wrong
  // layout on line 2): the rest of the line is still read, and a failure on
  // the way is raised. `readUpTo` is how many bytes the examination reads.
  struct {
    std::string output;
    std::size_t readUpTo;
  } cases[] = {
      {"1\r\n12 21\r\n", 10},
      {"7\r\n12 21\r\n", 3},
      {"7 and more on line 1\r\x1a", 22},
      {"1\r\nx2 21\r\n", 10},
      {"1\r\n12\t21 and more\r\r\n", 20},
  };
  for (ScanForm path : scanForms()) {
    UsingScanForm using_(path);
    for (const auto& c : cases) {
      for (std::size_t offset = 0; offset < c.readUpTo; ++offset) {
        ioCode = 0;
        TextFile file;
        openMemory(file, c.output, 1 + offset % 3, offset, 1005);
        EXPECT_THROW(examineOutput(file, kTask, 1), EInOutError)
            << c.output << ", offset " << offset << ", " << scanFormName(path);
      }
    }
  }
}

// A trip of allowed transfers between random routes, then a random mistake or
// none: every form of the scans must reach the same verdict with the same
// details, whatever the split into reads.
TEST(ExamineOutputTest, EveryScanFormJudgesRandomOutputsAlike) {
  if (!kVectorScanAvailable) GTEST_SKIP() << "no vector scans on this target";
  std::mt19937 random(17);
  auto digit = [&] { return static_cast<char>('0' + random() % 10); };
  for (int round = 0; round < 300; ++round) {
    std::int32_t k = 1 + static_cast<std::int32_t>(random() % (round % 3 == 0 ? 70 : 20));
    std::int32_t n = static_cast<std::int32_t>(random() % (round % 2 == 0 ? 12 : 60));
    std::string route(static_cast<std::size_t>(k), '0');
    for (char& c : route) c = digit();
    std::vector<std::string> routes = {route};
    for (std::int32_t t = 0; t < n; ++t) {
      if (random() % 2 == 0) {
        std::shuffle(route.begin(), route.end(), random);
      } else {
        char& c = route[random() % route.size()];
        c = c == '9' ? '8' : static_cast<char>(c + 1);
      }
      routes.push_back(route);
    }
    TaskInput task = makeTask(k, {routes.front()}, {routes.back()});
    std::string line2 = routes.front();
    for (std::size_t f = 1; f < routes.size(); ++f) line2 += " " + routes[f];
    std::string output = std::to_string(n) + "\r\n" + line2 + "\r\n";
    switch (random() % 6) {
      case 0:  // a byte of any value anywhere
        output[random() % output.size()] = static_cast<char>(random() % 256);
        break;
      case 1:  // a digit changed
        output[output.size() - 3 - random() % line2.size()] = digit();
        break;
      case 2:  // a lone carriage return inside line 2
        output.insert(output.size() - 2 - random() % line2.size(), "\r");
        break;
      case 3:  // one byte too many or too few
        if (random() % 2 == 0) {
          output.insert(output.size() - 2 - random() % line2.size(), 1, digit());
        } else {
          output.erase(output.size() - 3 - random() % line2.size(), 1);
        }
        break;
      default:
        break;
    }
    std::optional<Verdict> first;
    for (ScanForm form : scanForms()) {
      UsingScanForm using_(form);
      ioCode = 0;
      TextFile file;
      openMemory(file, output, random() % 4 == 0 ? 65536 : 1 + random() % 100);
      Verdict verdict = examineOutput(file, task, n);
      if (!first) first = verdict;
      EXPECT_TRUE(sameVerdict(verdict, *first))
          << scanFormName(form) << ": " << describeVerdict(verdict) << ", "
          << scanFormName(ScanForm::Plain) << ": " << describeVerdict(*first) << "\n"
          << output;
    }
  }
}

}  // namespace
