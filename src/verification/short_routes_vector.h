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

// Each digit's field in a histogram of six bits a digit: no count of at most
// kShortRouteDigits reaches the next field.
constexpr std::uint64_t kDigitField[10] = {1ull << 0,  1ull << 6,  1ull << 12, 1ull << 18,
                                           1ull << 24, 1ull << 30, 1ull << 36, 1ull << 42,
                                           1ull << 48, 1ull << 54};

inline std::uint64_t digitField(char digit) {
  return kDigitField[static_cast<unsigned char>(digit) - '0'];
}

// The digits of a route as a histogram of six-bit counts, below 2^60: two
// routes hold the same digits, in any order, exactly when their histograms are
// equal. Every position is counted, so that the cost is the same for every
// route and no branch depends on where two routes differ.
inline std::uint64_t digitHistogram(const char* digits, std::size_t digitCount) {
  std::uint64_t histogram = 0;
  for (std::size_t j = 0; j < digitCount; ++j) histogram += digitField(digits[j]);
  return histogram;
}

// Routes of `digitCount` digits in kVectors vectors each. Bytes beyond the
// route are cleared in both routes, so that they add nothing to the sum. The
// transfer test is one branch on the combined test of the unit distance and
// the histograms, so that a route whose transfer is allowed either way costs
// no misprediction.
template <class V, std::size_t kVectors>
class ShortRoutePass {
 public:
  using Vector = typename V::Vector;

  ShortRoutePass(std::size_t digitCount, const char* previous)
      : digitCount_(digitCount),
        wanted_(digitCount >= 32 ? ~std::uint32_t{0} : (std::uint32_t{1} << digitCount) - 1),
        histogramBefore_(digitHistogram(previous, digitCount)) {
    for (std::size_t v = 0; v < kVectors; ++v) {
      std::size_t start = V::kWidth * v;
      keep_[v] = V::firstBytes(std::min(digitCount - std::min(digitCount, start), V::kWidth));
      before_[v] = V::both(V::load(previous + V::kWidth * v), keep_[v]);
    }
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
    std::uint64_t histogram = compare ? digitHistogram(data, digitCount_) : 0;
    if (compare && !allowed(route, histogram)) return false;
    for (std::size_t v = 0; v < kVectors; ++v) before_[v] = route[v];
    histogramBefore_ = histogram;
    return true;
  }

 private:
  bool allowed(const Vector* route, std::uint64_t histogram) const {
    Vector sums = V::differenceSums(route[0], before_[0]);
    for (std::size_t v = 1; v < kVectors; ++v) {
      sums = V::sums(sums, V::differenceSums(route[v], before_[v]));
    }
    // Both tests are made; `|` keeps them one branch.
    return (V::total(sums) <= 1) | (histogram == histogramBefore_);
  }

  std::size_t digitCount_;
  std::uint32_t wanted_;
  Vector keep_[kVectors];
  Vector before_[kVectors];
  std::uint64_t histogramBefore_;  // of the route before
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
