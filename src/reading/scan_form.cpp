#include "reading/scan_form.h"

#include "reading/line_stop.h"
#include "verification/digit_blocks.h"
#include "verification/short_routes.h"

ScanForm scanForm = kVectorScanAvailable ? ScanForm::Vector : ScanForm::Plain;

namespace {

constexpr ScanKernels kPlain = {plain::findLineStop,
                                plain::findLineEnd,
                                plain::passCarriageReturns,
                                plain::copyDigits,
                                plain::compareDigits,
                                plain::copyAndCompareDigits,
                                nullptr};

#ifdef VERIFIER_VECTOR_SCAN
constexpr ScanKernels kSse2 = {
    sse2::findLineStop,  sse2::findLineEnd,          sse2::passCarriageReturns, sse2::copyDigits,
    sse2::compareDigits, sse2::copyAndCompareDigits, sse2::passShortRoutes};
constexpr ScanKernels kSse2Blocks = {sse2::findLineStop,
                                     sse2::findLineEnd,
                                     sse2::passCarriageReturns,
                                     sse2::copyDigits,
                                     sse2::compareDigits,
                                     sse2::copyAndCompareDigits,
                                     nullptr};
#endif

}  // namespace

const ScanKernels& scanKernels(ScanForm form) {
#ifdef VERIFIER_VECTOR_SCAN
  if (form == ScanForm::Vector) return kSse2;
  if (form == ScanForm::VectorBlocks) return kSse2Blocks;
#endif
  (void)form;
  return kPlain;
}
