// Runs the built verifier as a contest system does: a fresh directory as the
// current directory, the arguments, optional standard input; then collects
// every byte it left behind.
#pragma once

#include <sys/types.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

struct FileToCreate {
  std::string name;  // relative to the run's directory
  std::string bytes = {};
  bool readOnly = false;
  bool directory = false;   // create a directory of that name instead
  bool fifo = false;        // create a FIFO of that name instead
  std::string linkTo = {};  // create a symbolic link to this path instead, when not empty
  int mode = -1;            // permissions to give it afterwards, when not -1
};

struct ResourceLimit {
  int resource;  // RLIMIT_*
  unsigned long long value;
};

struct Invocation {
  std::vector<std::string> arguments;  // after the program's name
  std::vector<FileToCreate> files;
  // Bytes for the standard input; without them it is /dev/null.
  std::optional<std::string> standardInput;
  bool standardInputIsPipe = false;  // a pipe instead of a regular file
  bool closeStandardInput = false;   // start with descriptor 0 closed
  bool closeStandardError = false;   // start with descriptor 2 closed
  // Run as an unprivileged user (when the tests run as root).
  bool unprivileged = false;
  std::vector<ResourceLimit> limits;
  // An existing directory to run in instead of a fresh one (kept afterwards).
  std::string directory;
  // The program to run; empty for the program under test.
  std::string program = {};
  // Files (relative to the run's directory) to read back after the run.
  std::vector<std::string> collect = {};
  // Permissions of the run's directory once its files exist, when not -1.
  int directoryMode = -1;
  // The standard input is a socket that delivers `standardInput` and then
  // refuses the next read (its other end was reset).
  bool standardInputResetAfterBytes = false;
  // Only where the host takes one undivided command line (Windows): the whole
  // command line, program word included, handed over as it is; `arguments`
  // is then unused.
  std::optional<std::string> commandLine;
  // Called with the program's process id once it has been started and before
  // the standard input pipe (standardInputIsPipe) is fed and closed: a program
  // that reads it is still waiting then.
  std::function<void(pid_t)> whileStandardInputOpen = {};
};

// What a run left behind.
struct RunResult {
  int exitStatus = -1;  // -1 when the process did not exit normally
  int signal = 0;
  std::optional<std::string> report;  // absent when there is no file "report"
  bool reportWasDirectory = false;
  bool reportWasFifo = false;  // then it is not read: nobody writes it
  std::string standardError;   // with the diagnostic's location masked
  std::string standardOutput;
  std::string directory;  // where it ran (removed unless Invocation::directory was set)
  // The files asked for by Invocation::collect; absent when there is none.
  std::map<std::string, std::optional<std::string>> collected = {};
};

RunResult run(const Invocation& invocation);

// The path of another program of the build, in the same directory as the
// program under test and with the same extension ("verifier-cms" beside
// "verifier.exe" is "verifier-cms.exe").
std::string programBeside(const std::string& name);
// The path of the program under test (VERIFIER_UNDER_TEST, or the one built).
std::string programUnderTest();

// The file name of the program under test, as its diagnostics name it.
std::string moduleName();

// The diagnostic that a failure prints, location masked, with the extra CR LF.
std::string diagnostic(const std::string& kind, const std::string& message);

// The bytes of a verdict line with its CR LF, from its kind's name ("Accepted",
// "WrongTransfer", ...) and number (the points for a kind whose line carries
// them, else the transfer number), as the tests' table of verdict texts gives
// them.
std::string verdictLine(const std::string& kind, long long number = 0);

// The same for a fixture's verdict ("Accepted", "WrongTransfer 2", ...) on a
// test of these points.
std::string fixtureVerdictLine(const std::string& fixture, long long points);

bool runningAsRoot();
