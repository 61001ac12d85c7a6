#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>

#include "platform/child_process.h"
#include "platform/platform.h"

namespace platform {

namespace {

#ifdef VERIFIER_SANITIZED
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

std::error_code lastError() {
  return {errno, std::generic_category()};
}

std::int64_t nowMilliseconds() {
  timespec now{};
  ::clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<std::int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

// In the child: its streams on the files, then this program again. Only
// calls that are safe after fork in a process of one thread.
[[noreturn]] void becomeChild(const char* self, char** argv, const char* input, const char* output,
                              rlim_t seconds, rlim_t memory) {
  // Ended with its parent, and by the kernel once it has used its processor
  // time, in whole seconds (the time itself is judged from its use).
  const rlimit processor{seconds, seconds + 1};
  const rlimit space{memory, memory};
  if (::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || ::setrlimit(RLIMIT_CPU, &processor) != 0 ||
      (!kSanitized && ::setrlimit(RLIMIT_AS, &space) != 0)) {
    ::_exit(127);
  }
  const int in = ::open(input, O_RDONLY | O_CLOEXEC);
  const int out = ::open(output, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  const int none = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (in < 0 || out < 0 || none < 0 || ::dup2(in, 0) < 0 || ::dup2(out, 1) < 0 ||
      ::dup2(none, 2) < 0) {
    ::_exit(127);
  }
  ::execv(self, argv);
  ::_exit(127);
}

}  // namespace

std::error_code runSelf(const std::vector<std::string>& arguments,
                        const std::filesystem::path& input, const std::filesystem::path& output,
                        std::uint32_t milliseconds, std::uint64_t memoryBytes, ChildRun& run) {
  const std::string self = programPath();
  if (self.empty()) return std::make_error_code(std::errc::no_such_file_or_directory);
  std::vector<std::string> words{self};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  const std::string in = input.string(), out = output.string();
  const std::int64_t deadline = nowMilliseconds() + 2 * std::int64_t{milliseconds} + 1000;
  const pid_t parent = ::getpid();
  const pid_t child = ::fork();
  if (child < 0) return lastError();
  if (child == 0) {
    // The parent may have ended before the death signal was asked for.
    if (::getppid() != parent) ::_exit(127);
    becomeChild(words[0].c_str(), argv.data(), in.c_str(), out.c_str(), (milliseconds + 999) / 1000,
                static_cast<rlim_t>(memoryBytes));
  }
  int status = 0;
  rusage usage{};
  bool clockRanOut = false;
  for (;;) {
    const pid_t ended = ::wait4(child, &status, WNOHANG, &usage);
    if (ended == child) break;
    if (ended < 0 && errno != EINTR) return lastError();
    if (nowMilliseconds() >= deadline) {
      ::kill(child, SIGKILL);
      while (::wait4(child, &status, 0, &usage) < 0 && errno == EINTR) {
      }
      clockRanOut = true;
      break;
    }
    const timespec pause{0, 1000000};
    ::nanosleep(&pause, nullptr);
  }
  const std::int64_t used = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * std::int64_t{1000} +
                            (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000;
  // The kernel's processor limit ends a child with SIGXCPU, then SIGKILL.
  const bool stopped =
      WIFSIGNALED(status) &&
      (WTERMSIG(status) == SIGXCPU || (WTERMSIG(status) == SIGKILL && used >= milliseconds));
  run.inTime = !clockRanOut && !stopped && used <= milliseconds;
  run.status = !run.inTime ? 0 : WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return {};
}

}  // namespace platform
