// The task folder that CMS's YAML task loader imports:
//   NAME/task.yaml                     name, title, n_input, public samples, standard I/O,
//                                      limits, no tokens
//   NAME/input/inputI.txt              the task inputs, the samples first
//   NAME/output/outputI.txt            the full correct outputs (CR LF)
//   NAME/check/checker                 verifier-cms, the checker the loader looks for
//   NAME/statement/statement.pdf       when the statement folder holds one PDF
#include <string>

#include "jury/package/package_formats.h"
#include "jury/package/problem_yaml.h"

namespace package {

namespace {

// The positions of the samples, which contestants see: "0,1" for two.
std::string publicTestcases(const PackageRequest& request) {
  std::string list;
  for (std::size_t i = 0; i < request.tests.cases.size(); ++i) {
    if (request.tests.cases[i].group != "sample") continue;
    if (!list.empty()) list += ',';
    list += std::to_string(i);
  }
  return list;
}

}  // namespace

std::string cmsTaskYaml(const PackageRequest& request, const std::string& title,
                        const Limits& limits) {
  return "name: " + request.name + "\ntitle: " + quotedValue(title) +
         "\nn_input: " + std::to_string(request.tests.cases.size()) + "\npublic_testcases: \"" +
         publicTestcases(request) +
         "\"\ninfile: \"\"\noutfile: \"\"\ntime_limit: " + secondsText(limits.timeMilliseconds) +
         "\nmemory_limit: " + std::to_string(limits.memoryMib) +
         "\ntoken_mode: disabled\nscore_mode: max\nprimary_language: en\n";
}

namespace {

// The statement's one PDF at the top of problem_statement/, when it has one.
bool writeStatement(const PackageRequest& request, StagedFolder& folder, std::string& reason) {
  const StatementFile* pdf = nullptr;
  for (const StatementFile& file : request.tests.statement) {
    if (file.name.has_parent_path() || file.name.extension() != ".pdf") continue;
    if (pdf != nullptr) return true;
    pdf = &file;
  }
  if (pdf == nullptr) return true;
  return folder.copyFile(pdf->source, "statement/statement.pdf", Mode::Data, reason);
}

}  // namespace

bool writeCmsPackage(const PackageRequest& request, StagedFolder& folder, std::vector<std::string>&,
                     std::string& reason) {
  const TestLayout layout{[](std::size_t i, const TestCase&) {
                            const std::string n = std::to_string(i);
                            return std::pair{fs::path("input/input" + n + ".txt"),
                                             fs::path("output/output" + n + ".txt")};
                          },
                          false, LineEnds::CrLf};
  std::string title;
  TestSizes sizes;
  if (!problemTitle(request.tests.problemYaml, request.name, title, reason) ||
      !writeTests(request, folder, layout, sizes, reason)) {
    return false;
  }
  const Limits limits = limitsFor(sizes, request.given);
  return folder.writeFile("task.yaml", cmsTaskYaml(request, title, limits), Mode::Data, reason) &&
         copyProgram(request, folder, "verifier-cms", "check/checker", reason) &&
         writeStatement(request, folder, reason);
}

}  // namespace package
