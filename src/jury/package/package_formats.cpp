/*
 * Holds the table of formats and the steps that their writers share. The command looks up a row by
 * its name and calls the writer in it; the writer describes its folder as a TestLayout, and
 * writeTests stages the tests and hands back the sizes from which limits are worked out.
 */
#include "jury/package/package_formats.h"

namespace package {

const std::vector<PackageFormat>& packageFormats() {
  // Built on the first call and kept until the program ends, so the pointers that findFormat gives
  // out stay valid.
  static const std::vector<PackageFormat> formats{
      {"problem-package",
       "Kattis, DOMjudge",
       {"verifier-kattis", "verifier-jury"},
       true,
       writeProblemPackage},
      {"cms", "CMS", {"verifier-cms"}, false, writeCmsPackage},
      {"ejudge", "ejudge", {"verifier-ejudge"}, false, writeEjudgePackage},
  };
  return formats;
}

const PackageFormat* findFormat(const std::string& name) {
  for (const PackageFormat& format : packageFormats()) {
    if (name == format.name) return &format;
  }
  return nullptr;
}

bool writeTests(const PackageRequest& request, StagedFolder& folder, const TestLayout& layout,
                TestSizes& sizes, std::string& reason, std::vector<StagedTest>* written) {
  const std::vector<TestCase>& cases = request.tests.cases;
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const auto [input, answer] = layout.paths(i, cases[i]);
    const bool copied = layout.lfInput ? folder.copyWithLfEnds(cases[i].input, input, reason)
                                       : folder.copyFile(cases[i].input, input, Mode::Data, reason);
    // writeAnswerFile writes to a plain path, not through StagedFolder, so the place is prepared
    // before it and the finished file added after it.
    if (!copied || !folder.prepare(answer, reason)) return false;
    const fs::path answerFile = folder.pathOf(answer);
    // The answer is made from the copy in the package, so with lfInput it comes from the text with
    // LF ends.
    if (!writeAnswerFile(folder.pathOf(input).string(), answerFile.string(), layout.ends, reason)) {
      reason = cases[i].input.generic_string() + ": " + reason;
      return false;
    }
    if (!folder.add(answer, Mode::Data, reason)) return false;
    const std::uintmax_t answerBytes = folder.sizeOf(answer);
    // An answer of exactly the largest size is still taken.
    if (layout.largestAnswer != 0 && answerBytes > layout.largestAnswer) {
      reason = cases[i].input.generic_string() + ": its answer of " + std::to_string(answerBytes) +
               " bytes is larger than the format takes (" + std::to_string(layout.largestAnswer) +
               " bytes)";
      return false;
    }
    // Reached only by a test that passed every step, so neither `sizes` nor `written` learns of a
    // failed one.
    sizes.add(folder.sizeOf(input), answerBytes);
    if (written != nullptr) written->push_back({input, answer});
  }
  return true;
}

bool copyProgram(const PackageRequest& request, StagedFolder& folder, const std::string& program,
                 const fs::path& to, std::string& reason) {
  return folder.copyFile(request.programs / program, to, Mode::Executable, reason);
}

}  // namespace package
