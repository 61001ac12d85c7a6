// Arbitrary bytes as the contestant's output, against a few tasks and jury
// counts, through the reader the program uses, under the verifier's rules and
// under those of the front ends, on every form of the scans (the plain one,
// the vector blocks, the short routes in registers). Every run ends in one of the eight verdicts,
// with the same details, for every way of splitting the bytes into reads, the
// same as an independent statement of the examination, and a read refused
// part-way gives that verdict or the refusal, never anything else. The same
// bytes go through the jury's digit counts on every form.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_support.h"
#include "reference_examination.h"
#include "scan/digit_counts.h"
#include "scan/scan_forms.h"
#include "scenarios.h"
#include "support/verdict_comparison.h"
#include "verification/examine_output.h"

namespace {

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

void examineUnderEverySplit(std::string_view output, const Scenario& s, const TaskInput& task,
                            const ExaminationRules& rules) {
  auto step = [&](TextFile& file) { return examineOutput(file, task, s.juryTransfers, rules); };
  const Verdict expected = reference::examine(output, task, s.juryTransfers, rules);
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

// The jury's digit counts of the bytes, to the first route end and to their
// end, and the sums of the differences with the bytes reversed: every form
// the same as the plain one.
void countDigitsOnEveryForm(std::string_view bytes) {
  const char* from = bytes.data();
  const char* to = from + bytes.size();
  std::string reversed(bytes.rbegin(), bytes.rend());
  for (bool toRouteEnd : {false, true}) {
    std::int64_t expected[10] = {};
    const char* expectedStop = plain::countDigits(from, to, toRouteEnd, expected);
    for (ScanForm form : scanForms()) {
      std::int64_t counts[10] = {};
      const char* stop = scanKernels(form).countDigits(from, to, toRouteEnd, counts);
      fuzz::require(stop == expectedStop, std::string(scanFormName(form)) + ": another route end");
      for (std::size_t v = 0; v < 10; ++v) {
        fuzz::require(counts[v] == expected[v],
                      std::string(scanFormName(form)) + ": another count");
      }
    }
  }
  std::uint64_t sum = plain::differenceSum(from, reversed.data(), bytes.size());
  for (ScanForm form : scanForms()) {
    fuzz::require(scanKernels(form).differenceSum(from, reversed.data(), bytes.size()) == sum,
                  std::string(scanFormName(form)) + ": another sum of differences");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view output(reinterpret_cast<const char*>(data), size);
  countDigitsOnEveryForm(output);
  // The verifier's rules, and those that the front ends ask for.
  const ExaminationRules ruleSets[] = {{}, {.lineFeedEndsTrip = true, .examineOtherCount = true}};
  for (const Scenario& s : scenarios()) {
    const TaskInput task = s.task();
    for (const ExaminationRules& rules : ruleSets) {
      for (ScanForm form : scanForms()) {
        UsingScanForm using_(form);
        examineUnderEverySplit(output, s, task, rules);
      }
    }
  }
  return 0;
}
