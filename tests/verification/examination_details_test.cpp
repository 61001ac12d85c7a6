// Where the examination decided: the fault of a malformed output, the routes
// that a verdict names, the start of a wrong line 1, and the rules that the
// front ends ask for (a trip line ended by a line feed, another plain count).
// Every split of the data into reads and every scan form give the same. The
// verdict fixtures (tests/e2e/fixtures, verdict_fixtures_test.cpp) hold more
// cases of each, with the details in their front-ends.txt; the cases here are
// those that need no fixture of their own.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/task_builder.h"
#include "verification/examine_every_split.h"
#include "verification/route_excerpt.h"

namespace {

// K = 2, home 12 and 10, school 21 and 14: the task of most fixtures.
const TaskInput kTask = makeTask(2, {"12", "10"}, {"21", "14"});

struct FaultCase {
  const char* name;
  std::int32_t transfers;
  std::string output;
  FormatFault fault;
  bool lineFeedEndsTrip = false;
};

const FaultCase kFaultCases[] = {
    {"NonDigit", 1, "1\r\n12 2x\r\n", {2, 7, Expectation::Digit, 'x'}},
    {"OneDigitShort", 1, "1\r\n12 2\r\n", {2, 7, Expectation::Digit, '\r'}},
    {"Code26EndsTheLine", 1, "1\r\n12 21\x1a\r\n", {2, 8, Expectation::LineBreak, 26}},
    {"LineFeedAloneForTheVerifier", 1, "1\r\n12 21\n", {2, 8, Expectation::LineBreak, '\n'}},
    // A lone carriage return is dropped, but offsets count it.
    {"AfterALoneCarriageReturn", 1, "1\r\n12 2\rx\r\n", {2, 8, Expectation::Digit, 'x'}},
    {"ALineFeedThenAnother", 1, "1\r\n12 21\r\n\n\n", {4, 11, Expectation::EndOfData, '\n'}},
    {"TwoMoreAfterALineFeed", 1, "1\n12 21\n\nx", {4, 9, Expectation::EndOfData, 'x'}, true},
    // A layout fault comes before the wrong line end that follows it.
    {"LayoutBeforeTheLineEnd", 1, "1\r\n1x 21\n", {2, 4, Expectation::Digit, 'x'}},
};

TEST(ExaminationDetailsTest, AMalformedOutputNamesItsFirstFault) {
  for (const FaultCase& c : kFaultCases) {
    SCOPED_TRACE(c.name);
    ExaminationRules rules = {.lineFeedEndsTrip = c.lineFeedEndsTrip};
    examineEverySplit(kTask, c.transfers, c.output, rules, [&c](const Verdict& verdict) {
      ASSERT_EQ(verdict.kind, VerdictKind::WrongFormat);
      const FormatFault& fault = verdict.details.format;
      EXPECT_EQ(fault.line, c.fault.line);
      EXPECT_EQ(fault.offset, c.fault.offset);
      EXPECT_EQ(fault.expected, c.fault.expected);
      EXPECT_EQ(fault.found, c.fault.found);
    });
  }
}

TEST(ExaminationDetailsTest, ALineFeedEndsTheTripOnlyWhenAskedTo) {
  struct {
    std::string output;
    VerdictKind verifier;
    VerdictKind frontEnd;
  } cases[] = {
      {"1\n12 21\n", VerdictKind::WrongFormat, VerdictKind::Accepted},
      {"1\r\n12 21\n", VerdictKind::WrongFormat, VerdictKind::Accepted},
      {"1\n12 21\nx", VerdictKind::WrongFormat, VerdictKind::Accepted},
      {"1\n12 21\n\x1a and more", VerdictKind::WrongFormat, VerdictKind::Accepted},
      {"1\n12 21\r\n", VerdictKind::Accepted, VerdictKind::Accepted},
      {"1\n12 21\n\n\n", VerdictKind::WrongFormat, VerdictKind::WrongFormat},
      // A lone carriage return before the line feed is dropped, as inside
      // the line.
      {"1\n12 21\r\r\n", VerdictKind::Accepted, VerdictKind::Accepted},
      {"1\n12 21", VerdictKind::WrongFormat, VerdictKind::WrongFormat},
      {"1\n10 14\n", VerdictKind::WrongFormat, VerdictKind::WrongTransfer},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.output);
    examineEverySplit(kTask, 1, c.output, kVerifierRules,
                      [&c](const Verdict& verdict) { EXPECT_EQ(verdict.kind, c.verifier); });
    examineEverySplit(kTask, 1, c.output, kFrontEndRules,
                      [&c](const Verdict& verdict) { EXPECT_EQ(verdict.kind, c.frontEnd); });
  }
}

