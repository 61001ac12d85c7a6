// The pass over routes that fill most of one to eight vectors, one route
// kVectors vectors (the members beyond scan/generic/block64.h: fromLane,
// lookup, wordTotals, lanesOf, swappedLanes, lanesWordBefore, splat64,
// differ, greater64), written once over the vector primitives `V` of a set
// whose vectors hold several lanes of 16 bytes and that looks bytes up in a
// table of 16 a lane.
// Two routes at a time and no branch but one for the two: each route is
// tested against a range of bytes a place (digits, the space, a first digit
// that is not 0), and its transfer from the route before on one or two words
// a route: the sum of absolute differences with the route before, and five
// sums of weights that tell the counts of the digits 1 to 9 (digits 1 and 2,
// 3 and 4, 5 and 6, 7 and 8, 9 alone). The first digit of a pair weighs 1 and
// the second as much as the longest route has digits: two counts of a pair
// with the same sum differ by that many of the first digit, so that two
// routes with equal sums and other counts would need, in one of them, that
// many of one digit and one more digit. Two routes of one length whose counts
// of 1 to 9 agree hold as many zeros too: the sums are equal exactly when the
// routes hold the same digits.
// A block of two that is not passed whole is left to the caller's pass route
// by route, which stops where the first of them needs a closer look.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "scan/generic/block64.h"

namespace vector_scan {

template <class V, std::size_t kVectors>
class RegisterRoutePass {
 public:
  using Vector = typename V::Vector;
  static constexpr std::size_t kLoaded = V::kWidth * kVectors;
  // The longest route: it and its space fill the vectors.
  static constexpr std::size_t kLongest = kLoaded - 1;
  static constexpr std::size_t kBlock = 2;
  // The weight of a pair's second digit. A route whose sums equal another's
  // with other counts would hold this many of one digit and one more digit
  // beside them: more than kLongest.
  static constexpr unsigned kSecondWeight = kLongest;
  // The weights of this many of a route's vectors are added byte by byte
  // before they are summed: below 256.
  static constexpr std::size_t kAddedVectors = 255 / kSecondWeight;
  static_assert(kAddedVectors >= 1);

  // The fields of a route's words: in the first, from bit 0, the sum of
  // differences with the route before (at most 9 a digit); then, in the first
  // as long as they fit and in the second from the same bit on, the four
  // pairs' sums and the count of 9s.
  static constexpr int kUnitsField = std::bit_width(9 * kLongest);
  struct Place {
    std::size_t word;
    int at;
  };
  static constexpr std::array<Place, 5> kPlaces = [] {
    std::array<Place, 5> places{};
    std::size_t word = 0;
    int at = kUnitsField;
    for (std::size_t sum = 0; sum < 5; ++sum) {
      int width = static_cast<int>(std::bit_width(sum < 4 ? kSecondWeight * kLongest : kLongest));
      if (at + width > 64) {
        ++word;
        at = kUnitsField;
      }
      places[sum] = {word, at};
      at += width;
    }
    return places;
  }();
  static constexpr std::size_t kWords = kPlaces[4].word + 1;
  static_assert(kWords <= 2);
  struct Words {
    Vector word[kWords];
  };

  RegisterRoutePass(std::size_t digitCount, bool stopAtLeadingZero) {
    static_assert(kLoaded <= RoutePlaces<V>::kMost);
    const RoutePlaces<V> places(digitCount, stopAtLeadingZero, kLoaded);
    for (std::size_t v = 0; v < kVectors; ++v) {
      low_[v] = V::load(reinterpret_cast<const char*>(places.low) + V::kWidth * v);
      span_[v] = V::load(reinterpret_cast<const char*>(places.span) + V::kWidth * v);
      beyond_[v] = V::load(reinterpret_cast<const char*>(places.beyond) + V::kWidth * v);
    }
    for (std::size_t sum = 0; sum < 5; ++sum) {
      // A digit's low four bits are its value; a byte with its top bit set
      // looks up 0.
      unsigned char table[16] = {};
      table[2 * sum + 1] = 1;
      if (sum < 4) table[2 * sum + 2] = kSecondWeight;
      weights_[sum] = V::fromLane(table);
    }
  }

  // The route at `data`: its vectors as loaded, and nonzero bytes in `bad`
  // where it is not what its place allows.
  void load(const char* data, Vector* route, Vector& bad) const {
    for (std::size_t v = 0; v < kVectors; ++v) {
      route[v] = V::load(data + V::kWidth * v);
      bad = V::either(bad, V::minusSaturated(V::minus(route[v], low_[v]), span_[v]));
    }
  }

  // A route's bytes: its digits kept, every byte from its space on made 0xFF,
  // which weighs nothing and which is the same in every route.
  void keepDigits(Vector* route) const {
    for (std::size_t v = 0; v < kVectors; ++v) route[v] = V::greatest(route[v], beyond_[v]);
  }

