#include "verification/transfer.h"

#include "verification/digit_blocks.h"

bool transferAllowed(std::string_view earlier, std::string_view later) {
  if (earlier.size() != later.size()) return false;
  DigitComparison comparison;
  scanKernels(scanForm).compareDigits(earlier.data(), later.data(), later.size(), comparison);
  return comparison.allowsTransfer();
}
