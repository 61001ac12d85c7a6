#include "frontends/support.h"

#include <gtest/gtest.h>

#include "e2e/host_expectations.h"
#include "e2e/standard_test.h"

const char* const kInputName = "input.txt";
const char* const kAnswerName = "answer.txt";
const char* const kOutputName = "output.txt";

TestFiles acceptedFiles() {
  return {kTask, kAnswer, kOutput};
}

TestFiles fixtureFiles(const std::string& fixture) {
  return {fixtureFile(fixture, "input.txt"), fixtureFile(fixture, "answer.txt"),
          fixtureFile(fixture, "output.txt")};
}

std::string fixtureVerdict(const std::string& fixture) {
  std::string text = fixtureFile(fixture, "verdict.txt");
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  return text;
}

const ConventionOutcomes& outcomesOf(const std::string& verdict) {
  return verdictTextOf(verdictNamed(verdict).kind).outcomes;
}

TestFiles formFiles(const FixtureForm& form) {
  TestFiles files = fixtureFiles(form.fixture);
  files.output = formOutput(form);
  return files;
}

std::vector<JuryFault> juryFaults() {
  const std::string input = "task input file \"input.txt\": EInOutError: ";
  const std::string answer = "jury answer file \"answer.txt\": EInOutError: ";
  auto with = [](auto change) {
    TestFiles files = acceptedFiles();
    change(files);
    return files;
  };
  return {
      {"MissingTaskInput", with([](TestFiles& f) { f.input.reset(); }), input + "File not found."},
      {"MissingJuryAnswer", with([](TestFiles& f) { f.answer.reset(); }),
       answer + "File not found."},
      {"LetterInTaskInput", with([](TestFiles& f) { f.input = "2 x 2\r\n12 34\r\n31 56\r\n"; }),
       input + "Invalid numeric input."},
      {"NoHomeRoutes", with([](TestFiles& f) { f.input = "2 0 2\r\n\r\n31 56\r\n"; }),
       input + "Invalid numeric input."},
      {"TaskInputEndsInARouteList", with([](TestFiles& f) { f.input = "2 2 2\r\n12"; }),
       input + "Read beyond end of file."},
      {"EmptyTaskInput", with([](TestFiles& f) { f.input = ""; }),
       input + "Invalid numeric input."},
      {"MalformedJuryAnswer", with([](TestFiles& f) { f.answer = "7x\r\n"; }),
       answer + "Invalid numeric input."},
      {"JuryCountBeyondAnyTrip", with([](TestFiles& f) { f.answer = "2147483647\r\n"; }),
       answer + "Invalid numeric input."},
  };
}

OddName oddName() {
  if (hostUnderTest() == Host::Windows) return {"say 07 \xC3\xA9.txt", R"(say 07 \xE9.txt)"};
  return {"say \"07\"\\\t\xD0\x86.txt", R"(say \"07\"\\\t\xD0\x86.txt)"};
}

std::vector<FileToCreate> filesToCreate(const TestFiles& files, bool outputAsFile) {
  std::vector<FileToCreate> created;
  if (files.input) created.push_back({kInputName, *files.input});
  if (files.answer) created.push_back({kAnswerName, *files.answer});
  if (files.output && outputAsFile) created.push_back({kOutputName, *files.output});
  return created;
}

void PrintTo(const Case& c, std::ostream* out) {
  *out << c.name;
}

void expectCase(const Case& c) {
  if (std::optional<std::string> reason = cannotRunOnHost(c.invocation)) GTEST_SKIP() << *reason;
  Invocation invocation = c.invocation;
  if (!c.expected.collectedName.empty()) invocation.collect = {c.expected.collectedName};
  RunResult result = run(invocation);
  EXPECT_EQ(result.exitStatus, c.expected.exitStatus);
  EXPECT_EQ(result.standardError, c.expected.standardError);
  EXPECT_EQ(result.standardOutput, c.expected.standardOutput);
  if (!c.expected.collectedName.empty()) {
    EXPECT_EQ(result.collected[c.expected.collectedName], c.expected.collected);
  }
  // The verdict file belongs to the verifier alone.
  EXPECT_EQ(result.report, std::nullopt);
}

std::string caseName(const testing::TestParamInfo<Case>& info) {
  return testNameOf(info.param.name);
}
