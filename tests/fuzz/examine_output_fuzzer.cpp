// Arbitrary bytes as the contestant's output, against a few tasks and jury
// counts, through the reader the program uses, under the verifier's rules and
// under those of the front ends, on every form of the scans (the plain one,
// the vector blocks, the short routes in registers). Every run ends in one of the eight verdicts,
// with the same details, for every way of splitting the bytes into reads, the
// same as an independent statement of the examination, and a read refused
// part-way gives that verdict or the refusal, never anything else.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_support.h"
#include "reading/scan_forms.h"
#include "reference_examination.h"
#include "support/task_builder.h"
#include "support/verdict_comparison.h"
#include "verification/examine_output.h"

namespace {

struct Scenario {
  const char* name;
  TaskInput task;
  std::int32_t juryTransfers;
};

const std::vector<Scenario>& scenarios() {
  static const std::vector<Scenario> all = {
      // The task of most end-to-end fixtures, and that of the example.
      {"fixtures", makeTask(2, {"12", "10"}, {"21", "14"}), 1},
      {"example", makeTask(2, {"12", "34 "}, {"31", "56"}), 3},
      {"one digit", makeTask(1, {"1", "5"}, {"2", "9"}), 1},
      {"no transfer", makeTask(2, {"21"}, {"21", "12"}), 0},
      {"three digits", makeTask(3, {"112"}, {"221", "121"}), 2},
      // The longest routes of one register of the short-route scan.
      {"sixteen digits", makeTask(16, {"1234567890123456"}, {"1234567890123465"}), 3},
      {"large digit count", makeTask(40, {std::string(40, '1')}, {std::string(39, '1') + "2"}), 1},
      {"largest digit count", makeTask(2147483646, {"1"}, {"1"}), 0},
      {"beyond the route table", makeTask(1, {"1"}, {"2"}), 9001},
      {"longest trip line", makeTask(1, {"1"}, {"1"}), 1073741823},
      {"negative jury count", makeTask(2, {"12"}, {"21"}), -1},
  };
  return all;
}

void checkVerdictShape(const Verdict& v, const Scenario& s) {
  switch (v.kind) {
    case VerdictKind::WrongTransfer:
      fuzz::require(v.transferNumber() >= 1 && v.transferNumber() <= s.juryTransfers,
                    "transfer number out of range");
      return;
    case VerdictKind::Accepted:
    case VerdictKind::WrongTransferCount:
    case VerdictKind::WrongFormat:
    case VerdictKind::LeadingZero:
    case VerdictKind::FirstRouteNotAtHome:
    case VerdictKind::LastRouteNotAtSchool:
      fuzz::require(v.transferNumber() == 0, "a verdict without a transfer with a number");
      return;
    case VerdictKind::ReadError:
      break;
  }
  fuzz::fail("not one of the examination's verdicts");
}

void examineUnderEverySplit(std::string_view output, const Scenario& s,
                            const ExaminationRules& rules) {
  auto step = [&s, &rules](TextFile& file) {
    return examineOutput(file, s.task, s.juryTransfers, rules);
  };
  const Verdict expected = reference::examine(output, s.task, s.juryTransfers, rules);
  for (std::size_t blockSize : fuzz::blockSizes(output)) {
    fuzz::StepResult<Verdict> outcome = fuzz::runOverMemory<Verdict>(output, blockSize, step);
    std::string where = std::string(s.name) + ", " + scanFormName(scanForm) + ", blocks of " +
                        std::to_string(blockSize);
    fuzz::require(outcome.value.has_value(), where + ": failure " + std::to_string(outcome.code));
    checkVerdictShape(*outcome.value, s);
    fuzz::require(sameVerdict(*outcome.value, expected),
                  where + ": verdict " + describeVerdict(*outcome.value) + ", expected " +
                      describeVerdict(expected));
  }
  std::size_t offset = fuzz::failureOffsetFor(output);
  for (std::size_t blockSize : {std::size_t{1}, kFileBlockSize}) {
    fuzz::StepResult<Verdict> refused =
        fuzz::runOverMemory<Verdict>(output, blockSize, step, offset);
    std::string where = std::string(s.name) + ", refused from " + std::to_string(offset);
    if (refused.value) {
      fuzz::require(sameVerdict(*refused.value, expected), where + ": another verdict");
    } else {
      fuzz::require(refused.code == fuzz::kInjectedReadFailure,
                    where + ": failure " + std::to_string(refused.code));
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view output(reinterpret_cast<const char*>(data), size);
  // The verifier's rules, and those that the front ends ask for.
  const ExaminationRules ruleSets[] = {{}, {.lineFeedEndsTrip = true, .examineOtherCount = true}};
  for (const Scenario& s : scenarios()) {
    for (const ExaminationRules& rules : ruleSets) {
      for (ScanForm form : scanForms()) {
        UsingScanForm using_(form);
        examineUnderEverySplit(output, s, rules);
      }
    }
  }
  return 0;
}
