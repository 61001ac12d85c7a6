// What the least count of a pair of routes is made of: how many digits of a
// route lie at or below each value, and the sum of the digits' differences.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

// atMost[v]: how many bytes of a route are the digits 0 to v; atMost[9] is
// how many bytes are digits at all.
struct DigitProfile {
  std::array<std::int64_t, 10> atMost{};
};

DigitProfile profileOf(std::string_view route);
// Adds the counts of more bytes of the same route.
void addToProfile(std::string_view bytes, DigitProfile& profile);
// The same for the bytes of [from, to) up to the first space or code-26 byte,
// which it gives (or `to`): a route's end in a route list.
const char* profileToRouteEnd(const char* from, const char* to, DigitProfile& profile);

// The least number of single-unit steps that turn the digits of one route into
// those of the other, order aside: the sum over v = 0..8 of the differences of
// atMost[v]. Never more than digitDifferenceSum of the same two routes.
std::int64_t profileDistance(const DigitProfile& a, const DigitProfile& b);

// The sum over the positions of |a[j] - b[j]|, of two runs of n digits.
std::uint64_t digitDifferenceSum(const char* a, const char* b, std::size_t n);

// The least number of transfers from route s to route t, two routes of the
// same length made of digits without a leading 0: the sum of the differences
// when the steps in place are that few, else one rearrangement more than the
// profile distance.
std::int64_t pairLeastCount(std::string_view s, std::string_view t);
