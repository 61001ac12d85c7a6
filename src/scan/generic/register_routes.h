// The pass over routes that fill most of a vector, one route a vector (the
// members beyond scan/generic/block64.h: fromLane, lookup, wordTotals,
// lanesWordBefore, splat64, differ, greater64), written once over the vector
// primitives `V` of a set whose vectors hold several lanes of 16 bytes and
// that looks bytes up in a table of 16 a lane.
// Two routes at a time and no branch but one for the two: each route is
// tested against a range of bytes a place (digits, the space, a first digit
// that is not 0), and its transfer from the route before on one word a route:
// five sums of weights, one a pair of digits (0 and 1, 2 and 3, ...), in which
// an even digit weighs 1 and an odd one more than any count can reach, so that
// the sums are equal exactly when two routes hold the same digits; and the sum
// of absolute differences with the route before.
// A block of two that is not passed whole is left to the caller's pass route
// by route, which stops where the first of them needs a closer look.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "scan/generic/block64.h"

namespace vector_scan {

template <class V>
class RegisterRoutePass {
 public:
  using Vector = typename V::Vector;
  // The longest route: it and its space fill the vector.
  static constexpr std::size_t kLongest = V::kWidth - 1;
  static constexpr std::size_t kBlock = 2;
  // An odd digit's weight in its pair's sum: no count reaches it.
  static constexpr unsigned kOddWeight = kLongest + 1;
  // Each pair's sum a field of kField bits, pair 0 lowest; the sum of
  // differences with the route before from bit kUnitsAt on.
  static constexpr int kField = 10;
  static constexpr int kUnitsAt = 5 * kField;
  static_assert(kOddWeight * kLongest < (1u << kField));
  static_assert(9 * kLongest < (1u << (64 - kUnitsAt)));

  RegisterRoutePass(std::size_t digitCount, bool stopAtLeadingZero) {
    // Byte i of a route's vector is wanted in [low, low + span]: a digit,
    // the space, anything beyond.
    unsigned char low[V::kWidth];
    unsigned char span[V::kWidth];
    unsigned char beyond[V::kWidth];
    for (std::size_t i = 0; i < V::kWidth; ++i) {
      bool digit = i < digitCount;
      low[i] = digit ? '0' : i == digitCount ? ' ' : 0;
      span[i] = digit ? 9 : i == digitCount ? 0 : 0xFF;
      beyond[i] = digit ? 0 : 0xFF;
    }
    if (stopAtLeadingZero) {
      low[0] = '1';
      span[0] = 8;
    }
    low_ = V::load(reinterpret_cast<const char*>(low));
    span_ = V::load(reinterpret_cast<const char*>(span));
    beyond_ = V::load(reinterpret_cast<const char*>(beyond));
    for (std::size_t pair = 0; pair < 5; ++pair) {
      // A digit's low four bits are its value; a byte with its top bit set
      // looks up 0.
      unsigned char table[16] = {};
      table[2 * pair] = 1;
      table[2 * pair + 1] = kOddWeight;
      weights_[pair] = V::fromLane(table);
    }
  }

  // Nonzero bytes where the route at the start of `route` is not what its
  // place allows.
  Vector outOfRange(Vector route) const { return V::minusSaturated(V::minus(route, low_), span_); }

  // A route's bytes: its digits kept, every byte from its space on made 0xFF,
  // which weighs nothing and which is the same in every route.
  Vector digitsOf(Vector route) const { return V::greatest(route, beyond_); }

  // 64-bit words whose total is the route's word: the five sums of the weights
  // of the digits of `route` (digitsOf()) in their fields, and the sum of its
  // absolute differences with `before` above them. No field overflows, in a
  // word or in the total.
  Vector words(Vector route, Vector before) const {
    Vector word = V::differenceSums(V::lookup(weights_[0], route), V::zero());
    for (int pair = 1; pair < 5; ++pair) {
      word = V::sums(
          word, V::shiftSumsLeft(V::differenceSums(V::lookup(weights_[pair], route), V::zero()),
                                 kField * pair));
    }
    return V::sums(word, V::shiftSumsLeft(V::differenceSums(route, before), kUnitsAt));
  }

  // Nonzero in the 64-bit words of routes that the route before (its word in
  // `wordBefore`) may not change to: their digit counts differ and so does
  // more than one unit.
  static Vector refused(Vector word, Vector wordBefore) {
    const Vector sumsOfWeights = V::splat64((std::uint64_t{1} << kUnitsAt) - 1);
    const Vector oneUnit = V::splat64((std::uint64_t{2} << kUnitsAt) - 1);
    return V::both(V::both(V::differ(word, wordBefore), sumsOfWeights),
                   V::greater64(word, oneUnit));
  }

 private:
  Vector low_;
  Vector span_;
  Vector beyond_;
  Vector weights_[5];
};

// Passes over whole blocks of two routes of `digitCount` (up to
// RegisterRoutePass::kLongest) digits and their spaces at `data` while each
// of them is digits and a space (not beginning with 0 when
// `stopAtLeadingZero`) that the route before may change to, the route before
// the first in `previous`, as ScanKernels::passShortRoutes does; gives how
// many routes it passed over, and leaves the last of them in `previous`.
template <class V>
std::size_t passRegisterRouteBlocks(const char* data, std::size_t size, std::size_t digitCount,
                                    char* previous, bool stopAtLeadingZero) {
  using Vector = typename V::Vector;
  using Pass = RegisterRoutePass<V>;
  const std::size_t unit = digitCount + 1;
  // The second load of a block reads a vector from its second route on.
  const std::size_t needed = unit + V::kWidth;
  Pass routes(digitCount, stopAtLeadingZero);
  Vector before = routes.digitsOf(V::load(previous));
  Vector beforeWords = V::wordTotals(routes.words(before, before), routes.words(before, before));
  std::size_t passed = 0;
  for (; size >= needed; data += Pass::kBlock * unit, size -= Pass::kBlock * unit) {
    Vector first = V::load(data);
    Vector second = V::load(data + unit);
    Vector bad = V::either(routes.outOfRange(first), routes.outOfRange(second));
    first = routes.digitsOf(first);
    second = routes.digitsOf(second);
    // Both words in every lane: the first route's, then the second's.
    Vector words = V::wordTotals(routes.words(first, before), routes.words(second, first));
    bad = V::either(bad, Pass::refused(words, V::lanesWordBefore(beforeWords, words)));
    if (!V::isZero(bad)) break;
    before = second;
    beforeWords = words;
    passed += Pass::kBlock;
  }
  if (passed > 0) std::memcpy(previous, data - unit, digitCount);
  return passed;
}

// The blocks, then route by route (`routeByRoute`, a pass as
// ScanKernels::passShortRoutes) the block that stopped them or the routes
// after the last block.
template <class V, auto routeByRoute>
std::size_t passRegisterRoutes(const char* data, std::size_t size, std::size_t digitCount,
                               char* previous, bool stopAtLeadingZero) {
  const std::size_t unit = digitCount + 1;
  std::size_t passed =
      passRegisterRouteBlocks<V>(data, size, digitCount, previous, stopAtLeadingZero);
  std::size_t rest = size - passed * unit;
  std::size_t window = std::min(rest, RegisterRoutePass<V>::kBlock * unit + V::kWidth);
  return passed +
         routeByRoute(data + passed * unit, window, digitCount, previous, stopAtLeadingZero, true);
}

}  // namespace vector_scan
