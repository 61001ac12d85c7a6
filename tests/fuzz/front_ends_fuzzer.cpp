// Arbitrary bytes as the contestant's output, judged by the front ends' whole
// judgement (the jury's files read from disk, the examination under the front
// ends' rules, a shorter valid trip taken for the jury's fault, the outcome
// with and without a presentation error, the UTF-8 message), against the
// independent statement of the examination and the tests' own model of the
// messages and of each convention's outcomes.
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "frontends/front_end.h"
#include "fuzz_support.h"
#include "reference_examination.h"
#include "scenarios.h"
#include "support/front_end_model.h"

namespace {

// Where the scenarios' jury files and the output lie: a directory of the
// fuzzer's own, made once.
struct Files {
  std::string directory;
  std::string output;
  std::vector<JudgedFiles> judged;  // one a scenario
};

void writeFile(const std::string& path, std::string_view bytes) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) fuzz::fail("cannot create " + path);
  bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  if (std::fclose(file) != 0 || !written) fuzz::fail("cannot write " + path);
}

const Files& files();

// Takes the directory away when the fuzzer ends normally, so that runs leave
// nothing behind them; after a finding it stays, beside the finding's input.
void removeFiles() {
  const Files& f = files();
  for (const JudgedFiles& judged : f.judged) {
    std::remove(judged.taskInput.c_str());
    std::remove(judged.juryAnswer.c_str());
  }
  std::remove(f.output.c_str());
  ::rmdir(f.directory.c_str());
}

const Files& files() {
  static const Files made = [] {
    const char* temporary = std::getenv("TMPDIR");
    std::string pattern =
        std::string(temporary != nullptr && *temporary != '\0' ? temporary : "/tmp") +
        "/front-ends-fuzzer-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) fuzz::fail("cannot make a directory");
    Files f{pattern, pattern + "/output.txt", {}};
    for (std::size_t i = 0; i < scenarios().size(); ++i) {
      const Scenario& s = scenarios()[i];
      std::string stem = f.directory + "/" + std::to_string(i);
      writeFile(stem + ".in", s.taskInputText());
      writeFile(stem + ".ans", std::to_string(s.juryTransfers) + "\r\n");
      f.judged.push_back({stem + ".in", stem + ".ans", f.output});
    }
    return f;
  }();
  // Registered after `made` is complete, so that it runs before its destructor.
  static const bool removedAtExit = std::atexit(removeFiles) == 0;
  (void)removedAtExit;
  return made;
}

// The outcome that the tests' table gives: testlib's exit status stands for
// the conventions with a presentation error, the problem package format's
// for those without.
Outcome expectedOutcome(const FrontEndVerdict& expected, bool hasPresentationError) {
  if (expected.checkFailed()) return Outcome::CheckFailed;
  std::string name = expected.verdict.substr(0, expected.verdict.find(' '));
  const ConventionOutcomes& outcomes = verdictTextNamed(name).outcomes;
  if (hasPresentationError) {
    if (outcomes.testlib == 0) return Outcome::Accepted;
    return outcomes.testlib == 2 ? Outcome::PresentationError : Outcome::WrongAnswer;
  }
  return outcomes.kattis == 42 ? Outcome::Accepted : Outcome::WrongAnswer;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view output(reinterpret_cast<const char*>(data), size);
  const Files& f = files();
  writeFile(f.output, output);
  const ExaminationRules frontEndRules = {.lineFeedEndsTrip = true, .examineOtherCount = true};
  for (std::size_t i = 0; i < scenarios().size(); ++i) {
    const Scenario& s = scenarios()[i];
    const FrontEndVerdict expected = front_end_model::frontEndVerdict(
        reference::examine(output, s.task(), s.juryTransfers, frontEndRules), s.juryTransfers,
        f.judged[i].juryAnswer);
    for (bool hasPresentationError : {true, false}) {
      Result result = judge(f.judged[i], hasPresentationError);
      std::string where = std::string(s.name) + (hasPresentationError ? ", with" : ", without") +
                          " a presentation error";
      fuzz::require(
          result.message == expected.message(),
          where + ": message \"" + result.message + "\", expected \"" + expected.message() + "\"");
      fuzz::require(result.outcome == expectedOutcome(expected, hasPresentationError),
                    where + ": outcome " + std::to_string(static_cast<int>(result.outcome)) +
                        " for " + expected.verdict);
    }
  }
  return 0;
}
