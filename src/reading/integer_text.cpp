#include "reading/integer_text.h"

namespace {

int hexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Length of a hexadecimal prefix at the start of `text`, 0 when there is none.
std::size_t hexPrefixLength(std::string_view text) {
  if (text.empty()) return 0;
  if (text[0] == '$' || text[0] == 'x' || text[0] == 'X') return 1;
  if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) return 2;
  return 0;
}

std::optional<std::uint32_t> hexValue(std::string_view digits) {
  if (digits.empty()) return std::nullopt;
  std::uint32_t value = 0;
  for (char c : digits) {
    int digit = hexDigitValue(c);
    if (digit < 0 || value > 0x0FFFFFFFu) return std::nullopt;
    value = value * 16 + static_cast<std::uint32_t>(digit);
  }
  return value;
}

// The magnitude of a decimal number, at most 2147483649 (the last digit is
// added after the check), or nothing.
std::optional<std::uint32_t> decimalValue(std::string_view digits) {
  if (digits.empty()) return std::nullopt;
  std::uint32_t value = 0;
  for (char c : digits) {
    if (c < '0' || c > '9' || value > 214748364u) return std::nullopt;
    value = value * 10 + static_cast<std::uint32_t>(c - '0');
  }
  return value;
}

}  // namespace

std::optional<std::int32_t> textToInteger(std::string_view text) {
  std::size_t start = text.find_first_not_of(' ');
  if (start == std::string_view::npos) return std::nullopt;
  text.remove_prefix(start);
  bool negative = false;
  if (text[0] == '+' || text[0] == '-') {
    negative = text[0] == '-';
    text.remove_prefix(1);
  }
  if (std::size_t prefix = hexPrefixLength(text); prefix > 0) {
    std::optional<std::uint32_t> bits = hexValue(text.substr(prefix));
    if (!bits) return std::nullopt;
    // Negation modulo 2^32, then the bits as a two's-complement number.
    std::uint32_t result = negative ? 0u - *bits : *bits;
    return static_cast<std::int32_t>(result);
  }
  std::optional<std::uint32_t> magnitude = decimalValue(text);
  if (!magnitude) return std::nullopt;
  if (negative) {
    if (*magnitude > 2147483648u) return std::nullopt;
    return static_cast<std::int32_t>(-static_cast<std::int64_t>(*magnitude));
  }
  if (*magnitude > 2147483647u) return std::nullopt;
  return static_cast<std::int32_t>(*magnitude);
}

std::optional<std::int32_t> plainDecimal(std::string_view text) {
  if (text.size() > 1 && text[0] == '0') return std::nullopt;
  std::optional<std::uint32_t> magnitude = decimalValue(text);
  if (!magnitude || *magnitude > 2147483647u) return std::nullopt;
  return static_cast<std::int32_t>(*magnitude);
}
