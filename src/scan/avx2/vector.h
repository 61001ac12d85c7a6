// The vector primitives on AVX2: the members of scan/sse2/vector.h on 32
// bytes. Only scan/avx2/kernels.cpp includes this, compiled for AVX2; the
// program runs it only where the host says the processor can.
#pragma once

#include "scan/scan_form.h"

#ifdef VERIFIER_VECTOR_SCAN
#include <immintrin.h>

#include <cstddef>
#include <cstdint>

struct Avx2 {
  using Vector = __m256i;
  static constexpr std::size_t kWidth = 32;
  // Lanes of 16 bytes, which lookup() and the packs keep apart.
  static constexpr std::size_t kLanes = 2;
  // bits() of a vector whose bytes are all 0xFF.
  static constexpr std::uint64_t kAllBits = 0xFFFFFFFF;

  static Vector load(const char* p) {
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
  }
  static void store(char* p, Vector v) { _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v); }
  static Vector zero() { return _mm256_setzero_si256(); }
  static Vector splat(unsigned char byte) { return _mm256_set1_epi8(static_cast<char>(byte)); }
  static Vector splat64(std::uint64_t word) {
    return _mm256_set1_epi64x(static_cast<long long>(word));
  }
  // The 16 bytes at `low` as the low lane, those at `high` as the high one.
  static Vector loadLanes(const char* low, const char* high) {
    return _mm256_loadu2_m128i(reinterpret_cast<const __m128i*>(high),
                               reinterpret_cast<const __m128i*>(low));
  }
  // The same 16 bytes in every lane.
  static Vector fromLane(const unsigned char* bytes) {
    return _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes)));
  }
  // The high lane of `earlier` as the low lane, the low lane of `later` as the
  // high one.
  static Vector lanesBetween(Vector earlier, Vector later) {
    return _mm256_permute2x128_si256(earlier, later, 0x21);
  }
  // The 64-bit words before those of `later`: the last of `earlier`, then
  // the first three of `later`.
  static Vector wordsAfter(Vector earlier, Vector later) {
    return _mm256_permute4x64_epi64(_mm256_blend_epi32(later, earlier, 0xC0), 0x93);
  }
  // In each lane: the total of the 64-bit words of `a`, then that of `b`.
  static Vector wordTotals(Vector a, Vector b) {
    __m256i halves = _mm256_add_epi64(_mm256_unpacklo_epi64(a, b), _mm256_unpackhi_epi64(a, b));
    return _mm256_add_epi64(halves, _mm256_permute2x128_si256(halves, halves, 0x01));
  }
  // The low lane of `low`, then the high lane of `high`.
  static Vector lanesOf(Vector low, Vector high) { return _mm256_blend_epi32(low, high, 0xF0); }
  // The two lanes the other way round.
  static Vector swappedLanes(Vector v) { return _mm256_permute2x128_si256(v, v, 0x01); }
  // In each lane: the high 64-bit word of the lane of `earlier`, then the
  // low one of `later`.
  static Vector lanesWordBefore(Vector earlier, Vector later) {
    return _mm256_alignr_epi8(later, earlier, 8);
  }

  static Vector equal(Vector a, Vector b) { return _mm256_cmpeq_epi8(a, b); }
  static Vector either(Vector a, Vector b) { return _mm256_or_si256(a, b); }
  static Vector both(Vector a, Vector b) { return _mm256_and_si256(a, b); }
  static Vector notFirst(Vector a, Vector b) { return _mm256_andnot_si256(a, b); }
  static Vector least(Vector a, Vector b) { return _mm256_min_epu8(a, b); }
  static Vector greatest(Vector a, Vector b) { return _mm256_max_epu8(a, b); }
  static Vector minusSaturated(Vector a, Vector b) { return _mm256_subs_epu8(a, b); }
  static Vector minus(Vector a, Vector b) { return _mm256_sub_epi8(a, b); }
  static Vector plus(Vector a, Vector b) { return _mm256_add_epi8(a, b); }
  static Vector differ(Vector a, Vector b) { return _mm256_xor_si256(a, b); }
  // Byte i of a lane: byte (index i & 15) of the lane of `table`, 0 where
  // index i has its top bit set.
  static Vector lookup(Vector table, Vector index) { return _mm256_shuffle_epi8(table, index); }
  // In each lane the 32-bit words of `a`, then of `b`, as 16-bit words
  // (saturated); the sums of each two
  // 16-bit words as 32-bit words.
  static Vector packWords(Vector a, Vector b) { return _mm256_packus_epi32(a, b); }
  static Vector pairSums(Vector v) { return _mm256_madd_epi16(v, _mm256_set1_epi16(1)); }
  // 64-bit words: all ones where `a` is greater (signed).
  static Vector greater64(Vector a, Vector b) { return _mm256_cmpgt_epi64(a, b); }

  static std::uint64_t bits(Vector v) {
    return static_cast<std::uint32_t>(_mm256_movemask_epi8(v));
  }
  static bool isZero(Vector v) { return _mm256_testz_si256(v, v) != 0; }

  static Vector firstBytes(std::size_t count) {
    const __m256i positions =
        _mm256_setr_epi8(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20,
                         21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31);
    return _mm256_cmpgt_epi8(splat(static_cast<unsigned char>(count)), positions);
  }

  static Vector differenceSums(Vector a, Vector b) { return _mm256_sad_epu8(a, b); }
  static Vector sums(Vector a, Vector b) { return _mm256_add_epi64(a, b); }
  static Vector shiftSumsLeft(Vector sums, int bits) {
    return _mm256_sll_epi64(sums, _mm_cvtsi32_si128(bits));
  }
  static std::uint64_t total(Vector sums) {
    __m128i halves = _mm_add_epi64(_mm256_castsi256_si128(sums), _mm256_extracti128_si256(sums, 1));
    return static_cast<std::uint64_t>(_mm_cvtsi128_si64(halves)) +
           static_cast<std::uint64_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(halves, halves)));
  }
};
#endif
