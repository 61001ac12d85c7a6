// A task built in memory as the jury's reading keeps it: every route whole,
// with its digit profile.
#pragma once

#include "jury/task_reading.h"

inline TaskRecords recordsOf(const TaskInput& input) {
  TaskRecords task;
  task.digitCount = input.digitCount;
  auto add = [](std::vector<RouteRecord>& records, const std::string& route) {
    records.push_back(
        {route, route.size(), profileOf(route), true, route.empty() ? '\0' : route.back()});
  };
  for (std::int32_t j = 0; j < input.homeRouteCount; ++j) {
    add(task.home, input.homeRoutes[static_cast<std::size_t>(j)]);
  }
  for (std::int32_t j = 0; j < input.schoolRouteCount; ++j) {
    add(task.school, input.schoolRoutes[static_cast<std::size_t>(j)]);
  }
  return task;
}
