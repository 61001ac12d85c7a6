// The pass over short routes written once over the vector primitives `V`
// (scan/generic/block64.h); see scan/short_routes.h.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "scan/generic/block64.h"
#include "scan/short_routes.h"

namespace vector_scan {

// The digits of a route in kVectors vectors, bytes beyond the route cleared,
// as counts packed into a 64-bit word: two routes hold the same digits, in any
// order, exactly when their words are equal. Digits pair up, 0 with 1, 2 with
// 3 and so on: the characters of a pair differ only in their lowest bit. Each
// byte weighs 1 when that bit is clear (an even digit) and kWeight when it is
// set, and a sum of absolute differences against zero adds up the weights of
// the bytes of each pair. No count reaches kWeight (one more than the longest
// route that kVectors vectors take), so that the sum tells both counts; no sum
// reaches 2^12, the field of a pair. Every byte is counted, so
// that the cost is the same for every route and no branch depends on where two
// routes differ.
template <class V, std::size_t kVectors>
std::uint64_t digitCounts(const typename V::Vector* route) {
  using Vector = typename V::Vector;
  constexpr unsigned kLongest = std::min<unsigned>(V::kWidth * kVectors, kShortRouteDigits);
  constexpr unsigned kWeight = kLongest + 1;
  constexpr int kField = 12;
  static_assert(kWeight * kLongest < (1u << kField));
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
  // One bit a byte of the loads.
  using Bits = std::conditional_t<(V::kWidth * kVectors > 32), std::uint64_t, std::uint32_t>;
  static constexpr std::size_t kBits = 8 * sizeof(Bits);

  ShortRoutePass(std::size_t digitCount, const char* previous)
      : digitCount_(digitCount),
        wanted_(digitCount >= kBits ? ~Bits{0} : (Bits{1} << digitCount) - 1) {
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
    Bits digits = 0;
    for (std::size_t v = 0; v < kVectors; ++v) {
      route[v] = V::load(data + V::kWidth * v);
      digits |= static_cast<Bits>(digitBits<V>(route[v]) << (V::kWidth * v));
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
  Bits wanted_;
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

// Routes of kShortRouteDigits + 1 to kLongRouteDigits digits, taken by the
// same tests vector by vector: the route in `vectors_` loads, its last one
// cut at the route's end, compared with the route before where it stands (just
// before it in the data, or in `previous` for the first one). With
// `kWeighted` (routes of at most kWeightedRouteDigits digits) the digit counts
// are packed as in digitCounts() into fields of 16 bits (no sum of a pair
// reaches 254 * 255 < 2^16; an odd digit weighs digitCount + 1, at most 255):
// pairs 0 to 3 in one word, pair 4 in another. Without it each pair's count
// and its odd digits' count are summed apart, twice the sums, into ten fields
// of 16 bits in three words.
template <class V, bool kWeighted>
class LongRoutePass {
 public:
  using Vector = typename V::Vector;
  struct Counts {
    std::uint64_t word[3] = {};
  };
  static_assert(kWeightedRouteDigits * (kWeightedRouteDigits + 1) < (1 << 16));
  static_assert(kLongRouteDigits < (1 << 16));

  explicit LongRoutePass(std::size_t digitCount)
      : digitCount_(digitCount),
        vectors_((digitCount + V::kWidth - 1) / V::kWidth),
        keep_(V::firstBytes(digitCount - (vectors_ - 1) * V::kWidth)),
        oddWeight_(V::splat(static_cast<unsigned char>(kWeighted ? digitCount : 0))) {}

  std::size_t loaded() const { return vectors_ * V::kWidth; }

  // The digit counts of a route of digits.
  Counts counts(const char* route) const {
    Vector sums[kSums];
    for (Vector& sum : sums) sum = V::zero();
    for (std::size_t v = 0; v < vectors_; ++v) {
      Vector mask = v + 1 == vectors_ ? keep_ : V::splat(0xFF);
      addCounts(V::both(V::load(route + V::kWidth * v), mask), sums);
    }
    return packed(sums);
  }

  // Takes the route at `data` as ShortRoutePass::take does, the route before
  // at `before` with its digit counts `countsBefore`, which become those of
  // this route.
  bool take(const char* data, const char* before, Counts& countsBefore, bool stopAtLeadingZero,
            bool compare) const {
    Vector bad = V::zero();
    Vector units = V::zero();
    Vector sums[kSums];
    for (Vector& sum : sums) sum = V::zero();
    for (std::size_t v = 0; v < vectors_; ++v) {
      Vector mask = v + 1 == vectors_ ? keep_ : V::splat(0xFF);
      Vector route = V::load(data + V::kWidth * v);
      bad = V::either(bad, V::both(nonDigits<V>(route), mask));
      route = V::both(route, mask);
      if (compare) {
        Vector routeBefore = V::both(V::load(before + V::kWidth * v), mask);
        units = V::sums(units, V::differenceSums(route, routeBefore));
        addCounts(route, sums);
      }
    }
    if (!V::isZero(bad) || data[digitCount_] != ' ') return false;
    if (stopAtLeadingZero && data[0] == '0') return false;
    if (!compare) return true;
    Counts counts = packed(sums);
    // Refused when both tests fail, in arithmetic as in ShortRoutePass.
    std::uint64_t unitsBeyondOne = V::total(units) >> 1;
    std::uint64_t otherCounts = 0;
    for (int w = 0; w < 3; ++w) otherCounts |= counts.word[w] ^ countsBefore.word[w];
    if ((((unitsBeyondOne | (0 - unitsBeyondOne)) & (otherCounts | (0 - otherCounts))) >> 63) !=
        0) {
      return false;
    }
    countsBefore = counts;
    return true;
  }

 private:
  static constexpr int kField = 16;
  static constexpr std::size_t kSums = kWeighted ? 5 : 10;

  // Adds the digits of `route` (bytes beyond the route cleared) to the sums:
  // weighted, those of each pair; else each pair's count (sums 0 to 4) and
  // its odd digits' count (5 to 9).
  void addCounts(Vector route, Vector* sums) const {
    Vector pairOf = V::both(route, V::splat(0xFE));
    Vector oddBit = V::both(route, V::splat(1));  // 1 on an odd digit, else 0
    if constexpr (kWeighted) {
      Vector odd = V::equal(oddBit, V::splat(1));
      Vector weight = V::either(V::both(odd, oddWeight_), V::splat(1));
      for (int pair = 0; pair < 5; ++pair) {
        Vector inPair = V::equal(pairOf, V::splat(static_cast<unsigned char>('0' + 2 * pair)));
        sums[pair] = V::sums(sums[pair], V::differenceSums(V::both(inPair, weight), V::zero()));
      }
    } else {
      for (int pair = 0; pair < 5; ++pair) {
        Vector inPair = V::equal(pairOf, V::splat(static_cast<unsigned char>('0' + 2 * pair)));
        Vector ones = V::both(inPair, V::splat(1));
        sums[pair] = V::sums(sums[pair], V::differenceSums(ones, V::zero()));
        sums[5 + pair] =
            V::sums(sums[5 + pair], V::differenceSums(V::both(inPair, oddBit), V::zero()));
      }
    }
  }

  static Counts packed(const Vector* sums) {
    Counts counts;
    for (std::size_t first = 0, w = 0; first < kSums; first += 4, ++w) {
      Vector word = sums[first];
      for (std::size_t f = 1; f < 4 && first + f < kSums; ++f) {
        word = V::either(word, V::shiftSumsLeft(sums[first + f], kField * static_cast<int>(f)));
      }
      counts.word[w] = V::total(word);
    }
    return counts;
  }

  std::size_t digitCount_;
  std::size_t vectors_;
  Vector keep_;       // the bytes of the last vector that the route holds
  Vector oddWeight_;  // weighted: an odd digit's weight less the 1 of every digit
};

// The longest routes of the pass whose digit counts are summed apart: on
// vectors of 32 bytes it costs fewer instructions than the block scans up to
// about 400 digits (callgrind, trips of 255 to 400 digits: 2.7 a byte against
// 3.5 to 2.6), on vectors of 16 bytes more at every length (5.0 against 4.0 to
// 2.5), so that the block scans take those routes.
template <class V>
constexpr std::size_t kCountedApartLongest = V::kWidth >= 32
                                                 ? static_cast<std::size_t>(kLongRouteDigits)
                                                 : 0;

template <class V, bool kWeighted>
std::size_t passLongRoutes(const char* data, std::size_t size, std::size_t digitCount,
                           char* previous, bool stopAtLeadingZero, bool compare) {
  const std::size_t unit = digitCount + 1;
  LongRoutePass<V, kWeighted> routes(digitCount);
  const std::size_t loaded = routes.loaded();
  typename LongRoutePass<V, kWeighted>::Counts countsBefore;
  if (compare) countsBefore = routes.counts(previous);
  const char* before = previous;
  std::size_t passed = 0;
  for (; size > loaded; data += unit, size -= unit) {
    if (!routes.take(data, before, countsBefore, stopAtLeadingZero, compare)) break;
    before = data;
    ++passed;
  }
  if (passed > 0) std::memcpy(previous, before, digitCount);
  return passed;
}

// The fewest vectors, from kVectors on, that hold the route; past the longest
// short route, the pass a vector at a time.
template <class V, std::size_t kVectors = 1>
std::size_t passShortRoutes(const char* data, std::size_t size, std::size_t digitCount,
                            char* previous, bool stopAtLeadingZero, bool compare) {
  constexpr std::size_t kMostVectors = (kShortRouteDigits + V::kWidth - 1) / V::kWidth;
  if (digitCount <= std::min<std::size_t>(V::kWidth * kVectors, kShortRouteDigits)) {
    return passRoutes<V, kVectors>(data, size, digitCount, previous, stopAtLeadingZero, compare);
  }
  if constexpr (kVectors < kMostVectors) {
    return passShortRoutes<V, kVectors + 1>(data, size, digitCount, previous, stopAtLeadingZero,
                                            compare);
  } else {
    if (digitCount <= static_cast<std::size_t>(kWeightedRouteDigits)) {
      return passLongRoutes<V, true>(data, size, digitCount, previous, stopAtLeadingZero, compare);
    }
    if (digitCount <= kCountedApartLongest<V>) {
      return passLongRoutes<V, false>(data, size, digitCount, previous, stopAtLeadingZero, compare);
    }
    return 0;
  }
}

}  // namespace vector_scan
