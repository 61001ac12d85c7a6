// The vector primitives on SSE2, over which the kernels of scan/generic/ are
// written. Another instruction set is another struct of the same members
// (scan/avx2/vector.h).
#pragma once

#include "scan/scan_form.h"

#ifdef VERIFIER_VECTOR_SCAN
#include <emmintrin.h>

#include <cstddef>
#include <cstdint>

struct Sse2 {
  using Vector = __m128i;
  static constexpr std::size_t kWidth = 16;
  // bits() of a vector whose bytes are all 0xFF.
  static constexpr std::uint64_t kAllBits = 0xFFFF;

  static Vector load(const char* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
  static void store(char* p, Vector v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v); }
  static Vector zero() { return _mm_setzero_si128(); }
  static Vector splat(unsigned char byte) { return _mm_set1_epi8(static_cast<char>(byte)); }

  // Byte by byte: 0xFF where equal, else 0.
  static Vector equal(Vector a, Vector b) { return _mm_cmpeq_epi8(a, b); }
  static Vector either(Vector a, Vector b) { return _mm_or_si128(a, b); }
  static Vector both(Vector a, Vector b) { return _mm_and_si128(a, b); }
  // b where a is 0, 0 elsewhere, bit by bit.
  static Vector notFirst(Vector a, Vector b) { return _mm_andnot_si128(a, b); }
  static Vector least(Vector a, Vector b) { return _mm_min_epu8(a, b); }
  // a - b byte by byte, saturated at 0; and wrapping.
  static Vector minusSaturated(Vector a, Vector b) { return _mm_subs_epu8(a, b); }
  static Vector minus(Vector a, Vector b) { return _mm_sub_epi8(a, b); }
  static Vector plus(Vector a, Vector b) { return _mm_add_epi8(a, b); }

  // Of each 16-bit word, the byte at its even place (its low byte), or the
  // one at its odd place moved there, the other cleared; the words of `a`,
  // then of `b`, as bytes (saturated).
  static Vector evenBytes(Vector v) { return _mm_and_si128(v, _mm_set1_epi16(0xFF)); }
  static Vector oddBytes(Vector v) { return _mm_srli_epi16(v, 8); }
  static Vector packBytes(Vector a, Vector b) { return _mm_packus_epi16(a, b); }

  // Byte i of the result is byte i - bytes of `v` (towardsEnd) or byte
  // i + bytes (towardsStart); 0 where there is none.
  template <int bytes>
  static Vector towardsEnd(Vector v) {
    return _mm_slli_si128(v, bytes);
  }
  template <int bytes>
  static Vector towardsStart(Vector v) {
    return _mm_srli_si128(v, bytes);
  }

  // The last byte of `v`.
  static unsigned lastByte(Vector v) { return static_cast<unsigned>(_mm_extract_epi16(v, 7)) >> 8; }

  // The top bit of each byte, byte i as bit i.
  static std::uint64_t bits(Vector v) { return static_cast<std::uint32_t>(_mm_movemask_epi8(v)); }
  static bool isZero(Vector v) { return bits(equal(v, zero())) == kAllBits; }

  // 0xFF in the first `count` bytes (0 to kWidth), 0 in the others.
  static Vector firstBytes(std::size_t count) {
    const __m128i positions = _mm_setr_epi8(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
    return _mm_cmplt_epi8(positions, splat(static_cast<unsigned char>(count)));
  }

  // Sums of |a - b| over groups of bytes, kept apart until total() adds them
  // up; sums() adds two such vectors, shiftSumsLeft() moves each group's sum
  // `bits` places up.
  static Vector differenceSums(Vector a, Vector b) { return _mm_sad_epu8(a, b); }
  static Vector sums(Vector a, Vector b) { return _mm_add_epi64(a, b); }
  static Vector shiftSumsLeft(Vector sums, int bits) {
    return _mm_sll_epi64(sums, _mm_cvtsi32_si128(bits));
  }
  static std::uint64_t total(Vector sums) {
    return static_cast<std::uint64_t>(_mm_cvtsi128_si64(sums)) +
           static_cast<std::uint64_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(sums, sums)));
  }
};
#endif
