// What the vector kernels share beyond the primitives of one instruction set
// (reading/vector_sse2.h): they are templates over such a struct `V`, and a
// kernel set is chosen once by its form (reading/scan_form.h).
#pragma once

#include <cstddef>

#include "reading/vector_sse2.h"

namespace vector_scan {

// 64 bytes as loaded vectors.
template <class V>
struct Block64 {
  static constexpr std::size_t kVectors = 64 / V::kWidth;
  typename V::Vector part[kVectors];

  explicit Block64(const char* p) {
    for (std::size_t k = 0; k < kVectors; ++k) part[k] = V::load(p + k * V::kWidth);
  }
};

}  // namespace vector_scan
