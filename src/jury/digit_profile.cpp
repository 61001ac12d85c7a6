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

// Adds the counts of `blocks` blocks of 16 bytes, at most 255 of them, so
// that no byte counter overflows.
void addBlockCounts(const char* data, std::size_t blocks, DigitProfile& profile) {
  __m128i counts[10];
  for (__m128i& count : counts) count = _mm_setzero_si128();
  const __m128i zero = _mm_set1_epi8('0');
  for (std::size_t b = 0; b < blocks; ++b) {
    __m128i value =
        _mm_sub_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(data + 16 * b)), zero);
    for (int v = 0; v < 10; ++v) {
      // value <= v, unsigned: the bytes below '0' wrapped above 9.
      __m128i atMost =
          _mm_cmpeq_epi8(_mm_min_epu8(value, _mm_set1_epi8(static_cast<char>(v))), value);
      counts[v] = _mm_sub_epi8(counts[v], atMost);
    }
  }
  for (std::size_t v = 0; v < 10; ++v) profile.atMost[v] += lanesAdded(counts[v]);
}
#endif

void addByteCounts(std::string_view bytes, DigitProfile& profile) {
  for (char c : bytes) {
    unsigned value = static_cast<unsigned char>(c) - unsigned{'0'};
    for (unsigned v = value; v < 10; ++v) ++profile.atMost[v];
  }
}

}  // namespace

DigitProfile profileOf(std::string_view route) {
  DigitProfile profile;
  std::size_t done = 0;
#ifdef VERIFIER_VECTOR_SCAN
  constexpr std::size_t kBlocksAtOnce = 255;
  std::size_t blocks = route.size() / 16;
  while (done / 16 < blocks) {
    std::size_t now = std::min(kBlocksAtOnce, blocks - done / 16);
    addBlockCounts(route.data() + done, now, profile);
    done += 16 * now;
  }
#endif
  addByteCounts(route.substr(done), profile);
  return profile;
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
