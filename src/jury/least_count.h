// The least number of transfers of a task: over every pair of a usable home
// route and a usable school route, the least count of the pair.
#pragma once

#include <cstddef>
#include <cstdint>

#include "jury/route_set.h"

// The pair that gives the least count, and how its trip goes: by steps of one
// digit by one unit in place, or by steps and one rearrangement.
struct TripPlan {
  bool found = false;  // false when a list has no usable route
  std::int64_t transfers = 0;
  std::size_t home = 0;    // index into RouteSet::home
  std::size_t school = 0;  // index into RouteSet::school
  bool inPlace = false;
};

TripPlan leastTrip(const RouteSet& set);
