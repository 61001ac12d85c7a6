// The least number of transfers of a task: over every pair of a usable home
// route and a usable school route, the least count of the pair.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "jury/route_set.h"

// Two routes by their indices into RouteSet::home and RouteSet::school.
using RoutePair = std::pair<std::size_t, std::size_t>;

// The pair that gives the least count, and how its trip goes: by steps of one
// digit by one unit in place, or by steps and one rearrangement.
struct TripPlan {
  bool found = false;  // false when a list has no usable route
  std::int64_t transfers = 0;
  RoutePair pair;
  bool inPlace = false;
  // Pairs that may go in place, which only their whole routes can tell: when
  // there are any, the plan is undecided and the rest of it unset.
  std::vector<RoutePair> undecided;
};

TripPlan leastTrip(const RouteSet& set);
