// The run as a whole through the real program: the arguments, the reading
// order of the three files, standard input for empty names, and what each
// failure leaves in "report", on the standard error stream and as status.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "harness.h"
#include "host_expectations.h"
#include "standard_test.h"
#include "support/standard_input_blocks.h"

namespace {

struct Case {
  std::string name;
  std::vector<std::string> arguments = kArguments;
  std::vector<FileToCreate> files = standardFiles();
  std::optional<std::string> standardInput = std::nullopt;
  bool pipe = false;
  bool unprivileged = false;
  // The expected "report"; nothing when it must not exist.
  std::optional<std::string> report = std::nullopt;
  std::string standardError = {};
  int exitStatus = 0;
  bool reportIsDirectory = false;  // "report" is a directory and must stay one
  bool reportIsFifo = false;       // "report" is a FIFO and must stay one
  // Files of kinds that only the POSIX host is tested on (FIFOs, devices,
  // symbolic links): Wine maps them onto Windows files in ways of its own.
  bool posixOnly = false;
};

std::string notAnInteger(const std::string& text) {
  return diagnostic("EConvertError", "'" + text + "' is not a valid integer value");
}

std::vector<Case> cases() {
  const std::string accepted = verdictLine("Accepted", 5);
  const std::string readError = verdictLine("ReadError");
  std::vector<Case> all = {
      {.name = "NoArguments",
       .arguments = {},
       .report = kEarlierReport,
       .standardError = notAnInteger(""),
       .exitStatus = 1},
      {.name = "Accepted", .report = accepted},
      {.name = "PointsWithPlusSign",
       .arguments = {"+5", "input.txt", "output.txt", "answer.txt"},
       .report = accepted},
      {.name = "PointsWithLeadingZeros",
       .arguments = {"005", "input.txt", "output.txt", "answer.txt"},
       .report = accepted},
      {.name = "PointsWithLeadingSpace",
       .arguments = {" 5", "input.txt", "output.txt", "answer.txt"},
       .report = accepted},
      {.name = "PointsInHexadecimalDollar",
       .arguments = {"$1F", "input.txt", "output.txt", "answer.txt"},
       .report = verdictLine("Accepted", 31)},
      {.name = "PointsInHexadecimalX",
       .arguments = {"x1f", "input.txt", "output.txt", "answer.txt"},
       .report = verdictLine("Accepted", 31)},
      {.name = "PointsInHexadecimal0X",
       .arguments = {"-0X10", "input.txt", "output.txt", "answer.txt"},
       .report = verdictLine("Accepted", -16)},
      {.name = "PointsSmallest",
       .arguments = {"-2147483648", "input.txt", "output.txt", "answer.txt"},
       .report = verdictLine("Accepted", -2147483648LL)},
      {.name = "PointsZero",
       .arguments = {"0", "input.txt", "output.txt", "answer.txt"},
       .report = verdictLine("Accepted", 0)},
      {.name = "PointsTooLarge",
       .arguments = {"2147483648", "input.txt", "output.txt", "answer.txt"},
       .report = kEarlierReport,
       .standardError = notAnInteger("2147483648"),
       .exitStatus = 1},
      {.name = "PointsWithLetters",
       .arguments = {"12abc", "input.txt", "output.txt", "answer.txt"},
       .report = kEarlierReport,
       .standardError = notAnInteger("12abc"),
       .exitStatus = 1},
      {.name = "PointsWithTrailingBlank",
       .arguments = {"7 ", "input.txt", "output.txt", "answer.txt"},
       .report = kEarlierReport,
       .standardError = notAnInteger("7 "),
       .exitStatus = 1},
      {.name = "PointsEmpty",
       .arguments = {"", "input.txt", "output.txt", "answer.txt"},
       .report = kEarlierReport,
       .standardError = notAnInteger(""),
       .exitStatus = 1},
      {.name = "TaskInputMissing",
       .files = without(standardFiles(), "input.txt"),
       .report = kEarlierReport,
       .standardError = inOut("File not found"),
       .exitStatus = 1},
      {.name = "TaskInputInMissingDirectory",
       .arguments = {"5", "nowhere/input.txt", "output.txt", "answer.txt"},
       .report = kEarlierReport,
       .standardError = inOut("Invalid filename"),
       .exitStatus = 1},
      {.name = "TaskInputNameTooLong",
       .arguments = {"5", std::string(300, 'a'), "output.txt", "answer.txt"},
       .report = kEarlierReport,
       .standardError = inOut(overlongNameMessage()),
       .exitStatus = 1},
      {.name = "TaskInputInDirectoryNameTooLong",
       .arguments = {"5", std::string(300, 'a') + "/input.txt", "output.txt", "answer.txt"},
       .report = kEarlierReport,
       .standardError = inOut(overlongNameMessage()),
       .exitStatus = 1},
      {.name = "JuryAnswerNameWithReservedCharacter",
       .arguments = {"5", "input.txt", "output.txt", "answer<.txt"},
       .report = kEarlierReport,
       .standardError = inOut(reservedCharacterMessage()),
       .exitStatus = 1},
      {.name = "TaskInputIsDirectory",
       .files = replaced(standardFiles(), {.name = "input.txt", .directory = true}),
       .report = kEarlierReport,
       .standardError = inOut("File access denied"),
       .exitStatus = 1},
      {.name = "TaskInputLetterFirst",
       .files = replaced(standardFiles(), {"input.txt", "a 2 2\r\n12 34\r\n31 56\r\n"}),
       .report = kEarlierReport,
       .standardError = inOut("Invalid numeric input"),
       .exitStatus = 1},
      {.name = "TaskInputNoHomeRoutes",
       .files = replaced(standardFiles(), {"input.txt", "2 0 2\r\n\r\n31 56\r\n"}),
       .report = kEarlierReport,
       .standardError = inOut("Invalid numeric input"),
       .exitStatus = 1},
      {.name = "TaskInputTooManySchoolRoutes",
       .files = replaced(standardFiles(), {"input.txt", "2 2 101\r\n12 34\r\n31 56\r\n"}),
       .report = kEarlierReport,
       .standardError = inOut("Invalid numeric input"),
       .exitStatus = 1},
      {.name = "TaskInputEmpty",
       .files = replaced(standardFiles(), {"input.txt", ""}),
       .report = kEarlierReport,
       .standardError = inOut("Invalid numeric input"),
       .exitStatus = 1},
      {.name = "TaskInputRouteListEndsEarly",
       .files = replaced(standardFiles(), {"input.txt", "2 2 2\r\n12 34\r\n"}),
       .report = kEarlierReport,
       .standardError = inOut("Read beyond end of file"),
       .exitStatus = 1},
      {.name = "TaskInputWithByteOrderMark",
       .files = replaced(standardFiles(), {"input.txt", "\xEF\xBB\xBF" + kTask}),
       .report = kEarlierReport,
       .standardError = inOut("Invalid numeric input"),
       .exitStatus = 1},
      // A token ends after 32 bytes: 32 zeros then 7 is the count 0.
      {.name = "JuryAnswerTokenOfThirtyThreeBytes",
       .files = replaced(standardFiles(), {"answer.txt", std::string(32, '0') + "7\r\n"}),
       .report = verdictLine("WrongTransferCount")},
      {.name = "JuryAnswerInHexadecimal",
       .files = replaced(standardFiles(), {"answer.txt", "$3\r\nmore\r\n"}),
       .report = accepted},
      {.name = "JuryAnswerEndedByEndOfDataByte",
       .files = replaced(standardFiles(), {"answer.txt", "3\x1Ax"}),
       .report = accepted},
      {.name = "JuryAnswerMissing",
       .files = without(standardFiles(), "answer.txt"),
       .report = kEarlierReport,
       .standardError = inOut("File not found"),
       .exitStatus = 1},
      {.name = "JuryAnswerNotANumber",
       .files = replaced(standardFiles(), {"answer.txt", "7x\r\n"}),
       .report = kEarlierReport,
       .standardError = inOut("Invalid numeric input"),
       .exitStatus = 1},
      {.name = "JuryAnswerTripTooLong",
       .files = replaced(standardFiles(), {"answer.txt", "1000000000\r\n"}),
       .report = kEarlierReport,
       .standardError = inOut("Invalid numeric input"),
       .exitStatus = 1},
      {.name = "OutputMissing",
       .files = without(standardFiles(), "output.txt"),
       .report = readError,
       .standardError = inOut("I/O error 103"),
       .exitStatus = 1},
      {.name = "OutputIsDirectory",
       .files = replaced(standardFiles(), {.name = "output.txt", .directory = true}),
       .report = readError,
       .standardError = inOut("I/O error 103"),
       .exitStatus = 1},
      {.name = "OutputNamedReport",
       .arguments = {"5", "input.txt", "report", "answer.txt"},
       .files = replaced(standardFiles(), {"report", kOutput}),
       .report = accepted},
      {.name = "TaskInputNamedReport",
       .arguments = {"5", "report", "output.txt", "answer.txt"},
       .files = replaced(standardFiles(), {"report", kTask}),
       .report = accepted},
      {.name = "LongerReportReplaced",
       .files = replaced(standardFiles(), {"report", std::string(10000, 'x')}),
       .report = accepted},
      {.name = "NoReportBefore", .files = without(standardFiles(), "report"), .report = accepted},
      {.name = "ReportReadOnly",
       .files =
           replaced(standardFiles(), {.name = "report", .bytes = kEarlierReport, .readOnly = true}),
       .unprivileged = true,
       .report = kEarlierReport,
       .standardError = inOut("File access denied"),
       .exitStatus = 1},
      {.name = "ReportIsDirectory",
       .files = replaced(standardFiles(), {.name = "report", .directory = true}),
       .standardError = inOut("File access denied"),
       .exitStatus = 1,
       .reportIsDirectory = true},
      // "report" as a symbolic link: followed, the file it names written.
      {.name = "ReportLinksToALongerFile",
       .files = replaced(replaced(standardFiles(), {.name = "report", .linkTo = "earlier.txt"}),
                         {"earlier.txt", std::string(300, 'x')}),
       .report = accepted,
       .posixOnly = true},
      {.name = "ReportLinksToAMissingFile",
       .files = replaced(standardFiles(), {.name = "report", .linkTo = "made.txt"}),
       .report = accepted,
       .posixOnly = true},
      {.name = "ReportLinksToItself",
       .files = replaced(standardFiles(), {.name = "report", .linkTo = "report"}),
       .standardError = inOut("Invalid filename"),
       .exitStatus = 1,
       .posixOnly = true},
      // A device takes the line; a FIFO that nobody reads cannot be opened.
      {.name = "ReportLinksToTheNullDevice",
       .files = replaced(standardFiles(), {.name = "report", .linkTo = "/dev/null"}),
       .report = "",
       .posixOnly = true},
      {.name = "ReportIsFifoWithoutReader",
       .files = replaced(standardFiles(), {.name = "report", .fifo = true}),
       .standardError = inOut("I/O error 1006"),
       .exitStatus = 1,
       .reportIsFifo = true,
       .posixOnly = true},
      {.name = "TaskInputFromStandardInput",
       .arguments = {"5", "", "output.txt", "answer.txt"},
       .standardInput = kTask,
       .report = accepted},
      {.name = "JuryAnswerFromStandardInput",
       .arguments = {"5", "input.txt", "output.txt", ""},
       .standardInput = kAnswer,
       .report = accepted},
      {.name = "OutputFromStandardInput",
       .arguments = {"5", "input.txt", "", "answer.txt"},
       .standardInput = kOutput,
       .report = accepted},
      {.name = "OutputFromStandardInputWrong",
       .arguments = {"5", "input.txt", "", "answer.txt"},
       .standardInput = "3\r\n12 13 31 32\r\n",
       .report = verdictLine("LastRouteNotAtSchool")},
      {.name = "AllThreeFromStandardInput",
       .arguments = {"5", "", "", ""},
       .standardInput = paddedToBlock(kTask) + paddedToBlock(kAnswer) + kOutput,
       .report = accepted},
      {.name = "AllThreeFromStandardInputPipe",
       .arguments = {"5", "", "", ""},
       .standardInput = paddedToBlock(kTask) + paddedToBlock(kAnswer) + kOutput,
       .pipe = true,
       .report = accepted},
      {.name = "OnlyThreeArguments",
       .arguments = {"5", "input.txt", "output.txt"},
       .standardInput = kAnswer,
       .report = accepted},
      // An empty jury answer is the count 0.
      {.name = "OnlyThreeArgumentsEmptyStandardInput",
       .arguments = {"5", "input.txt", "output.txt"},
       .report = verdictLine("WrongTransferCount")},
      {.name = "FurtherArgumentsIgnored",
       .arguments = {"5", "input.txt", "output.txt", "answer.txt", "missing.txt", "x"},
       .report = accepted},
  };
  // An argument 1 of thousands of characters: the diagnostic is cut after
  // its 1023rd character, and the CR LF of the second write follows.
  std::string longPoints(5000, '9');
  longPoints[0] = 'z';
  all.push_back({.name = "PointsTooLongForTheDiagnostic",
                 .arguments = {longPoints, "input.txt", "output.txt", "answer.txt"},
                 .report = kEarlierReport,
                 .standardError = notAnInteger(longPoints).substr(0, 1023) + "\r\n",
                 .exitStatus = 1});
  return all;
}

void PrintTo(const Case& c, std::ostream* out) {
  *out << c.name;
}

class RunSequenceTest : public testing::TestWithParam<Case> {};

TEST_P(RunSequenceTest, LeavesTheExpectedFilesStreamsAndStatus) {
  const Case& c = GetParam();
  Invocation invocation;
  invocation.arguments = c.arguments;
  invocation.files = c.files;
  invocation.standardInput = c.standardInput;
  invocation.standardInputIsPipe = c.pipe;
  invocation.unprivileged = c.unprivileged;
  if (std::optional<std::string> reason = cannotRunOnHost(invocation)) GTEST_SKIP() << *reason;
  if (c.posixOnly && hostUnderTest() != Host::Posix) {
    GTEST_SKIP() << "a report of this kind is tested on the POSIX host";
  }
  RunResult result = run(invocation);
  if (c.reportIsDirectory) {
    EXPECT_TRUE(result.reportWasDirectory);
  } else if (c.reportIsFifo) {
    EXPECT_TRUE(result.reportWasFifo);
  } else {
    EXPECT_EQ(result.report, c.report);
  }
  expectStreamsAndStatus(result, c.standardError, c.exitStatus);
}

std::string caseName(const testing::TestParamInfo<Case>& info) {
  return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Runs, RunSequenceTest, testing::ValuesIn(cases()), caseName);

// The diagnostic reaches the standard error stream in the console's character
// set: unchanged on POSIX, converted from the ANSI to the OEM code page on
// Windows.
TEST(RunSequenceConsoleTest, ANonAsciiPointsArgumentIsShownInTheConsoleCharset) {
  ShownText points = nonAsciiArgument();
  Invocation invocation;
  invocation.arguments = {points.passed + "7", "input.txt", "output.txt", "answer.txt"};
  invocation.files = standardFiles();
  RunResult result = run(invocation);
  EXPECT_EQ(result.standardError, notAnInteger(points.shown + "7"));
  EXPECT_EQ(result.report, kEarlierReport);
  EXPECT_EQ(result.exitStatus, 1);
}

}  // namespace
