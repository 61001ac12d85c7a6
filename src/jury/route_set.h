// The routes of a task input that a trip can start or end on, and the entries
// that no trip can ever match.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "jury/digit_profile.h"
#include "jury/task_reading.h"

// A usable route: digitCount digits without a leading 0. `digits` views the
// route's bytes, all of them when `whole`, else its first ones.
struct ListedRoute {
  std::string_view digits;
  DigitProfile profile;
  std::int32_t position;  // in its list, from 1
  bool whole;
};

// An entry that never matches a route of a contestant's trip, and why.
struct UnusableEntry {
  bool home;
  std::int32_t position;
  std::string route;  // the first bytes of the entry
  bool cut;           // whether the entry is longer than `route`
  std::string reason;
};

struct RouteSet {
  std::int32_t digitCount = 0;
  std::vector<ListedRoute> home;
  std::vector<ListedRoute> school;
  std::vector<UnusableEntry> unusable;
};

// The set of the records read; views into `task`, which must outlive it.
RouteSet routeSetOf(const TaskRecords& task);

// "home route 2 \"0123\" starts with 0, so no trip can use it".
std::string unusableEntryText(const UnusableEntry& entry);
