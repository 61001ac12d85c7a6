// verifier-jury as an organiser runs it: each command on its files, in a
// fresh directory, with the exact bytes of its output, its messages and its
// exit status.
#include <gtest/gtest.h>

#include <algorithm>

#include "e2e/harness.h"
#include "e2e/host_expectations.h"
#include "support/fixture_test_name.h"

namespace {

const std::string kExample = "2 2 2\r\n12 34\r\n31 56\r\n";

struct ProgramCase {
  const char* name;
  std::vector<std::string> arguments;
  std::vector<FileToCreate> files;
  int status;
  std::string standardOutput;
  std::string standardError;
  std::optional<std::string> standardInput = std::nullopt;
  bool standardInputIsPipe = false;
};

const std::string kUsage =
    "usage: verifier-jury count [TASK_INPUT] |\n"
    "       answer [TASK_INPUT] |\n"
    "       check TASK_INPUT JURY_ANSWER |\n"
    "       validate [TASK_INPUT | --problem-package] |\n"
    "       package --format problem-package|cms|ejudge --name NAME [--time-limit SECONDS] "
    "[--memory-limit MIB] [--programs DIR] TESTS OUT |\n"
    "       generate [--seed S] [--max-digits K] OUT |\n"
    "       generate --from LIST OUT\n";

// A least count of 899999 transfers on 100000-digit routes.
const std::string kFarTask =
    "100000 1 1\r\n1" + std::string(99999, '0') + "\r\n" + std::string(100000, '9') + "\r\n";

// Routes that agree in their first 16 KiB: whether they go in place only
// their whole digits tell.
const std::string kFives = std::string(19998, '5');
const std::string kStepBeyond = "20000 1 1\n" + kFives + "55\n" + kFives + "56\n";
const std::string kSwapBeyond = "20000 1 1\n" + kFives + "46\n" + kFives + "64\n";

// K = 250000, one home route of 1 and 0s, one school route 1, 955 nines, a 5
// and 0s: 8600 steps in place, a trip line of 2150258600 bytes.
const std::string kLongLineTask = "250000 1 1\n1" + std::string(249999, '0') + "\n1" +
                                  std::string(955, '9') + "5" + std::string(249043, '0') + "\n";
const std::string kLongLineFault =
    "the least count 8600 needs a trip line of 2150258600 bytes, more than the checker can "
    "examine (its line length is a signed 32-bit number)\n";

const std::vector<ProgramCase> kCases = {
    {"CountOfTheExample", {"count", "in.txt"}, {{"in.txt", kExample}}, 0, "2\n", ""},
    {"CountNamesEntriesThatNeverMatch",
     {"count", "in.txt"},
     {{"in.txt", "2 3 1\r\n012 05 12\r\n31 \r\n"}},
     1,
     "",
     "home route 1 \"012\" has 3 bytes, not 2, so no trip can use it\n"
     "home route 2 \"05\" starts with 0, so no trip can use it\n"
     "school route 1 \"31 \" ends with a blank, so no trip can use it\n"
     "no trip is possible: no school route has 2 digits without a leading 0\n"},
    {"CountBeyondTheCheckersLineLength",
     {"count", "in.txt"},
     {{"in.txt", kFarTask}},
     1,
     "",
     "the least count 899999 needs a trip line of 90000899999 bytes, more than the checker can "
     "examine (its line length is a signed 32-bit number)\n"},
    {"CountOfAMissingFile",
     {"count", "missing.txt"},
     {},
     1,
     "",
     "Check failed: task input file \"missing.txt\": EInOutError: File not found.\n"},
    {"CountOfARefusedTaskInput",
     {"count", "in.txt"},
     {{"in.txt", "0 1 1\r\n1\r\n1\r\n"}},
     1,
     "",
     "Check failed: task input file \"in.txt\": EInOutError: Invalid numeric input.\n"},
    {"CountFromTheStandardInput", {"count", ""}, {}, 0, "2\n", "", kExample},
    {"AnswerOfAStepBeyondTheFirstBytes",
     {"answer", "in.txt"},
     {{"in.txt", kStepBeyond}},
     0,
     "1\r\n" + kFives + "55 " + kFives + "56\r\n",
     ""},
    {"AnswerOfASwapBeyondTheFirstBytes",
     {"answer", "in.txt"},
     {{"in.txt", kSwapBeyond}},
     0,
     "1\r\n" + kFives + "46 " + kFives + "64\r\n",
     ""},
    {"AnswerOfASwapFromTheStandardInput",
     {"answer", ""},
     {},
     0,
     "1\r\n" + kFives + "46 " + kFives + "64\r\n",
     "",
     kSwapBeyond},
    {"AnswerOfTheExample",
     {"answer", "in.txt"},
     {{"in.txt", kExample}},
     0,
     "2\r\n12 13 31\r\n",
     ""},
    {"AnswerByARearrangement",
     {"answer", "in.txt"},
     {{"in.txt", "3 1 1\n109\n910\n"}},
     0,
     "1\r\n109 910\r\n",
     ""},
    {"CheckOfTheLeastCount",
     {"check", "in.txt", "ans.txt"},
     {{"in.txt", kExample}, {"ans.txt", "2\r\n"}},
     0,
     "",
     ""},
    {"CheckOfALongerCount",
     {"check", "in.txt", "ans.txt"},
     {{"in.txt", kExample}, {"ans.txt", "3\r\n"}},
     1,
     "",
     "the jury's answer 3 is above the least count; the least count is 2, an optimal trip: 12 13 "
     "31\n"},
    {"CheckOfAShorterCount",
     {"check", "in.txt", "ans.txt"},
     {{"in.txt", kExample}, {"ans.txt", "1\r\n"}},
     1,
     "",
     "the jury's answer 1 is below the least count; the least count is 2, an optimal trip: 12 13 "
     "31\n"},
    {"CheckOfTheLeastCountAndItsTrip",
     {"check", "in.txt", "ans.txt"},
     {{"in.txt", kExample}, {"ans.txt", "2\n12 21 31\n"}},
     0,
     "",
     ""},
    {"CheckOfAWrongTrip",
     {"check", "in.txt", "ans.txt"},
     {{"in.txt", kExample}, {"ans.txt", "2\r\n12 14 31\r\n"}},
     1,
     "",
     "the jury's trip is refused: Неправильна послідовність пересадок (пересадка 1) (wrong "
     "transfer: transfer 1): 12 -> 14; the least count is 2, an optimal trip: 12 13 31\n"},
    // The checker reads the jury's count as its first integer, which a blank
    // ends: "2 " and "2\t" give 2. A trip after it is examined as a
    // contestant's output, whose line 1 must be the count's text alone, so a
    // blank after the count (or before it) refuses the answer's trip; with no
    // trip after it, the count alone stands.
    {"CheckOfACountWithASpaceAfterItAndATrip",
     {"check", "in.txt", "ans.txt"},
     {{"in.txt", kExample}, {"ans.txt", "2 \r\n12 13 31\r\n"}},
     1,
     "",
     "the jury's trip is refused: Неправильна кількість пересадок або некоректний формат виводу "
     "(wrong number of transfers or malformed output): expected 2, line 1 is \"2 \"; the least "
     "count is 2, an optimal trip: 12 13 31\n"},
    {"CheckOfACountWithATabAfterItAndATrip",
     {"check", "in.txt", "ans.txt"},
     {{"in.txt", kExample}, {"ans.txt", "2\t\n12 21 31\n"}},
     1,
     "",
     "the jury's trip is refused: Неправильна кількість пересадок або некоректний формат виводу "
     "(wrong number of transfers or malformed output): expected 2, line 1 is \"2\\t\"; the "
     "least count is 2, an optimal trip: 12 13 31\n"},
    {"CheckOfACountWithASpaceBeforeItAndATrip",
     {"check", "in.txt", "ans.txt"},
     {{"in.txt", kExample}, {"ans.txt", " 2\r\n12 13 31\r\n"}},
     1,
     "",
     "the jury's trip is refused: Неправильна кількість пересадок або некоректний формат виводу "
     "(wrong number of transfers or malformed output): expected 2, line 1 is \" 2\"; the least "
     "count is 2, an optimal trip: 12 13 31\n"},
    {"CheckOfACountWithASpaceAfterItAlone",
     {"check", "in.txt", "ans.txt"},
     {{"in.txt", kExample}, {"ans.txt", "2 \r\n"}},
     0,
     "",
     ""},
    {"CheckOfACountWithATabAfterItAndBlankLines",
     {"check", "in.txt", "ans.txt"},
     {{"in.txt", kExample}, {"ans.txt", "2\t\r\n\r\n \t\n"}},
     0,
     "",
     ""},
    // Only what follows line 1 is a trip: the rest of the count's own line is
    // never read by the checker.
    {"CheckOfACountWhoseLineGoesOnAfterASpace",
     {"check", "in.txt", "ans.txt"},
     {{"in.txt", kExample}, {"ans.txt", "2 12 13 31\r\n"}},
     0,
     "",
     ""},
    {"CheckOfAMissingAnswer",
     {"check", "in.txt", "ans.txt"},
     {{"in.txt", kExample}},
     1,
     "",
     "Check failed: jury answer file \"ans.txt\": EInOutError: File not found.\n"},
    {"ValidateAValidInput", {"validate", "in.txt"}, {{"in.txt", kExample}}, 0, "", ""},
    {"ValidateAnInvalidInput",
     {"validate", "in.txt"},
     {{"in.txt", "2 2 2\r\n12 34\n31 56\r\n"}},
     1,
     "",
     "line 2, byte offset 12: expected the end of the line (CR LF, as on line 1), found \"\\n\"\n"},
    {"ValidateTheStandardInput", {"validate"}, {}, 0, "", "", kExample},
    {"ValidateAsAnInputValidator",
     {"validate", "--problem-package", "flag", "value"},
     {},
     42,
     "",
     "",
     kExample},
    {"ValidateAsAnInputValidatorRefusing",
     {"validate", "--problem-package"},
     {},
     43,
     "",
     "line 1, byte offset 5: expected the end of the line (LF, as on line 1), found \" \"\n",
     "2 1 1 \n12\n31\n"},
    // A file named /dev/stdin that is a pipe is read once, as a plain file is;
    // these tasks need their whole routes after the first reading.
    {"CountOfAStepBeyondTheFirstBytesThroughAPipe",
     {"count", "/dev/stdin"},
     {},
     0,
     "1\n",
     "",
     kStepBeyond,
     true},
    {"AnswerOfASwapBeyondTheFirstBytesThroughAPipe",
     {"answer", "/dev/stdin"},
     {},
     0,
     "1\r\n" + kFives + "46 " + kFives + "64\r\n",
     "",
     kSwapBeyond,
     true},
    {"AnswerFromAPipeAsTheStandardInput",
     {"answer"},
     {},
     0,
     "1\r\n" + kFives + "46 " + kFives + "64\r\n",
     "",
     kSwapBeyond,
     true},
    {"CheckOfATaskThroughAPipe",
     {"check", "/dev/stdin", "ans.txt"},
     {{"ans.txt", "1\r\n" + kFives + "55 " + kFives + "56\r\n"}},
     0,
     "",
     "",
     kStepBeyond,
     true},
    {"CheckOfAWrongTripThroughAPipe",
     {"check", "in.txt", "/dev/stdin"},
     {{"in.txt", kExample}},
     1,
     "",
     "the jury's trip is refused: Неправильна послідовність пересадок (пересадка 1) (wrong "
     "transfer: transfer 1): 12 -> 14; the least count is 2, an optimal trip: 12 13 31\n",
     "2\r\n12 14 31\r\n",
     true},
    {"CheckOfAWrongTripOnTheStandardInput",
     {"check", "in.txt", ""},
     {{"in.txt", kExample}},
     1,
     "",
     "the jury's trip is refused: Останній вказаний маршрут не проходить повз школу Зебика (the "
     "last route does not pass the school): route 3 is 32; the least count is 2, an optimal "
     "trip: 12 13 31\n",
     "2\n12 22 32\n",
     true},
    {"CheckOfARightTripThroughAPipe",
     {"check", "in.txt", "/dev/stdin"},
     {{"in.txt", kExample}},
     0,
     "",
     "",
     "2\n12 21 31\n",
     true},
    {"ValidateThroughAPipe",
     {"validate", "/dev/stdin"},
     {},
     1,
     "",
     "line 2, byte offset 12: expected the end of the line (CR LF, as on line 1), found \"\\n\"\n",
     "2 2 2\r\n12 34\n31 56\r\n",
     true},
    {"ValidateATripLineBeyondTheCheckersLength",
     {"validate", "in.txt"},
     {{"in.txt", kLongLineTask}},
     1,
     "",
     kLongLineFault},
    {"ValidateATripLineBeyondTheCheckersLengthThroughAPipe",
     {"validate", "/dev/stdin"},
     {},
     1,
     "",
     kLongLineFault,
     kLongLineTask,
     true},
    {"CountOfATripLineBeyondTheCheckersLength",
     {"count", "in.txt"},
     {{"in.txt", kLongLineTask}},
     1,
     "",
     kLongLineFault},
    {"NoCommand", {}, {}, 2, "", kUsage},
    {"UnknownCommand", {"solve", "in.txt"}, {}, 2, "", kUsage},
    {"CountWithoutAFileReadsTheStandardInput", {"count"}, {}, 0, "2\n", "", kExample},
    {"CheckWithoutTheAnswer", {"check", "in.txt"}, {}, 2, "", kUsage},
    {"CountWithAFileTooMany", {"count", "a", "b"}, {}, 2, "", kUsage},
};

class JuryProgram : public testing::TestWithParam<ProgramCase> {};

TEST_P(JuryProgram, GivesItsOutputAndStatus) {
  const ProgramCase& c = GetParam();
  Invocation invocation;
  invocation.program = programBeside("verifier-jury");
  invocation.arguments = c.arguments;
  invocation.files = c.files;
  invocation.standardInput = c.standardInput;
  invocation.standardInputIsPipe = c.standardInputIsPipe;
  // /dev/stdin is a POSIX name; a Windows command line drops an empty last
  // argument.
  bool posixNames =
      std::ranges::any_of(c.arguments, [](const std::string& a) { return a == "/dev/stdin"; }) ||
      (c.arguments.size() == 3 && c.arguments[2].empty());
  if (posixNames && invocation.program.ends_with(".exe")) GTEST_SKIP() << "POSIX file names";
  if (std::optional<std::string> reason = cannotRunOnHost(invocation)) GTEST_SKIP() << *reason;
  RunResult result = run(invocation);
  EXPECT_EQ(result.exitStatus, c.status);
  EXPECT_EQ(result.standardOutput, c.standardOutput);
  EXPECT_EQ(result.standardError, c.standardError);
}

INSTANTIATE_TEST_SUITE_P(Cases, JuryProgram, testing::ValuesIn(kCases),
                         [](const auto& param) { return std::string(param.param.name); });

// Process substitution, as an organiser's shell gives it: every file is a
// pipe of its own, read once.
struct SubstitutionCase {
  const char* name;
  std::string command;  // for bash, with $0 the program and in.txt a task
  int status;
  std::string standardOutput;
  std::string standardErrorStart;
};

const std::vector<SubstitutionCase> kSubstitutions = {
    {"Count", "\"$0\" count <(cat in.txt)", 0, "1\n", ""},
    {"Answer", "\"$0\" answer <(cat in.txt)", 0, "1\r\n" + kFives + "55 " + kFives + "56\r\n", ""},
    {"CheckBothThroughPipes", "\"$0\" check <(cat in.txt) <(\"$0\" answer in.txt)", 0, "", ""},
    {"CheckAWrongTrip",
     "\"$0\" check in.txt <(printf '1\\r\\n%s55 %s57\\r\\n' " + kFives + " " + kFives + ")", 1, "",
     "the jury's trip is refused: "},
    {"Validate", "\"$0\" validate <(cat in.txt)", 0, "", ""},
};

class JurySubstitution : public testing::TestWithParam<SubstitutionCase> {};

TEST_P(JurySubstitution, ReadsEachPipeOnce) {
  const SubstitutionCase& c = GetParam();
  std::string program = programBeside("verifier-jury");
  if (program.ends_with(".exe")) GTEST_SKIP() << "process substitution is a POSIX shell's";
  Invocation invocation;
  invocation.program = "/bin/bash";
  invocation.arguments = {"-c", c.command, program};
  invocation.files = {{"in.txt", kStepBeyond}};
  RunResult result = run(invocation);
  EXPECT_EQ(result.exitStatus, c.status) << result.standardError;
  EXPECT_EQ(result.standardOutput, c.standardOutput);
  EXPECT_TRUE(result.standardError.starts_with(c.standardErrorStart)) << result.standardError;
  if (c.standardErrorStart.empty()) {
    EXPECT_EQ(result.standardError, "");
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, JurySubstitution, testing::ValuesIn(kSubstitutions),
                         [](const auto& param) { return std::string(param.param.name); });

// The answer written for a task is accepted by the verifier itself, given as
// both the contestant's output and the jury's answer.
TEST(JuryAnswer, IsAcceptedByTheVerifier) {
  std::string task = "12 2 2\r\n100000000000 987654321098\r\n999999999999 123456789012\r\n";
  Invocation answer;
  answer.program = programBeside("verifier-jury");
  answer.arguments = {"answer", "in.txt"};
  answer.files = {{"in.txt", task}};
  RunResult written = run(answer);
  ASSERT_EQ(written.exitStatus, 0) << written.standardError;
  Invocation verifier;
  verifier.arguments = {"5", "in.txt", "out.txt", "out.txt"};
  verifier.files = {{"in.txt", task}, {"out.txt", written.standardOutput}};
  RunResult judged = run(verifier);
  EXPECT_EQ(judged.exitStatus, 0);
  EXPECT_EQ(judged.report, verdictLine("Accepted", 5));
}

}  // namespace
