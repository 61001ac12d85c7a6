// Runs a check under every form of the block scans that the build has and for
// every size of the reads that serve the data, naming both in the messages of
// the check's failed expectations: whatever the split, the result must be the
// same.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <span>

#include "reading/io_code.h"
#include "scan/scan_forms.h"

// One byte a read, two, an odd size, the 128 bytes of the original reader and
// the program's own block for files.
inline constexpr std::size_t kSplitBlockSizes[] = {1, 2, 7, 128, 65536};

// Calls `check` with each block size, under each scan form, with no failure
// code pending.
template <typename Check>
void forEverySplit(Check check, std::span<const std::size_t> blockSizes = kSplitBlockSizes) {
  for (ScanForm form : scanForms()) {
    UsingScanForm using_(form);
    for (std::size_t block : blockSizes) {
      SCOPED_TRACE(testing::Message() << "block " << block << ", " << scanFormName(form));
      ioCode = 0;
      check(block);
    }
  }
}
