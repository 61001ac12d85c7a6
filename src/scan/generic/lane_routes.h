// The pass over routes of up to kLaneRouteDigits digits, one route a lane of
// 16 bytes, written once over the vector primitives `V` of a set whose
// vectors hold several lanes and that looks bytes up in a table of 16 (the
// members beyond scan/generic/block64.h: kLanes, loadLanes, lanesBetween,
// lookup, packWords, pairSums, fromLane, splat64, differ, greatest,
// greater64, wordsAfter).
// Four routes at a time and no branch but one for the four: each route
// is tested against a range of bytes a place (digits, the space, a first digit
// that is not 0), and its transfer from the route before on one word a route:
// three sums of weights of its digits (looked up in a table each), which are
// equal exactly when two routes hold the same digits, and the sum of absolute
// differences with the route before.
// A block of four that is not passed whole is left to the caller's pass route
// by route, which stops where the first of them needs a closer look.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "scan/generic/block64.h"

namespace vector_scan {

// The longest route of a lane, the space after it included.
constexpr std::size_t kLaneRouteDigits = 15;

// The weights of the digits 0 to 9 in each of three sums: a route's three
// sums tell its digit counts, so that two routes of at most 16 digits hold the
// same digits, in any order, exactly when their sums are equal (found by a
// search; tests/scan/lane_routes_test.cpp proves it for every count of
// digits). Each sum of 16 weights stays below 2^12.
constexpr unsigned char kDigitWeights[3][10] = {
    {176, 155, 208, 229, 178, 61, 113, 183, 142, 113},
    {133, 212, 67, 187, 158, 77, 115, 103, 11, 91},
    {249, 218, 177, 130, 217, 76, 174, 107, 135, 212},
};

template <class V>
class LaneRoutePass {
 public:
  using Vector = typename V::Vector;
  static_assert(V::kLanes == 2);
  static constexpr std::size_t kLane = V::kWidth / V::kLanes;
  static_assert(kLane == 16 && kLaneRouteDigits < kLane);
  // Routes a block: two vectors of two lanes.
  static constexpr std::size_t kBlock = 4;

  LaneRoutePass(std::size_t digitCount, bool stopAtLeadingZero) {
    const RoutePlaces<V> places(digitCount, stopAtLeadingZero, kLane);
    low_ = V::fromLane(places.low);
    span_ = V::fromLane(places.span);
    beyond_ = V::fromLane(places.beyond);
    for (std::size_t sum = 0; sum < 3; ++sum) {
      // A digit's low four bits are its value; a byte with its top bit set
      // looks up 0.
      unsigned char table[kLane] = {};
      for (std::size_t digit = 0; digit < 10; ++digit) table[digit] = kDigitWeights[sum][digit];
      weights_[sum] = V::fromLane(table);
    }
  }

  // A route's bytes from its start as a lane: its digits kept, every byte
  // from its space on made 0xFF, which weighs nothing and which is the same in
  // every route.
  Vector digitsOf(Vector lanes) const { return V::greatest(lanes, beyond_); }

  // Nonzero bytes where a route of `first` or of `second` is not what its
  // place allows: a byte's distance above its least allowed value, wrapped
  // below it, beyond its span (in the farther of the two).
  Vector outOfRange(Vector first, Vector second) const {
    return V::minusSaturated(V::greatest(V::minus(first, low_), V::minus(second, low_)), span_);
  }

  // 32-bit words a lane: 0 to 2 the three sums of the weights of the digits
  // of `route` (digitsOf()), 3 the sum of its absolute differences with
  // `before` (at most 15 * 9).
  Vector sums(Vector route, Vector before) const {
    Vector sums[4];
    for (std::size_t sum = 0; sum < 3; ++sum) {
      sums[sum] = V::differenceSums(V::lookup(weights_[sum], route), V::zero());
    }
    sums[3] = V::differenceSums(route, before);
    // Each sum is two, one a half lane; packed to 16 bits, then added in
    // pairs into 32.
    return V::pairSums(
        V::packWords(V::packWords(sums[0], sums[1]), V::packWords(sums[2], sums[3])));
  }

