// The problem folder of ejudge's advanced layout (problems/NAME/):
//   NAME/problem.cfg              the problem section to paste into serve.cfg
//   NAME/tests/NNN.dat, NNN.ans   the tests under ejudge's numbered names, from 001
//   NAME/verifier-ejudge          the checker, named by check_cmd
#include <cstdio>
#include <string>

#include "jury/package/package_files.h"
#include "jury/package/package_formats.h"
#include "jury/package/problem_yaml.h"

namespace package {

namespace {

std::string numbered(std::size_t i) {
  char text[16];
  std::snprintf(text, sizeof text, "%03zu", i + 1);
  return text;
}

std::string problemSection(const PackageRequest& request, const std::string& title) {
  return "[problem]\nshort_name = \"" + request.name + "\"\nlong_name = " + quotedValue(title) +
         "\nuse_stdin = 1\nuse_stdout = 1\ntest_sfx = \".dat\"\nuse_corr = 1\n"
         "corr_sfx = \".ans\"\ncheck_cmd = \"verifier-ejudge\"\nscoring_checker = 0\n";
}

}  // namespace

bool writeEjudgePackage(const PackageRequest& request, std::string& reason) {
  const TestPaths paths = [](std::size_t i, const TestCase&) {
    const std::string base = "tests/" + numbered(i);
    return std::pair{fs::path(base + ".dat"), fs::path(base + ".ans")};
  };
  std::string title;
  return problemTitle(request.problemYaml, request.name, title, reason) &&
         writeTests(request, paths, false, LineEnds::CrLf, reason) &&
         writeFile(request.folder / "problem.cfg", problemSection(request, title), Mode::Data,
                   reason) &&
         copyProgram(request, "verifier-ejudge", "verifier-ejudge", reason);
}

}  // namespace package
