/*
 * Tests and compares routes one byte at a time; the vector forms use these loops for data shorter
 * than a vector. Differing positions are gathered in the caller's DigitComparison, which may be
 * filled over several calls. allowsTransfer gives its answer once all positions are in.
 */
#include "scan/digit_blocks.h"

namespace {

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

void comparePosition(char earlier, char later, DigitComparison& comparison) {
  int difference = static_cast<unsigned char>(later) - static_cast<unsigned char>(earlier);
  comparison.unitsApart += static_cast<std::uint64_t>(difference < 0 ? -difference : difference);
  // The low four bits of '0' to '9' are the digit: 3 becoming 5 lowers counter 3 and raises
  // counter 5.
  --comparison.countDifference[static_cast<unsigned char>(earlier) & 15u];
  ++comparison.countDifference[static_cast<unsigned char>(later) & 15u];
}

}  // namespace

bool DigitComparison::allowsTransfer() const {
  if (unitsApart <= 1) return true;
  // 12 and 21 are 2 units apart, yet each counter is back at 0.
  for (std::int32_t count : countDifference) {
    if (count != 0) return false;
  }
  return true;
}

namespace plain {

bool copyDigits(char* into, const char* data, std::size_t size) {
  // No early exit: a loop that the compiler may turn into vector code itself.
  unsigned nonDigits = 0;
  for (std::size_t j = 0; j < size; ++j) {
    into[j] = data[j];
    nonDigits |= isDigit(data[j]) ? 0u : 1u;
  }
  return nonDigits == 0;
}

void compareDigits(const char* earlier, const char* later, std::size_t size,
                   DigitComparison& comparison) {
  // Equal positions add nothing.
  for (std::size_t j = 0; j < size; ++j) {
    if (earlier[j] != later[j]) comparePosition(earlier[j], later[j], comparison);
  }
}

bool copyAndCompareDigits(char* into, const char* data, const char* earlier, std::size_t size,
                          DigitComparison& comparison) {
  // Non-digits end it here, with `comparison` still untouched.
  if (!plain::copyDigits(into, data, size)) return false;
  plain::compareDigits(earlier, into, size, comparison);
  return true;
}

}  // namespace plain
