// The digit test and the comparison of two routes written once over the vector
// primitives `V` (scan/generic/block64.h).
#pragma once

#include <cstddef>
#include <cstdint>

#include "scan/digit_blocks.h"
#include "scan/generic/block64.h"

namespace vector_scan {

template <class V>
bool copyDigits(char* into, const char* data, std::size_t size) {
  std::size_t j = 0;
  for (; j + 64 <= size; j += 64) {
    Block64<V> block(data + j);
    typename V::Vector bad = V::zero();
    for (std::size_t k = 0; k < Block64<V>::kVectors; ++k) {
      V::store(into + j + k * V::kWidth, block.part[k]);
      bad = V::either(bad, nonDigits<V>(block.part[k]));
    }
    if (!V::isZero(bad)) return false;
  }
  for (; j + V::kWidth <= size; j += V::kWidth) {
    typename V::Vector part = V::load(data + j);
    V::store(into + j, part);
    if (!V::isZero(nonDigits<V>(part))) return false;
  }
  // The tail shorter than a vector: the last vector of the data, over bytes
  // already copied and found digits, or byte by byte in data that short.
  if (j == size) return true;
  if (size < V::kWidth) return plain::copyDigits(into + j, data + j, size - j);
  typename V::Vector last = V::load(data + size - V::kWidth);
  V::store(into + size - V::kWidth, last);
  return V::isZero(nonDigits<V>(last));
}

// The counters of one round of a comparison: for each digit d a vector of
// byte counters gains 1 in lane i when byte i of the later block is d and
// loses 1 when that of the earlier block is; the sums of |later - earlier|
// are kept by groups.
template <class V>
struct BlockCounters {
  typename V::Vector units = V::zero();
  typename V::Vector lanes[10];
  int blocks = 0;  // blocks added so far

  BlockCounters() {
    for (typename V::Vector& lane : lanes) lane = V::zero();
  }

  void add(typename V::Vector before, typename V::Vector after) {
    if (allEqual<V>(before, after)) return;
    ++blocks;
    units = V::sums(units, V::differenceSums(before, after));
    for (int d = 0; d < 10; ++d) {
      typename V::Vector digit = V::splat(static_cast<unsigned char>('0' + d));
      lanes[d] = V::plus(lanes[d], V::minus(V::equal(before, digit), V::equal(after, digit)));
    }
  }

  void takeOutInto(DigitComparison& comparison) const {
    comparison.unitsApart += V::total(units);
    for (int d = 0; d < 10; ++d) {
      comparison.countDifference[static_cast<std::size_t>(d)] += signedByteSum<V>(lanes[d]);
    }
  }
};

// The comparison of `earlier` with `later` block by block; when `copying`,
// the bytes of `later` are also stored at `into` and tested for digits on the
// way. Blocks of equal bytes change nothing and are passed over, 64 bytes at
// a time where all are equal. A lane moves by at most one a block, so the
// counters are taken out before 128 blocks are added: a round.
template <class V, bool copying>
class BlockComparison {
 public:
  static constexpr int kBlocksBeforeWrap = 127;
  static constexpr std::size_t kVectors = Block64<V>::kVectors;

  BlockComparison(const char* earlier, const char* later, char* into)
      : earlier_(earlier), later_(later), into_(into) {}

  // One round from byte j on; gives where it stopped.
  std::size_t round(std::size_t j, std::size_t size, DigitComparison& comparison) {
    BlockCounters<V> counters;
    while (counters.blocks <= kBlocksBeforeWrap - static_cast<int>(kVectors) && j + 64 <= size) {
      bool equal = add64(j, counters);
      j += 64;
      if (equal) j = passEqualBlocks(j, size);
    }
    // Fewer than 64 bytes left: block by block.
    for (; counters.blocks < kBlocksBeforeWrap && j + V::kWidth <= size && j + 64 > size;
         j += V::kWidth) {
      typename V::Vector after = V::load(later_ + j);
      if constexpr (copying) {
        V::store(into_ + j, after);
        bad_ = V::either(bad_, nonDigits<V>(after));
      }
      counters.add(V::load(earlier_ + j), after);
    }
    counters.takeOutInto(comparison);
    return j;
  }

  // A byte that is no digit makes the rest of no use.
  bool allDigits() const { return !copying || V::isZero(bad_); }

