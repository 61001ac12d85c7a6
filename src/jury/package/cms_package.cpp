// The task folder that CMS's YAML task loader imports:
//   NAME/task.yaml                     name, title, n_input, public samples, standard I/O
//   NAME/input/inputI.txt              the task inputs, the samples first
//   NAME/output/outputI.txt            the full correct outputs (CR LF)
//   NAME/check/checker                 verifier-cms, the checker the loader looks for
//   NAME/statement/statement.pdf       when the statement folder holds one PDF
#include <string>

#include "jury/package/package_files.h"
#include "jury/package/package_formats.h"
#include "jury/package/problem_yaml.h"

namespace package {

namespace {

// The positions of the samples, which contestants see: "0,1" for two.
std::string publicTestcases(const PackageRequest& request) {
  std::string list;
  for (std::size_t i = 0; i < request.cases.size(); ++i) {
    if (request.cases[i].group != "sample") continue;
    if (!list.empty()) list += ',';
    list += std::to_string(i);
  }
  return list;
}

std::string taskYaml(const PackageRequest& request, const std::string& title) {
  return "name: " + request.name + "\ntitle: " + quotedValue(title) +
         "\nn_input: " + std::to_string(request.cases.size()) + "\npublic_testcases: \"" +
         publicTestcases(request) +
         "\"\ninfile: \"\"\noutfile: \"\"\ntime_limit: 1.0\nmemory_limit: 256\n"
         "score_mode: max\nprimary_language: en\n";
}

bool writeStatement(const PackageRequest& request, std::string& reason) {
  const auto pdfs = filesEndingWith(request.tests / "problem_statement", ".pdf");
  if (pdfs.size() != 1) return true;
  return copyFile(pdfs.front(), request.folder / "statement/statement.pdf", Mode::Data, reason);
}

}  // namespace

bool writeCmsPackage(const PackageRequest& request, std::string& reason) {
  const TestPaths paths = [](std::size_t i, const TestCase&) {
    const std::string n = std::to_string(i);
    return std::pair{fs::path("input/input" + n + ".txt"), fs::path("output/output" + n + ".txt")};
  };
  std::string title;
  return problemTitle(request.problemYaml, request.name, title, reason) &&
         writeTests(request, paths, false, LineEnds::CrLf, reason) &&
         writeFile(request.folder / "task.yaml", taskYaml(request, title), Mode::Data, reason) &&
         copyProgram(request, "verifier-cms", "check/checker", reason) &&
         writeStatement(request, reason);
}

}  // namespace package
