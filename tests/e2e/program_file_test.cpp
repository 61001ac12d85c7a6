// The program's name in its diagnostic when its file changes during the run,
// as a redeploy changes it: the file deleted, or replaced by a rename. Linux
// then names the running program's file with " (deleted)" after its path; the
// diagnostic still names the file as it was started, "verifier", but for a
// file that is really named with the mark.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <thread>

#include "harness.h"
#include "host_expectations.h"
#include "standard_test.h"
#include "support/environment.h"
#include "support/temporary_directory.h"

namespace fs = std::filesystem;

namespace {

struct FileChange {
  const char* name;
  void (*apply)(const fs::path& program);
};

void PrintTo(const FileChange& change, std::ostream* out) {
  *out << change.name;
}

const FileChange kChanges[] = {
    {"Deleted", [](const fs::path& program) { fs::remove(program); }},
    // A new release written beside the program and renamed over it.
    {"ReplacedByRename",
     [](const fs::path& program) {
       fs::path next = program.string() + ".new";
       fs::copy_file(program, next);
       fs::rename(next, program);
     }},
};

// Waits until the process runs the program (its exec is done); false when it
// does not within the time limit.
bool waitUntilRunning(pid_t process, const fs::path& program) {
  const fs::path link = "/proc/" + std::to_string(process) + "/exe";
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (std::chrono::steady_clock::now() < deadline) {
    std::error_code error;
    if (fs::read_symlink(link, error) == program) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return false;
}

// Why the program's file cannot show the kernel's mark here; nothing when it can.
std::optional<std::string> noDeletedMark() {
  if (hostUnderTest() == Host::Windows) return "the \" (deleted)\" mark is the Linux kernel's";
  if (!environmentVariable("VERIFIER_LAUNCHER").empty()) {
    return "the program runs under a launcher, whose file the process runs";
  }
  return std::nullopt;
}

class ProgramFileTest : public testing::TestWithParam<FileChange> {};

TEST_P(ProgramFileTest, DiagnosticNamesTheProgramAsStarted) {
  if (std::optional<std::string> reason = noDeletedMark()) GTEST_SKIP() << *reason;
  const std::string directory = makeTemporaryDirectory("verifier-program");
  fs::path program = fs::path(directory) / "verifier";
  fs::copy_file(programUnderTest(), program);
  fs::permissions(program, fs::perms::owner_all, fs::perm_options::add);
  program = fs::canonical(program);

  // The task input is the standard input, a pipe held open: the program waits
  // for it while its file changes, then fails on the empty task input.
  Invocation invocation;
  invocation.program = program.string();
  invocation.arguments = {"5", "", "output.txt", "answer.txt"};
  invocation.files = standardFiles();
  invocation.standardInput = "";
  invocation.standardInputIsPipe = true;
  bool changed = false;
  invocation.whileStandardInputOpen = [&](pid_t process) {
    if (!waitUntilRunning(process, program)) return;
    GetParam().apply(program);
    changed = true;
  };
  RunResult result = run(invocation);
  removeTemporaryDirectory(directory);

  EXPECT_TRUE(changed) << "the program did not start";
  expectResult(result, kEarlierReport,
               "Exception EInOutError in module verifier at ########.\r\n"
               "Invalid numeric input.\r\n\r\n",
               1);
}

std::string changeName(const testing::TestParamInfo<FileChange>& info) {
  return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Changes, ProgramFileTest, testing::ValuesIn(kChanges), changeName);

// A program whose file is really named so keeps the mark in its name: it is
// dropped only when no file of that name exists.
TEST(ProgramFileNameTest, ANameEndingInTheDeletedMarkIsKeptWhileTheFileExists) {
  if (std::optional<std::string> reason = noDeletedMark()) GTEST_SKIP() << *reason;
  const std::string directory = makeTemporaryDirectory("verifier-program");
  const fs::path program = fs::path(directory) / "verifier (deleted)";
  fs::copy_file(programUnderTest(), program);
  fs::permissions(program, fs::perms::owner_all, fs::perm_options::add);
  Invocation invocation;
  invocation.program = program.string();
  invocation.files = standardFiles();
  RunResult result = run(invocation);
  removeTemporaryDirectory(directory);

  expectResult(result, kEarlierReport,
               "Exception EConvertError in module verifier (deleted) at ########.\r\n"
               "'' is not a valid integer value.\r\n\r\n",
               1);
}

}  // namespace
