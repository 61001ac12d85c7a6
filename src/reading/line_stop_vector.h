// The line-stop searches written once over the vector primitives `V`
// (reading/vector_sse2.h).
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

#include "reading/byte_codes.h"
#include "reading/line_stop.h"
#include "reading/vector_scan.h"

namespace vector_scan {

// Bytes of `block` equal to one of the wanted bytes, as 0xFF.
template <class V, unsigned char... wanted>
typename V::Vector matches(typename V::Vector block) {
  typename V::Vector any = V::zero();
  ((any = V::either(any, V::equal(block, V::splat(wanted)))), ...);
  return any;
}

// Whether all 64 bytes are above code 26, on a cheaper test than the
// comparisons: every stop byte is at most 26.
template <class V>
bool allAboveEndOfData(const Block64<V>& block) {
  typename V::Vector least = block.part[0];
  for (std::size_t k = 1; k < Block64<V>::kVectors; ++k) least = V::least(least, block.part[k]);
  typename V::Vector above = V::minusSaturated(least, V::splat(kEndOfData));
  return V::bits(V::equal(above, V::zero())) == 0;
}

// The search on 64 bytes at a time, then a vector at a time; the tail shorter
// than a vector goes to the plain search. With `passOverHighBytes`, 64 bytes
// all above code 26 (as on a trip line, digits and spaces) are passed over on
// the cheaper test.
template <class V, bool passOverHighBytes, unsigned char... wanted>
const char* find(const char* from, const char* to,
                 const char* (*plainFind)(const char*, const char*)) {
  constexpr std::size_t kVectors = Block64<V>::kVectors;
  for (; to - from >= 64; from += 64) {
    Block64<V> block(from);
    if constexpr (passOverHighBytes) {
      if (allAboveEndOfData(block)) continue;
    }
    typename V::Vector any = V::zero();
    for (std::size_t k = 0; k < kVectors; ++k) {
      block.part[k] = matches<V, wanted...>(block.part[k]);
      any = V::either(any, block.part[k]);
    }
    if (V::bits(any) == 0) continue;
    std::uint64_t mask = 0;
    for (std::size_t k = 0; k < kVectors; ++k) mask |= V::bits(block.part[k]) << (k * V::kWidth);
    return from + std::countr_zero(mask);
  }
  for (; to - from >= static_cast<std::ptrdiff_t>(V::kWidth); from += V::kWidth) {
    std::uint64_t mask = V::bits(matches<V, wanted...>(V::load(from)));
    if (mask != 0) return from + std::countr_zero(mask);
  }
  return plainFind(from, to);
}

template <class V>
const char* findLineStop(const char* from, const char* to) {
  return find<V, true, kLineFeed, kCarriageReturn, kEndOfData>(from, to, plain::findLineStop);
}

// Used once the line no longer matters, most often on arbitrary bytes, where
// the cheaper test would seldom pass.
template <class V>
const char* findLineEnd(const char* from, const char* to) {
  return find<V, false, kLineFeed, kEndOfData>(from, to, plain::findLineEnd);
}

// 64 bytes, then a vector, at a time while all are carriage returns.
template <class V>
const char* passCarriageReturns(const char* from, const char* to) {
  const typename V::Vector carriageReturn = V::splat(kCarriageReturn);
  for (; to - from >= 64; from += 64) {
    Block64<V> block(from);
    typename V::Vector all = V::splat(0xFF);
    for (std::size_t k = 0; k < Block64<V>::kVectors; ++k) {
      all = V::both(all, V::equal(block.part[k], carriageReturn));
    }
    if (V::bits(all) != V::kAllBits) break;
  }
  for (; to - from >= static_cast<std::ptrdiff_t>(V::kWidth); from += V::kWidth) {
    std::uint64_t others = ~V::bits(V::equal(V::load(from), carriageReturn)) & V::kAllBits;
    if (others != 0) return from + std::countr_zero(others);
  }
  return plain::passCarriageReturns(from, to);
}

}  // namespace vector_scan
