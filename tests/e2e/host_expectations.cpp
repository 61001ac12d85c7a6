#include "host_expectations.h"

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>

#include "support/environment.h"

namespace fs = std::filesystem;

namespace {

// A Windows command line carries no empty argument: two double quotes
// standing alone give none, and the later arguments move up. An empty
// argument at the end is the same as an absent one, so only an empty argument
// with a non-empty one after it changes the run.
bool hasEmptyArgumentBeforeAnother(const Invocation& invocation) {
  bool emptySeen = false;
  for (const std::string& argument : invocation.arguments) {
    if (argument.empty()) {
      emptySeen = true;
    } else if (emptySeen) {
      return true;
    }
  }
  return false;
}

}  // namespace

Host hostUnderTest() {
  std::string host = environmentVariable("VERIFIER_HOST");
  if (host.empty() || host == "posix") return Host::Posix;
  if (host == "windows") return Host::Windows;
  throw std::runtime_error("VERIFIER_HOST is neither posix nor windows: " + host);
}

std::string moduleNameOf(const std::string& programPath) {
  // Both hosts name the last component of the program file's path; under Wine
  // the Linux path is the Windows path on drive Z:, so the two agree.
  return fs::path(programPath).filename().string();
}

std::optional<std::string> cannotRunOnHost(const Invocation& invocation) {
  if (hostUnderTest() == Host::Posix) return std::nullopt;
  if (invocation.unprivileged && runningAsRoot() &&
      environmentVariable("VERIFIER_UNPRIVILEGED_WINEPREFIX").empty()) {
    return "Wine runs only for the owner of its prefix, and as root it ignores the read-only "
           "bit; VERIFIER_UNPRIVILEGED_WINEPREFIX names no prefix for the unprivileged user";
  }
  if (hasEmptyArgumentBeforeAnother(invocation)) {
    return "a Windows command line cannot carry an empty argument (\"\" gives none and the "
           "later arguments move up); the undivided command-line cases show that";
  }
  return std::nullopt;
}

ShownText nonAsciiArgument() {
  // "é" in UTF-8. The POSIX host writes the bytes as they came. On Windows the
  // argument arrives in the ANSI code page and the diagnostic is converted to
  // the OEM one: under Wine with the C.UTF-8 locale (which the Windows stage
  // sets) those are 1252 and 437, where é is 0xE9 and 0x82.
  const std::string utf8 = "\xC3\xA9";
  if (hostUnderTest() == Host::Windows) return {utf8, "\x82"};
  return {utf8, utf8};
}

std::string overlongNameMessage() {
  return hostUnderTest() == Host::Windows ? "I/O error 206" : "Invalid filename";
}

std::string reservedCharacterMessage() {
  return hostUnderTest() == Host::Windows ? "I/O error 123" : "File not found";
}

void enterUnprivilegedEnvironment() {
  if (hostUnderTest() != Host::Windows) return;
  std::string prefix = environmentVariable("VERIFIER_UNPRIVILEGED_WINEPREFIX");
  if (prefix.empty()) return;
  ::setenv("WINEPREFIX", prefix.c_str(), 1);
  ::setenv("HOME", prefix.c_str(), 1);
}

std::optional<std::string> noUndividedCommandLine() {
  if (hostUnderTest() == Host::Windows) return std::nullopt;
  return "the POSIX host receives its arguments already divided";
}

std::string commandLineLauncher() {
  // Built beside verifier.exe, so that the system finds the program there by
  // the first word of the command line, as it does for a contest system.
  std::string beside =
      (fs::path(programUnderTest()).parent_path() / "command_line_launcher.exe").string();
  return environmentVariable("VERIFIER_COMMAND_LINE_LAUNCHER", beside);
}
