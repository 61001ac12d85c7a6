#include "verification/route_excerpt.h"

#include <algorithm>

namespace {
constexpr std::size_t kWholeUpTo = 24;
constexpr std::size_t kEndDigits = 10;
}  // namespace

bool routesExcerpted(std::size_t digitCount) {
  return digitCount > kWholeUpTo;
}

std::string routeExcerpt(std::string_view digits) {
  if (!routesExcerpted(digits.size())) return std::string(digits);
  return std::string(digits.substr(0, kEndDigits)) + "..." +
         std::string(digits.substr(digits.size() - kEndDigits));
}

DigitDifference firstDifference(std::string_view from, std::string_view to) {
  auto [at, other] = std::mismatch(from.begin(), from.end(), to.begin(), to.end());
  if (at == from.end()) return {};
  return {static_cast<std::int64_t>(at - from.begin()) + 1, *at, *other};
}
