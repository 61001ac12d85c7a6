// The problem package format (Kattis, DOMjudge), in the layout that the
// format's package verifier and DOMjudge's import read:
//   NAME/problem.yaml                        the authors' settings, validation: custom
//   NAME/problem_statement/                  the authors' statement, when given
//   NAME/data/sample|secret/T.in, T.ans      LF line ends
//   NAME/input_validators/verifier/          build, run, verifier-jury
//   NAME/output_validators/verifier/         build, run, verifier-kattis
//   NAME/submissions/accepted/solution.cpp   a reference solution
// and NAME.zip of the same files beside the folder.
#include <system_error>

#include "jury/package/package_files.h"
#include "jury/package/package_formats.h"
#include "jury/package/package_texts.h"
#include "jury/package/problem_yaml.h"
#include "jury/package/zip_writer.h"

namespace package {

namespace {

bool writeValidator(const PackageRequest& request, const fs::path& folder,
                    const std::string& program, const texts::ValidatorScripts& scripts,
                    std::string& reason) {
  return writeFile(request.folder / folder / "build", scripts.build, Mode::Executable, reason) &&
         writeFile(request.folder / folder / "run", scripts.run, Mode::Executable, reason) &&
         copyProgram(request, program, folder / program, reason);
}

bool writeStatement(const PackageRequest& request, std::string& reason) {
  const fs::path statement = request.tests / "problem_statement";
  std::error_code error;
  if (!fs::is_directory(statement, error)) return true;
  return copyFolder(statement, request.folder / "problem_statement", reason);
}

}  // namespace

bool writeProblemPackage(const PackageRequest& request, std::string& reason) {
  const TestPaths paths = [](std::size_t, const TestCase& test) {
    const fs::path base = fs::path("data") / test.group / test.name;
    return std::pair{fs::path(base.string() + ".in"), fs::path(base.string() + ".ans")};
  };
  std::string yaml;
  return completeProblemYaml(request.problemYaml, request.name, yaml, reason) &&
         writeTests(request, paths, true, LineEnds::Lf, reason) &&
         writeFile(request.folder / "problem.yaml", yaml, Mode::Data, reason) &&
         writeStatement(request, reason) &&
         writeValidator(request, "input_validators/verifier", "verifier-jury",
                        texts::inputValidator(), reason) &&
         writeValidator(request, "output_validators/verifier", "verifier-kattis",
                        texts::outputValidator(), reason) &&
         writeFile(request.folder / "submissions/accepted/solution.cpp", texts::referenceSolution(),
                   Mode::Data, reason) &&
         writeZip(request.folder, request.folder.parent_path() / (request.name + ".zip"), reason);
}

}  // namespace package
