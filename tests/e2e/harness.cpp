#include "harness.h"

#include <errno.h>
#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>

#include "frontends/windows1251_text.h"
#include "host_expectations.h"
#include "support/environment.h"
#include "support/fixtures.h"
#include "support/temporary_directory.h"
#include "support/verdict_texts.h"
#include "support/whole_file.h"

namespace fs = std::filesystem;

namespace {

constexpr uid_t kNobody = 65534;
constexpr int kTimeLimitSeconds = 120;

std::vector<std::string> launcher() {
  std::vector<std::string> words;
  std::istringstream in(environmentVariable("VERIFIER_LAUNCHER"));
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

void writeFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path);
}

std::string maskLocation(const std::string& text) {
  static const std::regex location(" at [0-9A-F]{8}\\.\r\n");
  return std::regex_replace(text, location, " at ########.\r\n");
}

// The child: set up descriptors, limits and user, then exec the program.
[[noreturn]] void startChild(const Invocation& invocation, const std::string& directory,
                             int inputFd, int outputFd, int errorFd) {
  if (::chdir(directory.c_str()) != 0) ::_exit(120);
  if (invocation.closeStandardInput) {
    ::close(0);
  } else {
    ::dup2(inputFd, 0);
  }
  ::dup2(outputFd, 1);
  if (invocation.closeStandardError) {
    ::close(2);
  } else {
    ::dup2(errorFd, 2);
  }
  // The program starts with the standard streams only, as a contest system
  // starts it, so that a limit on open files counts its own files alone.
  ::close_range(3, ~0u, 0);
  for (const ResourceLimit& limit : invocation.limits) {
    struct rlimit value = {static_cast<rlim_t>(limit.value), static_cast<rlim_t>(limit.value)};
    if (::setrlimit(limit.resource, &value) != 0) ::_exit(121);
  }
  if (invocation.unprivileged && ::geteuid() == 0) {
    if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) {
      ::_exit(122);
    }
    enterUnprivilegedEnvironment();
  }
  std::vector<std::string> words = launcher();
  if (invocation.commandLine) {
    // The launcher hands this command line over unchanged.
    words.push_back(commandLineLauncher());
    ::setenv("VERIFIER_COMMAND_LINE", invocation.commandLine->c_str(), 1);
  } else {
    words.push_back(invocation.program.empty() ? programUnderTest() : invocation.program);
    words.insert(words.end(), invocation.arguments.begin(), invocation.arguments.end());
  }
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  ::execvp(argv[0], argv.data());
  ::_exit(127);
}

// Feeds the standard input (when it is a pipe) and drains both output pipes
// until the child has closed them, within the time limit.
void exchange(pid_t child, int feedFd, const std::string& input, int outFd, int errFd,
              std::string& out, std::string& err) {
  std::size_t fed = 0;
  if (feedFd >= 0 && input.empty()) {
    ::close(feedFd);
    feedFd = -1;
  }
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(kTimeLimitSeconds);
  char buffer[65536];
  while (outFd >= 0 || errFd >= 0) {
    std::vector<pollfd> fds;
    if (feedFd >= 0) fds.push_back({feedFd, POLLOUT, 0});
    if (outFd >= 0) fds.push_back({outFd, POLLIN, 0});
    if (errFd >= 0) fds.push_back({errFd, POLLIN, 0});
    int ready = ::poll(fds.data(), fds.size(), 1000);
    if (std::chrono::steady_clock::now() > deadline) {
      ::kill(child, SIGKILL);
      break;
    }
    if (ready <= 0) continue;
    for (const pollfd& p : fds) {
      if (p.revents == 0) continue;
      if (p.fd == feedFd) {
        ssize_t n = ::write(feedFd, input.data() + fed, input.size() - fed);
        if (n > 0) fed += static_cast<std::size_t>(n);
        if (n < 0 || fed == input.size()) {
          ::close(feedFd);
          feedFd = -1;
        }
        continue;
      }
      ssize_t n = ::read(p.fd, buffer, sizeof buffer);
      std::string& sink = p.fd == outFd ? out : err;
      if (n > 0) {
        sink.append(buffer, static_cast<std::size_t>(n));
      } else {
        ::close(p.fd);
        (p.fd == outFd ? outFd : errFd) = -1;
      }
    }
  }
  if (feedFd >= 0) ::close(feedFd);
  if (outFd >= 0) ::close(outFd);
  if (errFd >= 0) ::close(errFd);
}

void createFiles(const Invocation& invocation, const std::string& directory) {
  for (const FileToCreate& file : invocation.files) {
    fs::path path = fs::path(directory) / file.name;
    fs::create_directories(path.parent_path());
    if (file.directory) {
      fs::create_directories(path);
    } else if (file.fifo) {
      if (::mkfifo(path.c_str(), 0666) != 0)
        throw std::runtime_error("cannot make " + path.string());
    } else if (!file.linkTo.empty()) {
      fs::create_symlink(file.linkTo, path);
    } else {
      writeFile(path.string(), file.bytes);
      if (file.readOnly) ::chmod(path.c_str(), 0444);
    }
    if (file.mode != -1) ::chmod(path.c_str(), static_cast<mode_t>(file.mode));
  }
  if (invocation.unprivileged) {
    // The unprivileged user must be able to work in the directory.
    ::chmod(directory.c_str(), 0777);
  }
  if (invocation.directoryMode != -1)
    ::chmod(directory.c_str(), static_cast<mode_t>(invocation.directoryMode));
}

