// The conversion of text to a signed 32-bit integer. The first four bytes give
// a value whose decimal and hexadecimal texts (every prefix, either case,
// leading zeros, signs) must all convert back to it; the whole input as text
// must convert exactly when, and to what, an independent statement of the
// rules says.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "base/decimal_text.h"
#include "fuzz_support.h"
#include "reading/integer_text.h"
#include "reference_integer.h"

namespace {

std::string hex(std::uint32_t bits, bool upper, bool padded) {
  char text[16];
  std::snprintf(text, sizeof text, padded ? (upper ? "%08X" : "%08x") : (upper ? "%X" : "%x"),
                static_cast<unsigned>(bits));
  return text;
}

void requireConverts(const std::string& text, std::int32_t value) {
  std::optional<std::int32_t> got = textToInteger(text);
  fuzz::require(got == value, "'" + text + "' does not give " + std::to_string(value));
}

void roundTrip(std::uint32_t bits) {
  const std::int32_t value = static_cast<std::int32_t>(bits);
  const std::string decimal = std::to_string(value);
  fuzz::require(decimalText(value) == decimal, "decimal text of " + decimal);
  requireConverts(decimal, value);
  requireConverts("  " + decimal, value);
  std::string magnitude = value < 0 ? decimal.substr(1) : decimal;
  std::string sign = value < 0 ? "-" : "+";
  requireConverts(sign + magnitude, value);
  requireConverts(sign + "0000" + magnitude, value);

  // The bits in two's complement, and "-" with the bits of the negation.
  const std::uint32_t negated = 0u - bits;
  for (const char* prefix : {"$", "x", "X", "0x", "0X"}) {
    for (bool upper : {false, true}) {
      for (bool padded : {false, true}) {
        requireConverts(prefix + hex(bits, upper, padded), value);
        requireConverts("+" + std::string(prefix) + hex(bits, upper, padded), value);
        requireConverts("-" + std::string(prefix) + hex(negated, upper, padded), value);
      }
    }
    requireConverts(std::string(prefix) + "000000000" + hex(bits, true, true), value);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size >= 4) {
    std::uint32_t bits;
    std::memcpy(&bits, data, sizeof bits);
    roundTrip(bits);
  }
  std::string_view text(reinterpret_cast<const char*>(data), size);
  std::optional<std::int32_t> got = textToInteger(text);
  std::optional<std::int32_t> expected = reference::textToInteger(text);
  fuzz::require(got == expected, "'" + std::string(text) + "' converts otherwise than the rules");
  if (got) requireConverts(decimalText(*got), *got);
  return 0;
}
