// The package formats that `verifier-jury package` writes: one table that
// the command, its usage text and the tests read.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "jury/jury_files.h"
#include "jury/package/package_request.h"

namespace package {

struct PackageFormat {
  const char* name;                   // as given to --format
  std::vector<const char*> programs;  // the shipped programs that it takes
  bool (*write)(const PackageRequest& request, std::string& reason);
};

const std::vector<PackageFormat>& packageFormats();

// The format named `name`; nullptr when there is none.
const PackageFormat* findFormat(const std::string& name);

// Where one test's input and answer go inside the package, given the test's
// place in the request (0 for the first).
using TestPaths = std::function<std::pair<fs::path, fs::path>(std::size_t, const TestCase&)>;

// Writes every test of the request at its paths: the input copied (with LF
// line ends when `lfInput`), the answer made from it with `ends`.
bool writeTests(const PackageRequest& request, const TestPaths& paths, bool lfInput, LineEnds ends,
                std::string& reason);

// Copies a shipped program into the package with mode 755.
bool copyProgram(const PackageRequest& request, const std::string& program, const fs::path& to,
                 std::string& reason);

bool writeProblemPackage(const PackageRequest& request, std::string& reason);
bool writeCmsPackage(const PackageRequest& request, std::string& reason);
bool writeEjudgePackage(const PackageRequest& request, std::string& reason);

}  // namespace package
