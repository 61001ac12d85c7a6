/*
 * Holds the table of formats and the steps that their writers share. The command looks a name up
 * in the table, checks for the programs of that entry and calls its writer, which comes back here
 * to place tests and programs under the request's folder.
 */
#include "jury/package/package_formats.h"

#include "jury/package/package_files.h"

namespace package {

const std::vector<PackageFormat>& packageFormats() {
  // Built once and kept until the program ends, so the pointers from `findFormat` stay valid.
  static const std::vector<PackageFormat> formats{
      {"problem-package", {"verifier-kattis", "verifier-jury"}, writeProblemPackage},
      {"cms", {"verifier-cms"}, writeCmsPackage},
      {"ejudge", {"verifier-ejudge"}, writeEjudgePackage},
  };
  return formats;
}

const PackageFormat* findFormat(const std::string& name) {
  for (const PackageFormat& format : packageFormats()) {
    if (name == format.name) return &format;
  }
  return nullptr;
}

bool writeTests(const PackageRequest& request, const TestPaths& paths, bool lfInput, LineEnds ends,
                std::string& reason) {
  for (std::size_t i = 0; i < request.cases.size(); ++i) {
    const auto [input, answer] = paths(i, request.cases[i]);
    const fs::path inputFile = request.folder / input;
    const bool copied = lfInput ? copyWithLfEnds(request.cases[i].input, inputFile, reason)
                                : copyFile(request.cases[i].input, inputFile, Mode::Data, reason);
    if (!copied) return false;
    const fs::path answerFile = request.folder / answer;
    // The answer may lie in another folder than the input, as output/ beside input/, which the
    // copy above did not create.
    if (!makeFolderOf(answerFile, reason)) return false;
    // The answer is made from the packaged copy, so it belongs to the very bytes that ship, after
    // any line-end change.
    if (!writeAnswerFile(inputFile.string(), answerFile.string(), ends, reason)) {
      reason = answerFile.generic_string() + ": " + reason;
      return false;
    }
  }
  return true;
}

bool copyProgram(const PackageRequest& request, const std::string& program, const fs::path& to,
                 std::string& reason) {
  return copyFile(request.programs / program, request.folder / to, Mode::Executable, reason);
}

}  // namespace package
