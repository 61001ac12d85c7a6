#include "jury/digit_profile.h"

#include <algorithm>

#include "reading/scan_form.h"

#ifdef VERIFIER_VECTOR_SCAN
#include <emmintrin.h>
#endif

namespace {

#ifdef VERIFIER_VECTOR_SCAN
std::int64_t lanesAdded(__m128i counts) {
  __m128i sums = _mm_sad_epu8(counts, _mm_setzero_si128());
  return _mm_cvtsi128_si64(sums) + _mm_cvtsi128_si64(_mm_unpackhi_epi64(sums, sums));
}

// Counts each digit in blocks of 16 bytes from `from`, at most 255 blocks (so
// that no byte counter overflows), up to the first block that holds a space
// or a code-26 byte when `stopAtRouteEnd`. Gives where it stopped.
const char* addBlockCounts(const char* from, std::size_t blocks, bool stopAtRouteEnd,
                           DigitProfile& profile) {
  __m128i counts[10];
  for (__m128i& count : counts) count = _mm_setzero_si128();
  const __m128i space = _mm_set1_epi8(' ');
  const __m128i endOfData = _mm_set1_epi8('\x1a');
  const char* at = from;
  for (std::size_t b = 0; b < blocks; ++b, at += 16) {
    __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    __m128i stops = _mm_or_si128(_mm_cmpeq_epi8(bytes, space), _mm_cmpeq_epi8(bytes, endOfData));
    if (stopAtRouteEnd && _mm_movemask_epi8(stops) != 0) break;
    for (int v = 0; v < 10; ++v) {
      __m128i digit = _mm_set1_epi8(static_cast<char>('0' + v));
      counts[v] = _mm_sub_epi8(counts[v], _mm_cmpeq_epi8(bytes, digit));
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
  return c == ' ' || c == '\x1a';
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
  while (end - at >= 16) {
    std::size_t blocks = std::min(kBlocksAtOnce, static_cast<std::size_t>(end - at) / 16);
    at = addBlockCounts(at, blocks, false, profile);
  }
#endif
  addByteCounts(std::string_view(at, static_cast<std::size_t>(end - at)), profile);
}

const char* profileToRouteEnd(const char* from, const char* to, DigitProfile& profile) {
  const char* at = from;
#ifdef VERIFIER_VECTOR_SCAN
  constexpr std::size_t kBlocksAtOnce = 255;
  while (to - at >= 16) {
    std::size_t blocks = std::min(kBlocksAtOnce, static_cast<std::size_t>(to - at) / 16);
    const char* stop = addBlockCounts(at, blocks, true, profile);
    bool stopped = stop != at + 16 * blocks;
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
  __m128i sums = _mm_setzero_si128();
  for (; j + 16 <= n; j += 16) {
    __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + j));
    __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + j));
    sums = _mm_add_epi64(sums, _mm_sad_epu8(x, y));
  }
  sum = static_cast<std::uint64_t>(_mm_cvtsi128_si64(sums)) +
        static_cast<std::uint64_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(sums, sums)));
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
