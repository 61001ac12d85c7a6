#include "scan/scan_form.h"

#include <iterator>

#include "platform/platform.h"
#include "scan/digit_blocks.h"
#include "scan/digit_counts.h"
#include "scan/kernel_sets.h"
#include "scan/line_stop.h"

ScanForm scanForm = ScanForm::Chosen;

namespace {

constexpr ScanKernels kPlain = {plain::findLineStop,         plain::findLineEnd,
                                plain::passCarriageReturns,  plain::dropCarriageReturns,
                                plain::copyDigits,           plain::compareDigits,
                                plain::copyAndCompareDigits, nullptr,
                                plain::countDigits,          plain::differenceSum};

bool always() {
  return true;
}

#ifdef VERIFIER_VECTOR_SCAN
constexpr const ScanKernels* kSse2 = &kSse2Kernels;
constexpr const ScanKernels* kSse2Blocks = &kSse2BlockKernels;
constexpr const ScanKernels* kAvx2 = &kAvx2Kernels;
constexpr const ScanKernels* kAvx2Blocks = &kAvx2BlockKernels;
#else
constexpr const ScanKernels* kSse2 = nullptr;
constexpr const ScanKernels* kSse2Blocks = nullptr;
constexpr const ScanKernels* kAvx2 = nullptr;
constexpr const ScanKernels* kAvx2Blocks = nullptr;
#endif

}  // namespace

constexpr ScanFormRow kScanForms[5] = {
    {ScanForm::Plain, "plain", &kPlain, always},
    {ScanForm::Sse2, "SSE2", kSse2, always},
    {ScanForm::Sse2Blocks, "SSE2 blocks", kSse2Blocks, always},
    {ScanForm::Avx2, "AVX2", kAvx2, platform::hostRunsAvx2},
    {ScanForm::Avx2Blocks, "AVX2 blocks", kAvx2Blocks, platform::hostRunsAvx2},
};

ScanForm chosenScanForm() {
  // Asked once a run: the host's answer does not change.
  static const ScanForm chosen = !kVectorScanAvailable      ? ScanForm::Plain
                                 : platform::hostRunsAvx2() ? ScanForm::Avx2
                                                            : ScanForm::Sse2;
  return chosen;
}

// The rows stand in the order of the forms.
static_assert([] {
  for (std::size_t f = 0; f < std::size(kScanForms); ++f) {
    if (static_cast<std::size_t>(kScanForms[f].form) != f) return false;
  }
  return true;
}());

const ScanKernels& scanKernels(ScanForm form) {
  if (form == ScanForm::Chosen) form = chosenScanForm();
  const ScanFormRow& row = kScanForms[static_cast<std::size_t>(form)];
  return row.kernels != nullptr && row.runsHere() ? *row.kernels : kPlain;
}
