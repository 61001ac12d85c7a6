// Everything the end-to-end tests expect that depends on the host the program
// under test was built for. VERIFIER_HOST chooses: "posix" (the default) or
// "windows" (verifier.exe, run from Linux under Wine through VERIFIER_LAUNCHER).
#pragma once

#include <optional>
#include <string>

#include "harness.h"

enum class Host { Posix, Windows };

Host hostUnderTest();

// The file name that the program's diagnostics name, from the path it was
// started from.
std::string moduleNameOf(const std::string& programPath);

// Why an invocation cannot show on this host what it shows on the other one;
// nothing when it runs as it is. A test that gets a reason skips with it.
std::optional<std::string> cannotRunOnHost(const Invocation& invocation);

// A non-ASCII argument as the tests pass it (UTF-8, the text of the Linux
// side) and as a diagnostic shows it on the host.
struct ShownText {
  std::string passed;
  std::string shown;
};
ShownText nonAsciiArgument();

// The failure texts for names that the host refuses before it looks for the
// file. A component of hundreds of characters: the POSIX host brings
// ENAMETOOLONG onto code 3, "Invalid filename"; Windows passes its
// GetLastError number on as it comes, 206. A name with "<" in it: any other
// character to the POSIX host ("File not found" when there is no such file);
// Windows refuses it with 123.
std::string overlongNameMessage();
std::string reservedCharacterMessage();

// Called in the child process of an unprivileged run, after it has become
// the other user and before the program starts: Wine needs a prefix of that
// user's own (VERIFIER_UNPRIVILEGED_WINEPREFIX).
void enterUnprivilegedEnvironment();

// Why undivided command lines (Invocation::commandLine) cannot be tried on
// this host; nothing when they can.
std::optional<std::string> noUndividedCommandLine();

// The helper program that starts the program under test with an undivided
// command line: the Windows CreateProcess call, as a contest system makes it.
std::string commandLineLauncher();