 private:
  // Adds the 64 bytes at j; true when they equal those of the earlier route.
  bool add64(std::size_t j, BlockCounters<V>& counters) {
    typename V::Vector before[kVectors], after[kVectors];
    if (loadEqualAt(earlier_ + j, later_ + j, copying ? into_ + j : nullptr, before, after)) {
      return true;
    }
    for (std::size_t k = 0; k < kVectors; ++k) {
      if constexpr (copying) bad_ = V::either(bad_, nonDigits<V>(after[k]));
      counters.add(before[k], after[k]);
    }
    return false;
  }

  // Loads (and copies) 64 bytes; true when they equal those of the earlier
  // route, all digits, so that they are digits.
  static bool loadEqualAt(const char* earlier, const char* later, char* into,
                          typename V::Vector* before, typename V::Vector* after) {
    typename V::Vector equal = V::splat(0xFF);
    for (std::size_t k = 0; k < kVectors; ++k) {
      before[k] = V::load(earlier + k * V::kWidth);
      after[k] = V::load(later + k * V::kWidth);
      if constexpr (copying) V::store(into + k * V::kWidth, after[k]);
      equal = V::both(equal, V::equal(before[k], after[k]));
    }
    return V::bits(equal) == V::kAllBits;
  }

  // Passes (and copies) the 64-byte blocks from j on that equal those of the
  // earlier route; gives where the first other one starts. The most common
  // stretch of a long trip's routes, kept apart from the counters, which
  // would otherwise take the registers of this loop; the pointers are held in
  // locals, which the copy's stores cannot change.
  [[gnu::noinline]] std::size_t passEqualBlocks(std::size_t j, std::size_t size) const {
    const char* earlier = earlier_;
    const char* later = later_;
    char* into = into_;
    typename V::Vector before[kVectors], after[kVectors];
    while (j + 64 <= size &&
           loadEqualAt(earlier + j, later + j, copying ? into + j : nullptr, before, after)) {
      j += 64;
    }
    return j;
  }

  const char* earlier_;
  const char* later_;
  char* into_;
  typename V::Vector bad_ = V::zero();
};

// The bytes from j to the end, fewer than a vector, of data at least a vector
// long: the last vector of both routes with the bytes before j cleared, which
// then add nothing (0 is no digit, and equal in both).
template <class V, bool copying>
bool compareTail(const char* earlier, const char* later, char* into, std::size_t j,
                 std::size_t size, DigitComparison& comparison) {
  using Vector = typename V::Vector;
  const std::size_t at = size - V::kWidth;
  const Vector tail = V::notFirst(V::firstBytes(j - at), V::splat(0xFF));
  Vector after = V::load(later + at);
  if constexpr (copying) {
    V::store(into + at, after);
    if (!V::isZero(V::both(nonDigits<V>(after), tail))) return false;
  }
  BlockCounters<V> counters;
  counters.add(V::both(V::load(earlier + at), tail), V::both(after, tail));
  if (counters.blocks > 0) counters.takeOutInto(comparison);
  return true;
}

template <class V, bool copying>
bool compareBlocks(const char* earlier, const char* later, char* into, std::size_t size,
                   DigitComparison& comparison) {
  BlockComparison<V, copying> blocks(earlier, later, into);
  std::size_t j = 0;
  while (j + V::kWidth <= size) {
    j = blocks.round(j, size, comparison);
    if (!blocks.allDigits()) return false;
  }
  if (j == size) return true;
  if (size >= V::kWidth) return compareTail<V, copying>(earlier, later, into, j, size, comparison);
  if constexpr (copying) {
    return plain::copyAndCompareDigits(into + j, later + j, earlier + j, size - j, comparison);
  }
  plain::compareDigits(earlier + j, later + j, size - j, comparison);
  return true;
}

template <class V>
void compareDigits(const char* earlier, const char* later, std::size_t size,
                   DigitComparison& comparison) {
  compareBlocks<V, false>(earlier, later, nullptr, size, comparison);
}

template <class V>
bool copyAndCompareDigits(char* into, const char* data, const char* earlier, std::size_t size,
                          DigitComparison& comparison) {
  return compareBlocks<V, true>(earlier, data, into, size, comparison);
}

}  // namespace vector_scan