const std::string kLong = "1234567890123456789012345678901234567";
const std::string kReversed(kLong.rbegin(), kLong.rend());

TEST(ExaminationDetailsTest, RouteVerdictsNameTheRouteAndItsPosition) {
  const TaskInput longTask = makeTask(37, {kLong}, {kLong});
  struct {
    const TaskInput& task;
    std::int32_t transfers;
    std::string output;
    VerdictKind kind;
    std::int64_t position;
    std::string route;
    std::string nextRoute = {};
  } cases[] = {
      {kTask, 2, "2\r\n12 05 01\r\n", VerdictKind::LeadingZero, 2, "05"},
      {kTask, 3, "3\r\n12 13 15 14\r\n", VerdictKind::WrongTransfer, 2, "13", "15"},
      // Routes longer than 24 digits are shown by their ends.
      {longTask, 1, "1\r\n" + kReversed + " " + kLong + "\r\n", VerdictKind::FirstRouteNotAtHome, 1,
       "7654321098...0987654321"},
      {longTask, 1, "1\r\n" + kLong + " " + kReversed + "\r\n", VerdictKind::LastRouteNotAtSchool,
       2, "7654321098...0987654321"},
      {longTask, 2, "2\r\n" + kLong + " " + kReversed + " " + kLong + "\r\n", VerdictKind::Accepted,
       0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.output);
    examineEverySplit(c.task, c.transfers, c.output, kVerifierRules, [&c](const Verdict& verdict) {
      ASSERT_EQ(verdict.kind, c.kind);
      EXPECT_EQ(verdict.details.routePosition, c.position);
      EXPECT_EQ(verdict.details.route, c.route);
      EXPECT_EQ(verdict.details.nextRoute, c.nextRoute);
    });
  }
}

// `route` with the digit at `index` moved up by 2: a transfer that is never
// allowed.
std::string movedByTwo(std::string route, std::size_t index) {
  route[index] = static_cast<char>(route[index] + 2);
  return route;
}