  // The sums of two vectors' routes as a 64-bit word a route, four 16-bit
  // fields: in each lane the route of `first`, then that of `second`.
  static Vector words(Vector first, Vector second) { return V::packWords(first, second); }

  // Nonzero in the 64-bit words (words()) of routes that the route before
  // (`wordBefore`) may not change to: their digit counts differ and so does
  // more than one unit.
  static Vector refused(Vector word, Vector wordBefore) {
    const Vector sumsOfWeights = V::splat64((std::uint64_t{1} << 48) - 1);
    const Vector oneUnit = V::splat64((std::uint64_t{2} << 48) - 1);
    return V::both(V::both(V::differ(word, wordBefore), sumsOfWeights),
                   V::greater64(word, oneUnit));
  }

 private:
  Vector low_;
  Vector span_;
  Vector beyond_;
  Vector weights_[3];
};

// Passes over whole blocks of four routes of `digitCount` (1 to
// kLaneRouteDigits) digits and their spaces at `data` while each of them is
// digits and a space (not beginning with 0 when `stopAtLeadingZero`) that the
// route before may change to, the route before the first in `previous`, as
// ScanKernels::passShortRoutes does; gives how many routes it passed over,
// and leaves the last of them in `previous`.
template <class V>
std::size_t passLaneRouteBlocks(const char* data, std::size_t size, std::size_t digitCount,
                                char* previous, bool stopAtLeadingZero) {
  using Vector = typename V::Vector;
  using Pass = LaneRoutePass<V>;
  const std::size_t unit = digitCount + 1;
  // The last load of a block reads a lane from its fourth route on.
  const std::size_t needed = 3 * unit + Pass::kLane;
  Pass routes(digitCount, stopAtLeadingZero);
  // Lanes of the vector before: the high one holds the route before, as
  // does the last word of the words before.
  Vector odd = routes.digitsOf(V::loadLanes(previous, previous));
  Vector sumsBefore = routes.sums(odd, odd);
  Vector wordsBefore = Pass::words(sumsBefore, sumsBefore);
  std::size_t passed = 0;
  for (; size >= needed; data += Pass::kBlock * unit, size -= Pass::kBlock * unit) {
    // Routes 0 and 2 of the block in one vector, 1 and 3 in the other, so
    // that the routes before the second are the first, and the words of both
    // stand in the order of the routes.
    Vector evenLanes = V::loadLanes(data, data + 2 * unit);
    Vector oddLanes = V::loadLanes(data + unit, data + 3 * unit);
    Vector bad = routes.outOfRange(evenLanes, oddLanes);
    Vector even = routes.digitsOf(evenLanes);
    Vector nextOdd = routes.digitsOf(oddLanes);
    Vector words =
        Pass::words(routes.sums(even, V::lanesBetween(odd, nextOdd)), routes.sums(nextOdd, even));
    bad = V::either(bad, Pass::refused(words, V::wordsAfter(wordsBefore, words)));
    if (!V::isZero(bad)) break;
    odd = nextOdd;
    wordsBefore = words;
    passed += Pass::kBlock;
  }
  if (passed > 0) std::memcpy(previous, data - unit, digitCount);
  return passed;
}

// The blocks, then route by route (`routeByRoute`) the block that stopped
// them or the routes after the last block.
template <class V, auto routeByRoute>
std::size_t passLaneRoutes(const char* data, std::size_t size, std::size_t digitCount,
                           char* previous, bool stopAtLeadingZero) {
  using Pass = LaneRoutePass<V>;
  std::size_t passed = passLaneRouteBlocks<V>(data, size, digitCount, previous, stopAtLeadingZero);
  return passRestRouteByRoute<V, routeByRoute>(data, size, digitCount, previous, stopAtLeadingZero,
                                               passed,
                                               Pass::kBlock * (digitCount + 1) + Pass::kLane);
}

}  // namespace vector_scan
