#include "jury/digit_profile.h"

#include "scan/scan_form.h"

namespace {

// The prefix sums of the digit counts of some bytes, added to the profile.
void addCounts(const std::int64_t (&counts)[10], DigitProfile& profile) {
  std::int64_t atMost = 0;
  for (std::size_t v = 0; v < 10; ++v) {
    atMost += counts[v];
    profile.atMost[v] += atMost;
  }
}

}  // namespace

DigitProfile profileOf(std::string_view route) {
  DigitProfile profile;
  addToProfile(route, profile);
  return profile;
}

void addToProfile(std::string_view route, DigitProfile& profile) {
  std::int64_t counts[10] = {};
  scanKernels(scanForm).countDigits(route.data(), route.data() + route.size(), false, counts);
  addCounts(counts, profile);
}

const char* profileToRouteEnd(const char* from, const char* to, DigitProfile& profile) {
  std::int64_t counts[10] = {};
  const char* stop = scanKernels(scanForm).countDigits(from, to, true, counts);
  addCounts(counts, profile);
  return stop;
}

std::int64_t profileDistance(const DigitProfile& a, const DigitProfile& b) {
  std::int64_t distance = 0;
  for (std::size_t v = 0; v < 9; ++v) {
    std::int64_t difference = a.atMost[v] - b.atMost[v];
    distance += difference < 0 ? -difference : difference;
  }
  return distance;
}

std::uint64_t digitDifferenceSum(const char* a, const char* b, std::size_t n) {
  return scanKernels(scanForm).differenceSum(a, b, n);
}

std::int64_t pairLeastCount(std::string_view s, std::string_view t) {
  std::int64_t steps = profileDistance(profileOf(s), profileOf(t));
  std::uint64_t inPlace = digitDifferenceSum(s.data(), t.data(), s.size());
  return inPlace == static_cast<std::uint64_t>(steps) ? steps : steps + 1;
}
