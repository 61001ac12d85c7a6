/*
 * Derives a package's limits from the sizes of its tests. TestSizes::add folds in one test at a
 * time and keeps two running maxima, so limitsFor needs every test added first. A given time or
 * memory limit takes the place of the derived one, while the output limit is derived in each case.
 */
#include "jury/package/package_limits.h"

#include <algorithm>
#include <cmath>

namespace package {

namespace {

constexpr std::uintmax_t kMib = std::uintmax_t{1} << 20;
constexpr std::uint32_t kLeastOutputMib = 8;
constexpr std::uint32_t kLeastMemoryMib = 256;
constexpr std::uint32_t kMemoryStepMib = 64;
constexpr std::uintmax_t kBytesPerSecond = 16 * kMib;

std::uint32_t mibAbove(std::uintmax_t bytes) {
  return static_cast<std::uint32_t>(
      std::min<std::uintmax_t>((bytes + kMib - 1) / kMib, UINT32_MAX / 2));
}

}  // namespace

void TestSizes::add(std::uintmax_t input, std::uintmax_t answer) {
  largestAnswer = std::max(largestAnswer, answer);
  largestTest = std::max(largestTest, input + answer);
}

Limits limitsFor(const TestSizes& sizes, const GivenLimits& given) {
  Limits limits{};
  limits.outputMib = std::max(kLeastOutputMib, mibAbove(2 * sizes.largestAnswer));
  const std::uint32_t memory = 2 * mibAbove(sizes.largestTest) + kMemoryStepMib;
  // A largest test of 100 MiB asks for 2 * 100 + 64 = 264 MiB, which rounds up to 320.
  const std::uint32_t stepped = (memory + kMemoryStepMib - 1) / kMemoryStepMib * kMemoryStepMib;
  limits.memoryMib = given.memoryMib ? *given.memoryMib : std::max(kLeastMemoryMib, stepped);
  // Whole division: 40 MiB gives 1 + 2 = 3 s.
  const std::uintmax_t seconds = 1 + sizes.largestTest / kBytesPerSecond;
  limits.timeMilliseconds =
      given.timeSeconds
          ? static_cast<std::uint32_t>(std::lround(*given.timeSeconds * 1000))
          : static_cast<std::uint32_t>(std::min<std::uintmax_t>(seconds, 3600) * 1000);
  return limits;
}

std::string secondsText(std::uint32_t milliseconds) {
  std::string text = std::to_string(milliseconds / 1000);
  std::uint32_t rest = milliseconds % 1000;
  if (rest == 0) return text;
  // The added 1000 keeps leading zeros: 50 becomes 1050, then 050, and ends as 05.
  std::string fraction = std::to_string(1000 + rest).substr(1);
  while (fraction.back() == '0') fraction.pop_back();
  return text + "." + fraction;
}

}  // namespace package
