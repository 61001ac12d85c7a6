// Routes longer than one block of the solver's pass over the candidate pairs:
// the differences that decide lie far from the routes' starts.
#include <gtest/gtest.h>

#include "jury/least_count.h"
#include "jury/route_set.h"
#include "jury/task_records.h"
#include "support/task_builder.h"

namespace {

constexpr std::int32_t kDigits = 40000;

// A route of kDigits digits: `base` with the digits at the given places changed.
std::string routeWith(char base, std::vector<std::pair<std::size_t, char>> changes) {
  std::string route(kDigits, base);
  for (auto [at, digit] : changes) route[at] = digit;
  return route;
}

struct LongCase {
  const char* name;
  std::vector<std::string> home;
  std::vector<std::string> school;
  std::int64_t transfers;
  bool inPlace;
  std::size_t homeUsed;
  std::size_t schoolUsed;
};

const std::vector<LongCase> kCases = {
    // 5 then 6 at the end: one step in place.
    {"OneStepAtTheEnd",
     {routeWith('5', {})},
     {routeWith('5', {{kDigits - 1, '6'}})},
     1,
     true,
     0,
     0},
    // Two digits swapped far apart: the profiles agree, one rearrangement.
    {"SwapFarApart",
     {routeWith('5', {{20000, '1'}, {39999, '9'}})},
     {routeWith('5', {{20000, '9'}, {39999, '1'}})},
     1,
     false,
     0,
     0},
    // Two pairs of the same digits: the first differs in its last block, the
    // second is one route on both lists.
    {"SecondPairInPlace",
     {routeWith('5', {{30000, '4'}, {39990, '6'}}), routeWith('5', {})},
     {routeWith('5', {{30000, '6'}, {39990, '4'}}), routeWith('5', {})},
     0,
     true,
     1,
     1},
};

class LongRoutes : public testing::TestWithParam<LongCase> {};

TEST_P(LongRoutes, GiveTheLeastPair) {
  const LongCase& c = GetParam();
  TaskInput task = makeTask(kDigits, c.home, c.school);
  TaskRecords records = recordsOf(task);
  RouteSet set = routeSetOf(records);
  TripPlan plan = leastTrip(set);
  EXPECT_EQ(plan.transfers, c.transfers);
  EXPECT_EQ(plan.inPlace, c.inPlace);
  EXPECT_EQ(plan.pair.first, c.homeUsed);
  EXPECT_EQ(plan.pair.second, c.schoolUsed);
}

INSTANTIATE_TEST_SUITE_P(Cases, LongRoutes, testing::ValuesIn(kCases),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
