// The package formats that `verifier-jury package` writes: one table that
// the command, its usage and help text and the tests read.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "jury/jury_files.h"
#include "jury/package/package_limits.h"
#include "jury/package/package_request.h"
#include "jury/package/staged_folder.h"

namespace package {

struct PackageFormat {
  const char* name;                   // as given to --format
  const char* system;                 // the contest systems that import it, for the help
  std::vector<const char*> programs;  // the shipped programs that it takes
  bool zipped;                        // NAME.zip of the folder goes beside it
  // Writes the package; `notes` learns what the organiser should know of it.
  bool (*write)(const PackageRequest& request, StagedFolder& folder,
                std::vector<std::string>& notes, std::string& reason);
};

const std::vector<PackageFormat>& packageFormats();

// The format named `name`; nullptr when there is none.
const PackageFormat* findFormat(const std::string& name);

// Where one test's input and answer go inside the package, given the test's
// place in the request (0 for the first).
using TestPaths = std::function<std::pair<fs::path, fs::path>(std::size_t, const TestCase&)>;

// How a format holds its tests: the input copied as it is or with LF line
// ends, the answer made from it with `ends`, and the largest answer it takes
// (0: any).
struct TestLayout {
  TestPaths paths;
  bool lfInput;
  LineEnds ends;
  std::uintmax_t largestAnswer = 0;
};

// Writes every test of the request; `sizes` learns the size of each, and
// `written`, when given, where each test lies in the package.
bool writeTests(const PackageRequest& request, StagedFolder& folder, const TestLayout& layout,
                TestSizes& sizes, std::string& reason, std::vector<StagedTest>* written = nullptr);

// Copies a shipped program into the package as a program.
bool copyProgram(const PackageRequest& request, StagedFolder& folder, const std::string& program,
                 const fs::path& to, std::string& reason);

// The settings files that the writers put into their packages, each from the
// request, the problem's title (the authors' name, problemTitle) and the
// limits: CMS's task.yaml, ejudge's problem section, and the problem
// package's problem.yaml, the authors' text with `validation: custom` in
// place of their `validation` and the name and the memory and output limits
// (MiB) where they give none (false with the reason for a text that
// writeProblemYaml refuses).
std::string cmsTaskYaml(const PackageRequest& request, const std::string& title,
                        const Limits& limits);
std::string ejudgeProblemSection(const PackageRequest& request, const std::string& title,
                                 const Limits& limits);
bool problemPackageYaml(const std::string& authors, const std::string& name, const Limits& limits,
                        std::string& written, std::string& reason);

bool writeProblemPackage(const PackageRequest& request, StagedFolder& folder,
                         std::vector<std::string>& notes, std::string& reason);
bool writeCmsPackage(const PackageRequest& request, StagedFolder& folder,
                     std::vector<std::string>& notes, std::string& reason);
bool writeEjudgePackage(const PackageRequest& request, StagedFolder& folder,
                        std::vector<std::string>& notes, std::string& reason);

}  // namespace package
