// Faults of the host through the real program: a full disk, refused writes,
// too many open files, denied access, names that are directories, huge outputs
// under a memory limit, odd standard inputs and reads refused part-way. Each
// fault that this host cannot produce is skipped with the reason.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "harness.h"
#include "standard_test.h"
#include "support/environment.h"
#include "support/temporary_directory.h"

namespace fs = std::filesystem;

namespace {

// Work that a case's preparation leaves to be undone after the run.
struct Cleanup {
  std::vector<std::function<void()>> steps;
  ~Cleanup() {
    for (auto step = steps.rbegin(); step != steps.rend(); ++step) (*step)();
  }
};

// Prepares the invocation for a fault; gives the reason why the host cannot
// produce it, or nothing.
using Preparation = std::function<std::optional<std::string>(Invocation&, Cleanup&)>;

// The process limits apply to the program itself only when no launcher (such
// as an emulator) stands between, and a sanitizer build needs far more
// address space and descriptors than the program does.
std::optional<std::string> nativeProcess() {
  if (!environmentVariable("VERIFIER_LAUNCHER").empty()) {
    return "the program runs under a launcher, which the fault would hit instead";
  }
  return std::nullopt;
}

std::optional<std::string> nativeUnsanitizedProcess() {
#ifdef VERIFIER_SANITIZED
  return "the sanitizer runtime reserves terabytes of address space, loads shared libraries "
         "and opens descriptors of its own";
#else
  return nativeProcess();
#endif
}

Preparation limit(int resource, unsigned long long value, bool sanitizerTolerates) {
  return [=](Invocation& invocation, Cleanup&) -> std::optional<std::string> {
    if (auto reason = sanitizerTolerates ? nativeProcess() : nativeUnsanitizedProcess()) {
      return reason;
    }
    invocation.limits.push_back({resource, value});
    return std::nullopt;
  };
}

// A small tmpfs, filled to the last byte, as the current directory, holding
// an earlier report when one is given; the other files live in an ordinary
// directory and are named by absolute paths.
Preparation fullDisk(std::optional<std::string> earlierReport) {
  return [=](Invocation& invocation, Cleanup& cleanup) -> std::optional<std::string> {
    if (!runningAsRoot()) return "mounting a tmpfs needs root";
    std::string files = makeTemporaryDirectory("verifier-fault");
    std::string disk = makeTemporaryDirectory("verifier-fault");
    cleanup.steps.push_back([=] { removeTemporaryDirectory(files); });
    cleanup.steps.push_back([=] { removeTemporaryDirectory(disk); });
    if (::mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=64k") != 0) {
      return std::string("mounting a tmpfs failed: ") + std::strerror(errno);
    }
    cleanup.steps.push_back([=] { ::umount2(disk.c_str(), MNT_DETACH); });
    if (earlierReport) {
      std::FILE* report = std::fopen((disk + "/report").c_str(), "wb");
      if (report == nullptr) return "cannot create a report on the tmpfs";
      std::fwrite(earlierReport->data(), 1, earlierReport->size(), report);
      std::fclose(report);
    }
    std::FILE* filler = std::fopen((disk + "/filler").c_str(), "wb");
    if (filler == nullptr) return "cannot create a file on the tmpfs";
    std::setvbuf(filler, nullptr, _IONBF, 0);
    while (std::fputc('x', filler) != EOF) {
    }
    std::fclose(filler);
    for (const FileToCreate& file : standardFiles()) {
      std::FILE* out = std::fopen((files + "/" + file.name).c_str(), "wb");
      std::fwrite(file.bytes.data(), 1, file.bytes.size(), out);
      std::fclose(out);
    }
    invocation.directory = disk;
    invocation.files = {};
    invocation.arguments = {"5", files + "/input.txt", files + "/output.txt",
                            files + "/answer.txt"};
    return std::nullopt;
  };
}

// A huge contestant output: `head`, then `block` repeated to 500 MB, then
// `tail`, written for the case and removed after it; the run gets a 64 MB
// limit of address space.
constexpr std::size_t kHugeSize = 500u << 20;

std::string repeated(const std::string& piece, std::size_t size) {
  std::string block;
  while (block.size() + piece.size() <= size) block += piece;
  return block;
}

Preparation hugeOutput(std::string head, std::string piece, std::string tail) {
  return [=](Invocation& invocation, Cleanup& cleanup) -> std::optional<std::string> {
    if (auto reason = nativeUnsanitizedProcess()) return reason;
    std::string base = fs::temp_directory_path().string();
    struct statvfs disk;
    if (::statvfs(base.c_str(), &disk) != 0 ||
        static_cast<unsigned long long>(disk.f_bavail) * disk.f_frsize < 2 * kHugeSize) {
      return "less than " + std::to_string(2 * (kHugeSize >> 20)) + " MB free in " + base;
    }
    std::string directory = makeTemporaryDirectory("verifier-fault");
    cleanup.steps.push_back([=] { removeTemporaryDirectory(directory); });
    std::string name = directory + "/output.txt";
    std::FILE* out = std::fopen(name.c_str(), "wb");
    if (out == nullptr) throw std::runtime_error("cannot create " + name);
    std::string block = repeated(piece, 1 << 20);
    std::fwrite(head.data(), 1, head.size(), out);
    for (std::size_t written = 0; written + block.size() <= kHugeSize; written += block.size()) {
      std::fwrite(block.data(), 1, block.size(), out);
    }
    std::fwrite(tail.data(), 1, tail.size(), out);
    if (std::fclose(out) != 0) throw std::runtime_error("cannot write " + name);
    invocation.arguments[2] = name;
    invocation.limits.push_back({RLIMIT_AS, 64u << 20});
    return std::nullopt;
  };
}

std::optional<std::string> nothing(Invocation&, Cleanup&) {
  return std::nullopt;
}

struct FaultCase {
  std::string name;
  Invocation invocation;
  Preparation prepare = nothing;
  std::optional<std::string> report;  // nothing when "report" must not exist
  std::string standardError = {};
  int exitStatus = 0;
};

Invocation standardRun() {
  Invocation invocation;
  invocation.arguments = kArguments;
  invocation.files = standardFiles();
  return invocation;
}

Invocation withFiles(std::vector<FileToCreate> files, bool unprivileged = false) {
  Invocation invocation = standardRun();
  invocation.files = std::move(files);
  invocation.unprivileged = unprivileged;
  return invocation;
}

Invocation withArguments(std::vector<std::string> arguments) {
  Invocation invocation = standardRun();
  invocation.arguments = std::move(arguments);
  return invocation;
}

Invocation fromStandardInput(int position, std::optional<std::string> bytes) {
  Invocation invocation = standardRun();
  invocation.arguments[static_cast<std::size_t>(position)] = "";
  invocation.standardInput = std::move(bytes);
  return invocation;
}

std::vector<FaultCase> cases() {
  const std::string readError = verdictLine("ReadError");
  const std::string wrongCount = verdictLine("WrongTransferCount");
  const std::string wrongFormat = verdictLine("WrongFormat");

  // The verdict of this output, 67 bytes with its line break, is longer than
  // the 40 bytes that a file may hold; the ReadError line, 32 bytes, fits.
  Invocation longVerdict = withFiles(replaced(standardFiles(), {"output.txt", "4\r\n"}));
  // An earlier report longer than any verdict line: a refused write leaves
  // none of it either.
  const FileToCreate longerReport = {"report", std::string(300, 'x')};
  Invocation overLongerReport = withFiles(replaced(standardFiles(), longerReport));
  Invocation longVerdictOverLongerReport = withFiles(replaced(longVerdict.files, longerReport));
  // The unprivileged user could replace this "report", but must not.
  std::vector<FileToCreate> ownFiles =
      replaced(standardFiles(), {.name = "report", .bytes = kEarlierReport, .mode = 0666});
  Invocation unreadableTask =
      withFiles(replaced(ownFiles, {.name = "input.txt", .bytes = kTask, .mode = 0}), true);
  Invocation unreadableAnswer =
      withFiles(replaced(ownFiles, {.name = "answer.txt", .bytes = kAnswer, .mode = 0}), true);
  Invocation unreadableOutput =
      withFiles(replaced(ownFiles, {.name = "output.txt", .bytes = kOutput, .mode = 0}), true);
  Invocation unwritableDirectory = withFiles(without(standardFiles(), "report"), true);
  unwritableDirectory.directoryMode = 0555;
  Invocation closedInput = fromStandardInput(2, std::nullopt);
  closedInput.closeStandardInput = true;
  Invocation closedTaskInput = fromStandardInput(1, std::nullopt);
  closedTaskInput.closeStandardInput = true;
  // Closed standard streams and named files: the first file opened takes a
  // closed stream's descriptor, and must leave it, so that neither the
  // diagnostic nor a read of the standard input reaches a file of the run.
  Invocation namedWithClosedInput = standardRun();
  namedWithClosedInput.closeStandardInput = true;
  Invocation namedWithClosedError = standardRun();
  namedWithClosedError.closeStandardError = true;
  Invocation unreadableOutputWithClosedError = unreadableOutput;
  unreadableOutputWithClosedError.closeStandardError = true;
  Invocation emptyPipe = fromStandardInput(2, "");
  emptyPipe.standardInputIsPipe = true;
  Invocation pipeEndingEarly = fromStandardInput(2, "3\r\n12 13");
  pipeEndingEarly.standardInputIsPipe = true;
  Invocation emptyAnswerPipe = fromStandardInput(3, "");
  emptyAnswerPipe.standardInputIsPipe = true;
  Invocation taskPipeEndingEarly = fromStandardInput(1, "2 2 2\r\n12");
  taskPipeEndingEarly.standardInputIsPipe = true;
  Invocation resetPartWay = fromStandardInput(2, "3\r\n12 13");
  resetPartWay.standardInputResetAfterBytes = true;

  return {
      // Disk full: neither the chosen verdict nor ReadError can be written.
      {"FullDiskAsCurrentDirectory", standardRun(), fullDisk(std::nullopt), "",
       inOut("I/O error 112"), 1},
      // The earlier report's room on the disk takes the new line.
      {"FullDiskWithAnEarlierReport", standardRun(), fullDisk(kEarlierReport),
       verdictLine("Accepted", 5)},
      {"EveryWriteRefusedBySizeLimit", standardRun(), limit(RLIMIT_FSIZE, 0, true), "",
       inOut("I/O error 112"), 1},
      // A write that the limit cuts short leaves nothing of its bytes behind.
      {"EveryWriteCutShortBySizeLimit", standardRun(), limit(RLIMIT_FSIZE, 10, true), "",
       inOut("I/O error 112"), 1},
      // The chosen verdict's write is refused, the shorter ReadError line fits.
      {"FinalWriteRefusedOnceThenDone", longVerdict, limit(RLIMIT_FSIZE, 40, true), readError},
      {"EveryWriteRefusedOverALongerReport", overLongerReport, limit(RLIMIT_FSIZE, 0, true), "",
       inOut("I/O error 112"), 1},
      {"EveryWriteCutShortOverALongerReport", overLongerReport, limit(RLIMIT_FSIZE, 10, true), "",
       inOut("I/O error 112"), 1},
      {"FinalWriteRefusedOnceOverALongerReport", longVerdictOverLongerReport,
       limit(RLIMIT_FSIZE, 40, true), readError},
      // One file at a time: a single descriptor beyond the standard streams.
      {"OneFileBeyondTheStandardStreams", standardRun(), limit(RLIMIT_NOFILE, 4, false),
       verdictLine("Accepted", 5)},
      {"NoFileBeyondTheStandardStreams", standardRun(), limit(RLIMIT_NOFILE, 3, false),
       kEarlierReport, inOut("Too many open files"), 1},
      {"TaskInputUnreadable", unreadableTask, nothing, kEarlierReport, inOut("File access denied"),
       1},
      {"JuryAnswerUnreadable", unreadableAnswer, nothing, kEarlierReport,
       inOut("File access denied"), 1},
      {"OutputUnreadable", unreadableOutput, nothing, readError, inOut("I/O error 103"), 1},
      {"CurrentDirectoryUnwritable", unwritableDirectory, nothing, std::nullopt,
       inOut("File access denied"), 1},
      {"JuryAnswerIsDirectory",
       withFiles(replaced(standardFiles(), {.name = "answer.txt", .directory = true})), nothing,
       kEarlierReport, inOut("File access denied"), 1},
      // Huge outputs under a 64 MB limit of address space.
      {"Line1Of500MBDigits", standardRun(), hugeOutput("", "7", "\r\n12 13 31 31\r\n"), wrongCount},
      {"Line2Of500MB", standardRun(), hugeOutput("3\r\n", "12 13 31 31 ", "\r\n"), wrongFormat},
      {"Only500MBOfLineBreaks", standardRun(), hugeOutput("", "\r\n", ""), wrongCount},
      {"Only500MBWithoutLineBreak", standardRun(), hugeOutput("", "12 13 31 31 ", ""), wrongCount},
      // Standard input for an empty name.
      {"OutputFromClosedStandardInput", closedInput,
       [](Invocation&, Cleanup&) { return nativeProcess(); }, readError, inOut("I/O error 103"), 1},
      {"TaskInputFromClosedStandardInput", closedTaskInput,
       [](Invocation&, Cleanup&) { return nativeProcess(); }, kEarlierReport,
       inOut("I/O error 1009"), 1},
      {"NamedFilesWithClosedStandardInput", namedWithClosedInput,
       [](Invocation&, Cleanup&) { return nativeProcess(); }, verdictLine("Accepted", 5)},
      {"NamedFilesWithClosedStandardError", namedWithClosedError,
       [](Invocation&, Cleanup&) { return nativeProcess(); }, verdictLine("Accepted", 5)},
      {"OutputUnreadableWithClosedStandardError", unreadableOutputWithClosedError,
       [](Invocation&, Cleanup&) { return nativeProcess(); }, readError, "", 1},
      {"OutputFromEmptyPipe", emptyPipe, nothing, wrongCount},
      {"OutputFromPipeEndingEarly", pipeEndingEarly, nothing, wrongFormat},
      // An empty jury answer is the count 0, which this output does not state.
      {"JuryAnswerFromEmptyPipe", emptyAnswerPipe, nothing, wrongCount},
      {"TaskInputFromPipeEndingEarly", taskPipeEndingEarly, nothing, kEarlierReport,
       inOut("Read beyond end of file"), 1},
      // Reads refused by the host: part-way through the output, and at once.
      {"OutputReadRefusedPartWay", resetPartWay,
       [](Invocation&, Cleanup&) { return nativeProcess(); }, readError},
      {"OutputReadRefusedAtOnce", withArguments({"5", "input.txt", "/proc/self/mem", "answer.txt"}),
       [](Invocation&, Cleanup&) { return nativeProcess(); }, readError},
  };
}

void PrintTo(const FaultCase& c, std::ostream* out) {
  *out << c.name;
}

class HostFaultTest : public testing::TestWithParam<FaultCase> {};

TEST_P(HostFaultTest, EndsAsExpected) {
  const FaultCase& c = GetParam();
  Invocation invocation = c.invocation;
  Cleanup cleanup;
  if (std::optional<std::string> reason = c.prepare(invocation, cleanup)) {
    GTEST_SKIP() << "cannot produce this fault here: " << *reason;
  }
  RunResult result = run(invocation);
  EXPECT_EQ(result.signal, 0);
  expectResult(result, c.report, c.standardError, c.exitStatus);
  // The program is the only child of this test process.
  struct rusage usage;
  if (::getrusage(RUSAGE_CHILDREN, &usage) == 0) {
    std::cout << "peak memory of the program: " << usage.ru_maxrss << " KB\n";
  }
}

std::string caseName(const testing::TestParamInfo<FaultCase>& info) {
  return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Faults, HostFaultTest, testing::ValuesIn(cases()), caseName);

}  // namespace
