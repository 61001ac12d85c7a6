// What the vector kernels share beyond the primitives of one instruction set:
// they are templates over such a struct `V` (scan/sse2/vector.h,
// scan/avx2/vector.h, each with the same members), written once here and in
// the other headers of this folder, and made into the kernels of a set by
// that set's kernels.cpp. Nothing in this folder names an instruction set.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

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

// Whether two vectors are equal in every byte.
template <class V>
bool allEqual(typename V::Vector a, typename V::Vector b) {
  return V::bits(V::equal(a, b)) == V::kAllBits;
}

// Nonzero bytes where `v` holds no digit: c - '0' wraps below '0', and only
// 0 to 9 stay at 0 after the saturating subtraction of 9.
template <class V>
typename V::Vector nonDigits(typename V::Vector v) {
  return V::minusSaturated(V::minus(v, V::splat('0')), V::splat(9));
}

// One bit a byte, set where the byte is a digit 0 to 9.
template <class V>
std::uint64_t digitBits(typename V::Vector v) {
  return V::bits(V::equal(nonDigits<V>(v), V::zero()));
}

// What each of the first `length` bytes of a route loaded from its start may
// hold, for the passes that test every place of a route at once: byte i is
// wanted in [low[i], low[i] + span[i]] (a digit; a first digit that is not 0
// when `noLeadingZero`; the space after the digits; anything beyond it), and
// `beyond[i]` is 0xFF from the space on, 0 before it. A template over the
// set, as all code here, so that each set's kernels.cpp makes its own copy,
// compiled for that set alone.
template <class V>
struct RoutePlaces {
  static constexpr std::size_t kMost = 256;
  unsigned char low[kMost];
  unsigned char span[kMost];
  unsigned char beyond[kMost];

  RoutePlaces(std::size_t digitCount, bool noLeadingZero, std::size_t length) {
    for (std::size_t i = 0; i < length && i < kMost; ++i) {
      bool digit = i < digitCount;
      low[i] = digit ? '0' : i == digitCount ? ' ' : 0;
      span[i] = digit ? 9 : i == digitCount ? 0 : 0xFF;
      beyond[i] = digit ? 0 : 0xFF;
    }
    if (noLeadingZero) {
      low[0] = '1';
      span[0] = 8;
    }
  }
};

// After a pass over whole blocks of routes of `digitCount` digits at `data`
// that passed over `passed` of them: the block that stopped it, or the routes
// after the last block, route by route (`routeByRoute`, a pass as
// ScanKernels::passShortRoutes), in at most the `blockBytes` bytes that a
// block and its loads take. Gives how many routes both passed over.
template <class V, auto routeByRoute>
std::size_t passRestRouteByRoute(const char* data, std::size_t size, std::size_t digitCount,
                                 char* previous, bool stopAtLeadingZero, std::size_t passed,
                                 std::size_t blockBytes) {
  const std::size_t taken = passed * (digitCount + 1);
  return passed + routeByRoute(data + taken, std::min(size - taken, blockBytes), digitCount,
                               previous, stopAtLeadingZero, true);
}

// The sum of the signed bytes of `v`: each biased by 128 into an unsigned
// byte, summed against zero, the bias taken off again.
template <class V>
std::int32_t signedByteSum(typename V::Vector v) {
  typename V::Vector biased = V::minus(v, V::splat(0x80));
  return static_cast<std::int32_t>(V::total(V::differenceSums(biased, V::zero()))) -
         static_cast<std::int32_t>(V::kWidth * 128);
}

}  // namespace vector_scan