  // 64-bit words whose totals are the route's words (keepDigits() routes). No
  // field overflows, in a word or in the total.
  Words words(const Vector* route, const Vector* before) const {
    Words words;
    for (Vector& word : words.word) word = V::zero();
    for (std::size_t v = 0; v < kVectors; ++v) {
      words.word[0] = V::sums(words.word[0], V::differenceSums(route[v], before[v]));
    }
    for (std::size_t sum = 0; sum < 5; ++sum) {
      Vector sums = V::zero();
      for (std::size_t v = 0; v < kVectors; v += kAddedVectors) {
        Vector weights = V::lookup(weights_[sum], route[v]);
        for (std::size_t w = v + 1; w < std::min(v + kAddedVectors, kVectors); ++w) {
          weights = V::plus(weights, V::lookup(weights_[sum], route[w]));
        }
        sums = V::sums(sums, V::differenceSums(weights, V::zero()));
      }
      Vector& word = words.word[kPlaces[sum].word];
      word = V::sums(word, V::shiftSumsLeft(sums, kPlaces[sum].at));
    }
    return words;
  }

  // The words of a block's two routes, in every lane the first route's word,
  // then the second's: of one word a route, in both lanes; of two, the first
  // words in the low lane, the second in the high one.
  static Vector blockWords(const Words& first, const Words& second) {
    Vector words = V::wordTotals(first.word[0], second.word[0]);
    if constexpr (kWords == 2) {
      words = V::lanesOf(words, V::wordTotals(first.word[1], second.word[1]));
    }
    return words;
  }

  // Nonzero in the 64-bit words of routes that the route before (its words in
  // `wordsBefore`, blockWords()) may not change to: their digit counts differ
  // and so does more than one unit.
  static Vector refused(Vector words, Vector wordsBefore) {
    const Vector units = V::splat64((std::uint64_t{1} << kUnitsField) - 1);
    Vector counts = V::notFirst(units, V::differ(words, wordsBefore));
    // The second words hold no units: only the low lane can be refused.
    if constexpr (kWords == 2) counts = V::either(counts, V::swappedLanes(counts));
    return V::both(counts, V::greater64(V::both(words, units), V::splat64(1)));
  }

 private:
  Vector low_[kVectors];
  Vector span_[kVectors];
  Vector beyond_[kVectors];
  Vector weights_[5];
};

// Passes over whole blocks of two routes of `digitCount` (up to
// RegisterRoutePass::kLongest) digits and their spaces at `data` while each
// of them is digits and a space (not beginning with 0 when
// `stopAtLeadingZero`) that the route before may change to, the route before
// the first in `previous`, as ScanKernels::passShortRoutes does; gives how
// many routes it passed over, and leaves the last of them in `previous`.
template <class V, std::size_t kVectors>
std::size_t passRegisterRouteBlocks(const char* data, std::size_t size, std::size_t digitCount,
                                    char* previous, bool stopAtLeadingZero) {
  using Vector = typename V::Vector;
  using Pass = RegisterRoutePass<V, kVectors>;
  const std::size_t unit = digitCount + 1;
  // The loads of a block read kLoaded bytes from its second route on.
  const std::size_t needed = unit + Pass::kLoaded;
  Pass routes(digitCount, stopAtLeadingZero);
  Vector before[kVectors];
  Vector ignored = V::zero();
  routes.load(previous, before, ignored);
  routes.keepDigits(before);
  const typename Pass::Words wordsOfBefore = routes.words(before, before);
  Vector beforeWords = Pass::blockWords(wordsOfBefore, wordsOfBefore);
  std::size_t passed = 0;
  for (; size >= needed; data += Pass::kBlock * unit, size -= Pass::kBlock * unit) {
    Vector first[kVectors];
    Vector second[kVectors];
    Vector bad = V::zero();
    routes.load(data, first, bad);
    routes.load(data + unit, second, bad);
    routes.keepDigits(first);
    routes.keepDigits(second);
    Vector words = Pass::blockWords(routes.words(first, before), routes.words(second, first));
    bad = V::either(bad, Pass::refused(words, V::lanesWordBefore(beforeWords, words)));
    if (!V::isZero(bad)) break;
    std::copy(second, second + kVectors, before);
    beforeWords = words;
    passed += Pass::kBlock;
  }
  if (passed > 0) std::memcpy(previous, data - unit, digitCount);
  return passed;
}

// The blocks, then route by route (`routeByRoute`) the block that stopped
// them or the routes after the last block.
template <class V, std::size_t kVectors, auto routeByRoute>
std::size_t passRegisterRoutes(const char* data, std::size_t size, std::size_t digitCount,
                               char* previous, bool stopAtLeadingZero) {
  using Pass = RegisterRoutePass<V, kVectors>;
  std::size_t passed =
      passRegisterRouteBlocks<V, kVectors>(data, size, digitCount, previous, stopAtLeadingZero);
  return passRestRouteByRoute<V, routeByRoute>(data, size, digitCount, previous, stopAtLeadingZero,
                                               passed,
                                               Pass::kBlock * (digitCount + 1) + Pass::kLoaded);
}

}  // namespace vector_scan
