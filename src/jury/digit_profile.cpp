#include "jury/digit_profile.h"

#include <algorithm>

#include "reading/byte_codes.h"
#include "reading/vector_sse2.h"

namespace {

#ifdef VERIFIER_VECTOR_SCAN
using V = Sse2;

std::int64_t lanesAdded(V::Vector counts) {
  return static_cast<std::int64_t>(V::total(V::differenceSums(counts, V::zero())));
}

// Counts each digit in blocks of 16 bytes from `from`, at most 255 blocks (so
// that no byte counter overflows), up to the first block that holds a space
// or a code-26 byte when `stopAtRouteEnd`. Gives where it stopped.
const char* addBlockCounts(const char* from, std::size_t blocks, bool stopAtRouteEnd,
                           DigitProfile& profile) {
  V::Vector counts[10];
  for (V::Vector& count : counts) count = V::zero();
  const V::Vector space = V::splat(' ');
  const V::Vector endOfData = V::splat(kEndOfData);
  const char* at = from;
  for (std::size_t b = 0; b < blocks; ++b, at += V::kWidth) {
    V::Vector bytes = V::load(at);
    V::Vector stops = V::either(V::equal(bytes, space), V::equal(bytes, endOfData));
    if (stopAtRouteEnd && V::bits(stops) != 0) break;
    for (unsigned v = 0; v < 10; ++v) {
      V::Vector digit = V::splat(static_cast<unsigned char>('0' + v));
      counts[v] = V::minus(counts[v], V::equal(bytes, digit));
    }
  }
  std::int64_t atMost = 0;
  for (std::size_t v = 0; v < 10; ++v) {
    atMost += lanesAdded(counts[v]);
    profile.atMost[v] += atMost;
  }
  return at;
}
#endif

void addByteCounts(std::string_view bytes, DigitProfile& profile) {
  for (char c : bytes) {
    unsigned value = static_cast<unsigned char>(c) - unsigned{'0'};
    for (unsigned v = value; v < 10; ++v) ++profile.atMost[v];
  }
}

bool isRouteEnd(char c) {
  return c == ' ' || static_cast<unsigned char>(c) == kEndOfData;
}

}  // namespace

DigitProfile profileOf(std::string_view route) {
  DigitProfile profile;
  addToProfile(route, profile);
  return profile;
}

void addToProfile(std::string_view route, DigitProfile& profile) {
  const char* at = route.data();
  const char* end = at + route.size();
#ifdef VERIFIER_VECTOR_SCAN
  constexpr std::size_t kBlocksAtOnce = 255;
  while (end - at >= static_cast<std::ptrdiff_t>(V::kWidth)) {
    std::size_t blocks = std::min(kBlocksAtOnce, static_cast<std::size_t>(end - at) / V::kWidth);
    at = addBlockCounts(at, blocks, false, profile);
  }
#endif
  addByteCounts(std::string_view(at, static_cast<std::size_t>(end - at)), profile);
}

const char* profileToRouteEnd(const char* from, const char* to, DigitProfile& profile) {
  const char* at = from;
#ifdef VERIFIER_VECTOR_SCAN
  constexpr std::size_t kBlocksAtOnce = 255;
  while (to - at >= static_cast<std::ptrdiff_t>(V::kWidth)) {
    std::size_t blocks = std::min(kBlocksAtOnce, static_cast<std::size_t>(to - at) / V::kWidth);
    const char* stop = addBlockCounts(at, blocks, true, profile);
    bool stopped = stop != at + V::kWidth * blocks;
    at = stop;
    if (stopped) break;
  }
#endif
  const char* stop = std::find_if(at, to, isRouteEnd);
  addByteCounts(std::string_view(at, static_cast<std::size_t>(stop - at)), profile);
  return stop;
}

std::int64_t profileDistance(const DigitProfile& a, const DigitProfile& b) {
  std::int64_t distance = 0;
  for (std::size_t v = 0; v < 9; ++v) {
    std::int64_t difference = a.atMost[v] - b.atMost[v];
    distance += difference < 0 ? -difference : difference;
  }
  return distance;
}

std::uint64_t digitDifferenceSum(const char* a, const char* b, std::size_t n) {
  std::uint64_t sum = 0;
  std::size_t j = 0;
#ifdef VERIFIER_VECTOR_SCAN
  V::Vector sums = V::zero();
  for (; j + V::kWidth <= n; j += V::kWidth) {
    sums = V::sums(sums, V::differenceSums(V::load(a + j), V::load(b + j)));
  }
  sum = V::total(sums);
#endif
  for (; j < n; ++j) {
    int difference = static_cast<unsigned char>(a[j]) - static_cast<unsigned char>(b[j]);
    sum += static_cast<std::uint64_t>(difference < 0 ? -difference : difference);
  }
  return sum;
}

std::int64_t pairLeastCount(std::string_view s, std::string_view t) {
  std::int64_t steps = profileDistance(profileOf(s), profileOf(t));
  std::uint64_t inPlace = digitDifferenceSum(s.data(), t.data(), s.size());
  return inPlace == static_cast<std::uint64_t>(steps) ? steps : steps + 1;
}
