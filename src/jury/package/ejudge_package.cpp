// The problem folder of ejudge's advanced layout (problems/NAME/):
//   NAME/problem.cfg              the problem section to paste into serve.cfg, with
//                                 the limits
//   NAME/tests/NNN.dat, NNN.ans   the tests under ejudge's numbered names, from 001
//   NAME/verifier-ejudge          the checker, named by check_cmd
#include <cstdio>
#include <string>

#include "jury/package/package_formats.h"
#include "jury/package/problem_yaml.h"

namespace package {

namespace {

// Turns a position counted from 0 into a number counted from 1, with three digits as the least
// width: 0 gives "001", 11 gives "012" and 999 gives "1000".
std::string numbered(std::size_t i) {
  char text[16];
  std::snprintf(text, sizeof text, "%03zu", i + 1);
  return text;
}

}  // namespace

// The name goes between quotes as it is, which relies on runPackageCommand letting only lower-case
// letters and digits through; the title has no such rule and goes through quotedValue.
std::string ejudgeProblemSection(const PackageRequest& request, const std::string& title,
                                 const Limits& limits) {
  // One text serves both the address space and the stack, so a limit of 256 MiB gives "256M"
  // twice.
  const std::string memory = std::to_string(limits.memoryMib) + "M";
  return "[problem]\nshort_name = \"" + request.name + "\"\nlong_name = " + quotedValue(title) +
         "\nuse_stdin = 1\nuse_stdout = 1\ntest_sfx = \".dat\"\nuse_corr = 1\n"
         "corr_sfx = \".ans\"\ncheck_cmd = \"verifier-ejudge\"\nscoring_checker = 0\n"
         "time_limit_millis = " +
         std::to_string(limits.timeMilliseconds) + "\nmax_vm_size = " + memory +
         "\nmax_stack_size = " + memory + "\nmax_file_size = " + std::to_string(limits.outputMib) +
         "M\n";
}

bool writeEjudgePackage(const PackageRequest& request, StagedFolder& folder,
                        std::vector<std::string>&, std::string& reason) {
  // Inputs are copied byte for byte, answers get CR LF ends, and largestAnswer stays 0, so an
  // answer of any size is taken.
  const TestLayout layout{[](std::size_t i, const TestCase&) {
                            const std::string base = "tests/" + numbered(i);
                            return std::pair{fs::path(base + ".dat"), fs::path(base + ".ans")};
                          },
                          false, LineEnds::CrLf};
  std::string title;
  TestSizes sizes;
  // The tests must be written before the limits are worked out, since writeTests fills the sizes
  // that limitsFor starts from.
  if (!problemTitle(request.tests.problemYaml, request.name, title, reason) ||
      !writeTests(request, folder, layout, sizes, reason)) {
    return false;
  }
  const Limits limits = limitsFor(sizes, request.given);
  return folder.writeFile("problem.cfg", ejudgeProblemSection(request, title, limits), Mode::Data,
                          reason) &&
         copyProgram(request, folder, "verifier-ejudge", "verifier-ejudge", reason);
}

}  // namespace package
