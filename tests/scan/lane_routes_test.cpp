// The weights by which the pass over routes of one lane tells two routes'
// digits apart (scan/generic/lane_routes.h): for every number of digits that
// the pass takes, every two different counts of the ten digits give other
// sums of weights, so that no route is taken for a rearrangement of another.
#include "scan/generic/lane_routes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

// The three sums of every count of `left` digits over digits `digit` to 9,
// added to `sums`, one 16-bit field a sum (no field carries into the next:
// 15 * 255 < 2^16).
void sumsOfEveryCount(std::size_t digit, std::size_t left, std::uint64_t sums,
                      std::vector<std::uint64_t>& all) {
  std::uint64_t weight = 0;
  for (std::size_t sum = 0; sum < 3; ++sum) {
    weight |= std::uint64_t{vector_scan::kDigitWeights[sum][digit]} << (16 * sum);
  }
  if (digit == 9) {
    all.push_back(sums + left * weight);
    return;
  }
  for (std::size_t count = 0; count <= left; ++count) {
    sumsOfEveryCount(digit + 1, left - count, sums + count * weight, all);
  }
}

TEST(LaneRoutesTest, EveryTwoCountsOfTheDigitsGiveOtherSums) {
  for (std::size_t digits = 1; digits <= vector_scan::kLaneRouteDigits; ++digits) {
    std::vector<std::uint64_t> all;
    sumsOfEveryCount(0, digits, 0, all);
    std::sort(all.begin(), all.end());
    EXPECT_EQ(std::adjacent_find(all.begin(), all.end()), all.end()) << digits << " digits";
  }
}

}  // namespace
