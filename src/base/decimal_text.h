// Integers as plain decimal text.
#pragma once

#include <cstdint>
#include <string>

// No leading zeros, a hyphen-minus for negative values; the whole 64-bit range.
std::string decimalText(std::int64_t value);
