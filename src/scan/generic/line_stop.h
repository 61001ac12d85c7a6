// The line-stop searches written once over the vector primitives `V`
// (scan/generic/block64.h).
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

#include "scan/byte_codes.h"
#include "scan/generic/block64.h"
#include "scan/line_stop.h"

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

// Moves the bytes of `kept` whose count in `shifts` has bit `step` set by
// that bit towards the start, with their counts unless `last`.
template <class V, int step, bool last = false>
void shiftBy(typename V::Vector& kept, typename V::Vector& shifts) {
  const typename V::Vector bit = V::splat(1 << step);
  typename V::Vector moving = V::equal(V::both(shifts, bit), bit);
  kept = V::either(V::notFirst(moving, kept),
                   V::template towardsStart<1 << step>(V::both(moving, kept)));
  if constexpr (!last) {
    shifts = V::either(V::notFirst(moving, shifts),
                       V::template towardsStart<1 << step>(V::both(moving, shifts)));
  }
}

// The bytes of `block` that are no carriage return (`returns`, 0xFF where
// one stands), moved to its start in their order, then zeros; `dropped`
// becomes the number of carriage returns. Each kept byte moves by the number
// of carriage returns before it, in steps of 1, 2, 4 and 8 bytes: after each
// step the kept bytes still stand apart and in order, so that a step never
// moves one onto another. One carriage return alone (as after each route of
// a trip) needs the first step only. Written for vectors of 16 bytes: on 32
// (AVX2) every shift crosses the register's halves and the steps' latency
// outweighs the halved count (a carriage return after every byte: 6 % slower
// than on 16 bytes, with 38 % fewer instructions), so that the AVX2 form
// takes the SSE2 form's.
template <class V>
inline typename V::Vector compacted(typename V::Vector block, typename V::Vector returns,
                                    std::size_t& dropped) {
  static_assert(V::kWidth == 16);
  typename V::Vector before = V::both(returns, V::splat(1));
  before = V::plus(before, V::template towardsEnd<1>(before));
  before = V::plus(before, V::template towardsEnd<2>(before));
  before = V::plus(before, V::template towardsEnd<4>(before));
  before = V::plus(before, V::template towardsEnd<8>(before));
  dropped = V::lastByte(before);
  typename V::Vector kept = V::notFirst(returns, block);
  typename V::Vector shifts = V::notFirst(returns, before);
  if (dropped == 1) {
    shiftBy<V, 0, true>(kept, shifts);
    return kept;
  }
  shiftBy<V, 0>(kept, shifts);
  shiftBy<V, 1>(kept, shifts);
  shiftBy<V, 2>(kept, shifts);
  shiftBy<V, 3, true>(kept, shifts);
  return kept;
}

// A vector at a time: one without carriage returns is stored whole, one of
// them only is passed over, any other is compacted and stored whole, the next
// store going over its tail; two vectors whose every other byte is a carriage
// return, the same places in both (as where one follows every byte), give
// their other bytes as one vector. Stores stay inside `into`: each ends at
// most a vector beyond the bytes kept so far, and before the last vector is
// loaded that many bytes at least are still to come.
template <class V>
std::size_t dropCarriageReturns(char* into, const char* from, const char* to) {
  const typename V::Vector carriageReturn = V::splat(kCarriageReturn);
  constexpr std::ptrdiff_t kWidth = static_cast<std::ptrdiff_t>(V::kWidth);
  // bits() where carriage returns stand at the odd places, at the even ones.
  constexpr std::uint64_t kOddPlaces = V::kAllBits / 3 * 2;
  constexpr std::uint64_t kEvenPlaces = V::kAllBits / 3;
  char* out = into;
  for (; to - from >= kWidth; from += kWidth) {
    typename V::Vector block = V::load(from);
    typename V::Vector returns = V::equal(block, carriageReturn);
    std::uint64_t bits = V::bits(returns);
    if ((bits == kOddPlaces || bits == kEvenPlaces) && to - from >= 2 * kWidth) {
      typename V::Vector next = V::load(from + kWidth);
      if (V::bits(V::equal(next, carriageReturn)) == bits) {
        V::store(out, bits == kOddPlaces ? V::packBytes(V::evenBytes(block), V::evenBytes(next))
                                         : V::packBytes(V::oddBytes(block), V::oddBytes(next)));
        out += kWidth;
        from += kWidth;
        continue;
      }
    }
    if (bits == 0) {
      V::store(out, block);
      out += kWidth;
    } else if (bits != V::kAllBits) {
      std::size_t dropped = 0;
      V::store(out, compacted<V>(block, returns, dropped));
      out += V::kWidth - dropped;
    }
  }
  return static_cast<std::size_t>(out - into) + plain::dropCarriageReturns(out, from, to);
}

}  // namespace vector_scan
