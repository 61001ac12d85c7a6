// The scans over the route numbers of line 2: the digit test, and the
// comparison of two routes digit by digit that decides a transfer, in a plain
// form and vector forms (see scan/scan_form.h; the vector forms are written once in
// scan/generic/digit_blocks.h).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "scan/scan_form.h"

// What a transfer is decided by, gathered over the positions of two routes,
// piece by piece: the sum of |later[j] - earlier[j]| and, for each digit, how
// many more times it stands in the later route than in the earlier one.
struct DigitComparison {
  std::uint64_t unitsApart = 0;
  // Indexed by the low four bits of the character: one counter a digit. No
  // count exceeds the length of a route, a signed 32-bit number.
  std::array<std::int32_t, 16> countDifference{};

  // At most one unit apart (the same route, or one digit moved by one), or
  // the same digits in another order.
  bool allowsTransfer() const;
};

namespace plain {
// Copies [data, data + size) to `into` and tells whether every byte is a digit
// 0 to 9 (when not, what was copied is of no use).
bool copyDigits(char* into, const char* data, std::size_t size);
// Adds positions 0..size-1 of two routes of digits to `comparison`.
void compareDigits(const char* earlier, const char* later, std::size_t size,
                   DigitComparison& comparison);
// Both in one pass: copies [data, data + size) to `into`, tells whether every
// byte is a digit, and adds the positions of `earlier`, which are all digits,
// and the copy to `comparison` (when not all are digits, what was copied and
// added is of no use).
bool copyAndCompareDigits(char* into, const char* data, const char* earlier, std::size_t size,
                          DigitComparison& comparison);
}  // namespace plain
