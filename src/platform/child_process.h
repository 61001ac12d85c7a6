// Running this program again as a child process with its standard streams on
// files, for as long as a time limit allows. One implementation per host
// (child_process-posix.cpp, child_process-win32.cpp).
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace platform {

struct ChildRun {
  bool inTime = false;  // false: it used more processor time than it was given
  int status = 0;       // its exit status when it ended in time (a signal: 128 + its number)
};

// Runs the running program's own file with `arguments`, its standard input
// read from `input`, its standard output written into the new file `output`
// and its standard error discarded, for at most `milliseconds` of processor
// time: the time that the host gives it, not the time on the clock, so that
// a busy machine does not change the outcome. A child that takes more than
// twice that on the clock, plus a second, is ended too. When it returns, the
// child has ended and the output is closed; a child whose parent ends is
// ended with it. Its memory is held to `memoryBytes` (its allocations beyond
// that fail), but in a sanitized build, whose checks need the address space.
std::error_code runSelf(const std::vector<std::string>& arguments,
                        const std::filesystem::path& input, const std::filesystem::path& output,
                        std::uint32_t milliseconds, std::uint64_t memoryBytes, ChildRun& run);

}  // namespace platform