// A socket that holds `bytes` for its reader and then refuses the next read:
// its peer is closed with data of its own still unread, which resets it.
int resettingSocket(const std::string& bytes) {
  int ends[2];
  if (::socketpair(AF_UNIX, SOCK_STREAM, 0, ends) != 0) throw std::runtime_error("socketpair");
  if (::write(ends[0], bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) ||
      ::write(ends[1], "x", 1) != 1) {
    throw std::runtime_error("cannot fill the socket");
  }
  ::close(ends[0]);
  return ends[1];
}

}  // namespace

std::string programUnderTest() {
  return environmentVariable("VERIFIER_UNDER_TEST", VERIFIER_DEFAULT_BINARY);
}

bool runningAsRoot() {
  return ::geteuid() == 0;
}

std::string programBeside(const std::string& name) {
  fs::path program(programUnderTest());
  return (program.parent_path() / (name + program.extension().string())).string();
}

std::string moduleName() {
  return moduleNameOf(programUnderTest());
}

RunResult run(const Invocation& invocation) {
  RunResult result;
  bool fresh = invocation.directory.empty();
  result.directory = fresh ? makeTemporaryDirectory("verifier-e2e") : invocation.directory;
  createFiles(invocation, result.directory);

  int inputFd = -1;
  int feedFd = -1;
  if (invocation.standardInputResetAfterBytes) {
    inputFd = resettingSocket(invocation.standardInput.value_or(""));
  } else if (invocation.standardInputIsPipe) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) throw std::runtime_error("pipe failed");
    inputFd = pipeFds[0];
    feedFd = pipeFds[1];
  } else if (invocation.standardInput) {
    std::string path = result.directory + ".stdin";
    writeFile(path, *invocation.standardInput);
    inputFd = ::open(path.c_str(), O_RDONLY);
    ::unlink(path.c_str());
  } else {
    inputFd = ::open("/dev/null", O_RDONLY);
  }
  int outPipe[2];
  int errPipe[2];
  if (::pipe(outPipe) != 0 || ::pipe(errPipe) != 0) throw std::runtime_error("pipe failed");

  pid_t child = ::fork();
  if (child == 0) {
    ::close(outPipe[0]);
    ::close(errPipe[0]);
    if (feedFd >= 0) ::close(feedFd);
    startChild(invocation, result.directory, inputFd, outPipe[1], errPipe[1]);
  }
  ::close(inputFd);
  ::close(outPipe[1]);
  ::close(errPipe[1]);
  // A reader that stops early must not kill the test with SIGPIPE.
  ::signal(SIGPIPE, SIG_IGN);
  if (invocation.whileStandardInputOpen) invocation.whileStandardInputOpen(child);
  exchange(child, feedFd, invocation.standardInput.value_or(""), outPipe[0], errPipe[0],
           result.standardOutput, result.standardError);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFEXITED(status)) result.exitStatus = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) result.signal = WTERMSIG(status);
  result.standardError = maskLocation(result.standardError);
  // A "report" that is a loop of links has no kind: no error.
  std::error_code noKind;
  result.reportWasDirectory = fs::is_directory(result.directory + "/report", noKind);
  result.reportWasFifo = fs::is_fifo(result.directory + "/report", noKind);
  if (!result.reportWasDirectory && !result.reportWasFifo) {
    result.report = readWholeFile(result.directory + "/report");
  }
  for (const std::string& name : invocation.collect) {
    result.collected[name] = readWholeFile(result.directory + "/" + name);
  }
  if (fresh) removeTemporaryDirectory(result.directory);
  return result;
}

std::string diagnostic(const std::string& kind, const std::string& message) {
  bool fullStop = !message.empty() && message.back() != '.';
  return "Exception " + kind + " in module " + moduleName() + " at ########.\r\n" + message +
         (fullStop ? "." : "") + "\r\n\r\n";
}

std::string verdictLine(const std::string& kind, long long number) {
  const VerdictText& row = verdictTextNamed(kind);
  std::string points = row.number == Carries::Points ? std::to_string(number) : "0";
  std::string transfer = row.number == Carries::TransferNumber ? std::to_string(number) : "";
  return points + " - " + windows1251Text(row.message) + transfer +
         windows1251Text(row.messageEnd) + "\r\n";
}

std::string fixtureVerdictLine(const std::string& fixture, long long points) {
  Verdict verdict = expectedVerdict(fixture);
  const VerdictText& row = verdictTextOf(verdict.kind);
  return verdictLine(std::string(row.name),
                     row.number == Carries::Points ? points : verdict.transferNumber());
}
