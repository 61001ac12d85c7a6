// The conversion of text to signed 32-bit integers.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// Converts a whole text: leading spaces, one optional sign, then a decimal
// number in the 32-bit range or a hexadecimal one behind "$", "x", "X", "0x" or
// "0X" (at most 32 bits, taken in two's complement), and nothing after it.
// Gives nothing when the text is not such an integer.
std::optional<std::int32_t> textToInteger(std::string_view text);

// Converts a plain decimal count: digits only, no leading zero, at most
// 2147483647. Gives nothing for any other text.
std::optional<std::int32_t> plainDecimal(std::string_view text);
