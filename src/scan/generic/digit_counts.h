// The jury's digit counts and sums of differences written once over the vector
// primitives `V` (scan/generic/block64.h); see scan/digit_counts.h.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "scan/byte_codes.h"
#include "scan/digit_counts.h"
#include "scan/generic/block64.h"

namespace vector_scan {

// Counts each digit in `blocks` vectors from `from`, at most 255 (so that no
// byte counter overflows), up to the first vector that holds a space or a
// code-26 byte when `toRouteEnd`. Gives where it stopped.
template <class V>
const char* countBlocks(const char* from, std::size_t blocks, bool toRouteEnd,
                        std::int64_t* counts) {
  using Vector = typename V::Vector;
  Vector lanes[10];
  for (Vector& lane : lanes) lane = V::zero();
  const Vector space = V::splat(' ');
  const Vector endOfData = V::splat(kEndOfData);
  const char* at = from;
  for (std::size_t b = 0; b < blocks; ++b, at += V::kWidth) {
    Vector bytes = V::load(at);
    Vector stops = V::either(V::equal(bytes, space), V::equal(bytes, endOfData));
    if (toRouteEnd && V::bits(stops) != 0) break;
    for (unsigned v = 0; v < 10; ++v) {
      lanes[v] = V::minus(lanes[v], V::equal(bytes, V::splat(static_cast<unsigned char>('0' + v))));
    }
  }
  for (std::size_t v = 0; v < 10; ++v) {
    counts[v] += static_cast<std::int64_t>(V::total(V::differenceSums(lanes[v], V::zero())));
  }
  return at;
}

template <class V>
const char* countDigits(const char* from, const char* to, bool toRouteEnd, std::int64_t* counts) {
  constexpr std::size_t kBlocksAtOnce = 255;
  const char* at = from;
  while (to - at >= static_cast<std::ptrdiff_t>(V::kWidth)) {
    std::size_t blocks = std::min(kBlocksAtOnce, static_cast<std::size_t>(to - at) / V::kWidth);
    const char* stop = countBlocks<V>(at, blocks, toRouteEnd, counts);
    bool stopped = stop != at + V::kWidth * blocks;
    at = stop;
    if (stopped) break;
  }
  return plain::countDigits(at, to, toRouteEnd, counts);
}

template <class V>
std::uint64_t differenceSum(const char* a, const char* b, std::size_t size) {
  typename V::Vector sums = V::zero();
  std::size_t j = 0;
  for (; j + V::kWidth <= size; j += V::kWidth) {
    sums = V::sums(sums, V::differenceSums(V::load(a + j), V::load(b + j)));
  }
  return V::total(sums) + plain::differenceSum(a + j, b + j, size - j);
}

}  // namespace vector_scan
