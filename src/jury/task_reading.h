// The task input read as readTaskInput reads it, to the same routes and the
// same failures, in one pass over data that can be hundreds of megabytes:
// each route's digit profile, length and last byte are gathered while its
// bytes go by, and of its bytes only as many are kept as the solver is
// likely to look at, unless the route is asked for whole.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "jury/digit_profile.h"
#include "reading/task_files.h"
#include "reading/text_file.h"

struct RouteRecord {
  std::string kept;  // the route's first bytes, or all of them when `whole`
  std::uint64_t length = 0;
  DigitProfile profile;
  bool whole = false;
  char last = 0;  // the route's last byte; 0 for an empty route
  // Where the route's bytes lie in the file: from `start` to before `end`,
  // any carriage return among them dropped by the reading.
  std::uint64_t start = 0;
  std::uint64_t end = 0;
};

struct TaskRecords {
  std::int32_t digitCount = 0;
  std::vector<RouteRecord> home;
  std::vector<RouteRecord> school;
};

// Which routes are kept whole; of the others, the first `prefixBytes`.
struct KeepRule {
  std::size_t prefixBytes = 0;
  bool allWhole = false;
  std::array<bool, kMaxRouteCount> wholeHome{};
  std::array<bool, kMaxRouteCount> wholeSchool{};
};

void readTaskRecords(TextFile& file, const std::string& name, const KeepRule& rule,
                     TaskRecords& task);
// The same on a file that is already open for reading; closes it.
void readOpenTaskRecords(TextFile& file, const KeepRule& rule, TaskRecords& task);
