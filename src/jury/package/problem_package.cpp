// The problem package format (Kattis, DOMjudge), in the layout that the
// format's package verifier and DOMjudge's import read:
//   NAME/problem.yaml                        the authors' settings, validation: custom,
//                                            the memory and output limits
//   NAME/.timelimit                          the time limit in seconds
//   NAME/domjudge-problem.ini                DOMjudge's id and label of the problem: NAME
//   NAME/problem_statement/                  the authors' statement, when given
//   NAME/data/sample|secret/T.in, T.ans      LF line ends
//   NAME/input_validators/verifier/          build, run, verifier-jury
//   NAME/output_validators/verifier/         build, run, verifier-kattis
//   NAME/submissions/accepted/solution.cpp   a reference solution
//   NAME/submissions/wrong_answer/, time_limit_exceeded/
//                                            the wrong solutions that the tests reject
// and NAME.zip of the same files beside the folder (package_command.cpp).
#include "jury/package/package_formats.h"
#include "jury/package/package_texts.h"
#include "jury/package/problem_yaml.h"
#include "jury/package/submission_trials.h"

namespace package {

namespace {

// The format's package verifier refuses a larger answer file.
constexpr std::uintmax_t kLargestAnswer = std::uintmax_t{1000} << 20;
// A zip holds 65535 entries; the files other than tests stay far below this.
constexpr std::size_t kZipEntries = 65535;
constexpr std::size_t kFilesBesideTests = 64;

bool writeValidator(const PackageRequest& request, StagedFolder& folder, const fs::path& path,
                    const std::string& program, const texts::ValidatorScripts& scripts,
                    std::string& reason) {
  return folder.writeFile(path / "build", scripts.build, Mode::Executable, reason) &&
         folder.writeFile(path / "run", scripts.run, Mode::Executable, reason) &&
         copyProgram(request, folder, program, path / program, reason);
}

bool writeStatement(const PackageRequest& request, StagedFolder& folder, std::string& reason) {
  for (const StatementFile& file : request.tests.statement) {
    if (!folder.copyFile(file.source, "problem_statement" / file.name, Mode::Data, reason)) {
      return false;
    }
  }
  return true;
}

// DOMjudge takes the problem's id and label from this file, not from the
// zip's file name.
std::string domjudgeIni(const std::string& name) {
  return "externalid = " + name + "\nshort-name = " + name + "\n";
}

// What the package sets in problem.yaml: its validation always; the name and
// the memory and output limits (MiB) where the authors give none.
std::vector<YamlSetting> yamlSettings(const std::string& name, const Limits& limits) {
  using Authors = YamlSetting::Authors;
  using Form = YamlSetting::Form;
  return {{{"name"}, name, Authors::Kept, Form::Text},
          {{"validation"}, "custom", Authors::Replaced, Form::Plain},
          {{"limits", "memory"}, std::to_string(limits.memoryMib), Authors::Kept, Form::Plain},
          {{"limits", "output"}, std::to_string(limits.outputMib), Authors::Kept, Form::Plain}};
}

}  // namespace

bool problemPackageYaml(const std::string& authors, const std::string& name, const Limits& limits,
                        std::string& written, std::string& reason) {
  return writeProblemYaml(authors, yamlSettings(name, limits), written, reason);
}

bool writeProblemPackage(const PackageRequest& request, StagedFolder& folder,
                         std::vector<std::string>& notes, std::string& reason) {
  const std::size_t entries = 2 * request.tests.cases.size() + request.tests.statement.size();
  if (entries + kFilesBesideTests > kZipEntries) {
    reason = "the package would hold " + std::to_string(entries) +
             " test and statement files, more than its zip can (" +
             std::to_string(kZipEntries - kFilesBesideTests) + " beside the package's own)";
    return false;
  }
  const TestLayout layout{
      [](std::size_t, const TestCase& test) {
        const fs::path base = fs::path("data") / test.group / test.name;
        return std::pair{fs::path(base.string() + ".in"), fs::path(base.string() + ".ans")};
      },
      true, LineEnds::Lf, kLargestAnswer};
  // The authors' problem.yaml is held to the parser before any test is written.
  std::string yaml;
  TestSizes sizes;
  std::vector<StagedTest> written;
  if (!problemPackageYaml(request.tests.problemYaml, request.name, {}, yaml, reason) ||
      !writeTests(request, folder, layout, sizes, reason, &written)) {
    return false;
  }
  const Limits limits = limitsFor(sizes, request.given);
  if (!problemPackageYaml(request.tests.problemYaml, request.name, limits, yaml, reason)) {
    return false;
  }
  return folder.writeFile("problem.yaml", yaml, Mode::Data, reason) &&
         folder.writeFile(".timelimit", secondsText(limits.timeMilliseconds) + "\n", Mode::Data,
                          reason) &&
         folder.writeFile("domjudge-problem.ini", domjudgeIni(request.name), Mode::Data, reason) &&
         writeStatement(request, folder, reason) &&
         writeValidator(request, folder, "input_validators/verifier", "verifier-jury",
                        texts::inputValidator(), reason) &&
         writeValidator(request, folder, "output_validators/verifier", "verifier-kattis",
                        texts::outputValidator(), reason) &&
         folder.writeFile("submissions/accepted/solution.cpp", texts::referenceSolution(),
                          Mode::Data, reason) &&
         writeSubmissions(folder, written, limits.timeMilliseconds, limits.memoryMib, notes,
                          reason);
}

}  // namespace package
