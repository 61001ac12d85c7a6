/*
 * Counts digits and sums byte differences one byte at a time; the vector forms finish their work
 * with these loops.
 */
#include "scan/digit_counts.h"

#include "scan/byte_codes.h"

namespace plain {

const char* countDigits(const char* from, const char* to, bool toRouteEnd, std::int64_t* counts) {
  for (; from != to; ++from) {
    unsigned char c = static_cast<unsigned char>(*from);
    if (toRouteEnd && (c == ' ' || c == kEndOfData)) break;
    // A byte below '0' wraps to a huge unsigned value, so the one test against 10 rejects both
    // sides.
    unsigned value = c - unsigned{'0'};
    if (value < 10) ++counts[value];
  }
  return from;
}

std::uint64_t differenceSum(const char* a, const char* b, std::size_t size) {
  std::uint64_t sum = 0;
  for (std::size_t j = 0; j < size; ++j) {
    int difference = static_cast<unsigned char>(a[j]) - static_cast<unsigned char>(b[j]);
    sum += static_cast<std::uint64_t>(difference < 0 ? -difference : difference);
  }
  return sum;
}

}  // namespace plain