TEST(ExaminationDetailsTest, AWrongTransferBetweenLongRoutesNamesTheirFirstDifference) {
  const std::string k24 = kLong.substr(0, 24);
  struct {
    std::string from;
    std::string to;
    std::string fromExcerpt;
    std::string toExcerpt;
    DigitDifference difference;
  } cases[] = {
      // The excerpts read the same: only the difference tells them apart.
      {kLong,
       movedByTwo(kLong, 20),
       "1234567890...8901234567",
       "1234567890...8901234567",
       {21, '1', '3'}},
      {kLong,
       movedByTwo(movedByTwo(kLong, 12), 25),
       "1234567890...8901234567",
       "1234567890...8901234567",
       {13, '3', '5'}},
      {kLong,
       movedByTwo(kLong, 0),
       "1234567890...8901234567",
       "3234567890...8901234567",
       {1, '1', '3'}},
      {kLong,
       movedByTwo(kLong, 36),
       "1234567890...8901234567",
       "1234567890...8901234569",
       {37, '7', '9'}},
      // Routes shown whole need no more.
      {k24, movedByTwo(k24, 20), k24, movedByTwo(k24, 20), {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.to);
    const TaskInput task = makeTask(static_cast<std::int32_t>(c.from.size()), {c.from}, {c.to});
    examineEverySplit(task, 1, "1\r\n" + c.from + " " + c.to + "\r\n", kVerifierRules,
                      [&c](const Verdict& verdict) {
                        ASSERT_EQ(verdict.kind, VerdictKind::WrongTransfer);
                        EXPECT_EQ(verdict.details.route, c.fromExcerpt);
                        EXPECT_EQ(verdict.details.nextRoute, c.toExcerpt);
                        EXPECT_EQ(verdict.details.difference.position, c.difference.position);
                        EXPECT_EQ(verdict.details.difference.from, c.difference.from);
                        EXPECT_EQ(verdict.details.difference.to, c.difference.to);
                      });
  }
}

// `count` times the byte, then `end`.
std::string repeated(char byte, std::size_t count, std::string_view end = {}) {
  std::string text(count, byte);
  text.append(end);
  return text;
}

TEST(ExaminationDetailsTest, AWrongCountKeepsTheStartOfLine1) {
  struct {
    std::string output;
    std::string countLine;
    bool cut;
  } cases[] = {
      {"", "", false},
      {"7\r\n12 21\r\n", "7", false},
      {"a\tb\x01\r\n", "a\tb\x01", false},
      // A lone carriage return is dropped from the line as read.
      {"1\r2\r\n", "12", false},
      {repeated('x', 40, "\r\n"), repeated('x', 40), false},
      {repeated('x', 41, "\r\n"), repeated('x', 40), true},
      {std::string("1").append(repeated('0', 100000, "\n")),
       std::string("1").append(repeated('0', 39)), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.output.substr(0, 50));
    examineEverySplit(kTask, 3, c.output, kVerifierRules, [&c](const Verdict& verdict) {
      ASSERT_EQ(verdict.kind, VerdictKind::WrongTransferCount);
      EXPECT_EQ(verdict.details.juryTransfers, 3);
      EXPECT_EQ(verdict.details.countLine, c.countLine);
      EXPECT_EQ(verdict.details.countLineCut, c.cut);
      EXPECT_FALSE(verdict.details.contestantTransfers.has_value());
    });
  }
}

TEST(ExaminationDetailsTest, AnotherPlainCountHasItsTripExaminedWhenAskedTo) {
  struct {
    std::string output;
    std::optional<std::int32_t> own;
    bool valid;
  } cases[] = {
      {"4\r\n12 13 31 21 21\r\n", 4, true},
      {"0\r\n12\r\n", 0, false},
      {"2\r\n12 13 15\r\n", 2, false},
      {"2\r\n12 13 14\r\n\r\n", 2, false},
      {"5\r\n12 21\r\n", 5, false},
      {"2147483647\r\n12 21\r\n", 2147483647, false},
      // Not plain decimal counts: the trip is not looked at.
      {"+1\r\n12 21\r\n", std::nullopt, false},
      {"1 \r\n12 21\r\n", std::nullopt, false},
      {"-1\r\n12\r\n", std::nullopt, false},
      {"2147483648\r\n12 21\r\n", std::nullopt, false},
      {"\r\n12 21\r\n", std::nullopt, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.output);
    examineEverySplit(kTask, 3, c.output, kFrontEndRules, [&c](const Verdict& verdict) {
      ASSERT_EQ(verdict.kind, VerdictKind::WrongTransferCount);
      EXPECT_EQ(verdict.details.contestantTransfers, c.own);
      EXPECT_EQ(verdict.details.contestantTripValid, c.valid);
    });
  }
}

TEST(RouteExcerptTest, KeepsUpTo24DigitsWhole) {
  EXPECT_EQ(routeExcerpt("7"), "7");
  EXPECT_EQ(routeExcerpt(std::string(24, '9')), std::string(24, '9'));
  EXPECT_EQ(routeExcerpt("1234567890"
                         "12345"
                         "0987654321"),
            "1234567890...0987654321");
}

}  // namespace
