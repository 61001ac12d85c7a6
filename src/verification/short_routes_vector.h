// The pass over short routes written once over the vector primitives `V`
// (reading/vector_sse2.h); see short_routes.h.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "reading/vector_scan.h"
#include "verification/short_routes.h"

namespace vector_scan {

// The digits of a route in kVectors vectors, bytes beyond the route cleared,
// as counts packed into a 64-bit word: two routes hold the same digits, in any
// order, exactly when their words are equal. Digits pair up, 0 with 1, 2 with
// 3 and so on: the characters of a pair differ only in their lowest bit. Each
// byte weighs 1 when that bit is clear (an even digit) and kWeight when it is
// set, and a sum of absolute differences against zero adds up the weights of
// the bytes of each pair. No count reaches kWeight, so that the sum tells both
// counts; no sum reaches 2^12, the field of a pair. Every byte is counted, so
// that the cost is the same for every route and no branch depends on where two
// routes differ.
template <class V, std::size_t kVectors>
std::uint64_t digitCounts(const typename V::Vector* route) {
  using Vector = typename V::Vector;
  constexpr unsigned kWeight = V::kWidth * kVectors + 1;
  constexpr int kField = 12;
  static_assert(kWeight * V::kWidth * kVectors < (1u << kField));
  Vector pairOf[kVectors];
  Vector weight[kVectors];
  for (std::size_t v = 0; v < kVectors; ++v) {
    pairOf[v] = V::both(route[v], V::splat(0xFE));
    Vector odd = V::equal(V::both(route[v], V::splat(1)), V::splat(1));
    weight[v] = V::either(V::both(odd, V::splat(kWeight - 1)), V::splat(1));
  }
  Vector packed = V::zero();
  for (int pair = 0; pair < 5; ++pair) {
    Vector even = V::splat(static_cast<unsigned char>('0' + 2 * pair));
    Vector sums = V::zero();
    for (std::size_t v = 0; v < kVectors; ++v) {
      Vector weights = V::both(V::equal(pairOf[v], even), weight[v]);
      sums = V::sums(sums, V::differenceSums(weights, V::zero()));
    }
    packed = V::either(packed, V::shiftSumsLeft(sums, kField * pair));
  }
  return V::total(packed);
}

// Routes of `digitCount` digits in kVectors vectors each. Bytes beyond the
// route are cleared in both routes, so that they add nothing to the sum. The
// transfer test is one branch on the combined test of the unit distance and
// the digit counts, so that a route whose transfer is allowed either way costs
// no misprediction.
template <class V, std::size_t kVectors>
class ShortRoutePass {
 public:
  using Vector = typename V::Vector;

  ShortRoutePass(std::size_t digitCount, const char* previous)
      : digitCount_(digitCount),
        wanted_(digitCount >= 32 ? ~std::uint32_t{0} : (std::uint32_t{1} << digitCount) - 1) {
    for (std::size_t v = 0; v < kVectors; ++v) {
      std::size_t start = V::kWidth * v;
      keep_[v] = V::firstBytes(std::min(digitCount - std::min(digitCount, start), V::kWidth));
      before_[v] = V::both(V::load(previous + V::kWidth * v), keep_[v]);
    }
    countsBefore_ = digitCounts<V, kVectors>(before_);
  }

  // Takes the route at `data` when it is digits and a space (not beginning
  // with 0 when `stopAtLeadingZero`) that the route before may change to
  // (when `compare`); false when it needs a closer look.
  bool take(const char* data, bool stopAtLeadingZero, bool compare) {
    Vector route[kVectors];
    std::uint32_t digits = 0;
    for (std::size_t v = 0; v < kVectors; ++v) {
      route[v] = V::load(data + V::kWidth * v);
      digits |= static_cast<std::uint32_t>(V::digitBits(route[v]) << (V::kWidth * v));
    }
    if ((digits & wanted_) != wanted_ || data[digitCount_] != ' ') return false;
    if (stopAtLeadingZero && data[0] == '0') return false;
    for (std::size_t v = 0; v < kVectors; ++v) route[v] = V::both(route[v], keep_[v]);
    std::uint64_t counts = compare ? digitCounts<V, kVectors>(route) : 0;
    if (compare && !allowed(route, counts)) return false;
    for (std::size_t v = 0; v < kVectors; ++v) before_[v] = route[v];
    countsBefore_ = counts;
    return true;
  }

 private:
  bool allowed(const Vector* route, std::uint64_t counts) const {
    Vector sums = V::differenceSums(route[0], before_[0]);
    for (std::size_t v = 1; v < kVectors; ++v) {
      sums = V::sums(sums, V::differenceSums(route[v], before_[v]));
    }
    // Refused when both tests fail. Made in arithmetic, so that the compiler
    // makes no branch of either test alone: x | -x has its top bit set
    // exactly when x, below 2^63, is not 0.
    std::uint64_t unitsBeyondOne = V::total(sums) >> 1;
    std::uint64_t otherCounts = counts ^ countsBefore_;
    return (((unitsBeyondOne | (0 - unitsBeyondOne)) & (otherCounts | (0 - otherCounts))) >> 63) ==
           0;
  }

  std::size_t digitCount_;
  std::uint32_t wanted_;
  Vector keep_[kVectors];
  Vector before_[kVectors];
  std::uint64_t countsBefore_;  // digitCounts() of the route before
};

template <class V, std::size_t kVectors>
std::size_t passRoutes(const char* data, std::size_t size, std::size_t digitCount, char* previous,
                       bool stopAtLeadingZero, bool compare) {
  constexpr std::size_t kLoaded = V::kWidth * kVectors;
  const std::size_t unit = digitCount + 1;
  ShortRoutePass<V, kVectors> routes(digitCount, previous);
  const char* beforeDigits = previous;
  std::size_t passed = 0;
  // The loads read kLoaded bytes; the space may stand just beyond them.
  for (; size > kLoaded; data += unit, size -= unit) {
    if (!routes.take(data, stopAtLeadingZero, compare)) break;
    beforeDigits = data;
    ++passed;
  }
  if (passed > 0) std::memcpy(previous, beforeDigits, digitCount);
  return passed;
}

template <class V>
std::size_t passShortRoutes(const char* data, std::size_t size, std::size_t digitCount,
                            char* previous, bool stopAtLeadingZero, bool compare) {
  constexpr std::size_t kMostVectors = (kShortRouteDigits + V::kWidth - 1) / V::kWidth;
  if (digitCount <= V::kWidth) {
    return passRoutes<V, 1>(data, size, digitCount, previous, stopAtLeadingZero, compare);
  }
  return passRoutes<V, kMostVectors>(data, size, digitCount, previous, stopAtLeadingZero, compare);
}

}  // namespace vector_scan
