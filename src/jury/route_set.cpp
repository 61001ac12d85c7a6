#include "jury/route_set.h"

#include <cstddef>

#include "decimal_text.h"
#include "frontends/verdict_details.h"

namespace {

constexpr std::size_t kShownRouteBytes = 32;

// Why the entry can never match, or nothing when it can.
std::string reasonOf(std::string_view route, const DigitProfile& profile, std::int32_t digitCount) {
  if (!route.empty() && static_cast<unsigned char>(route.back()) <= ' ') {
    return "ends with a blank";
  }
  if (route.size() != static_cast<std::size_t>(digitCount)) {
    return "has " + decimalText(static_cast<std::int64_t>(route.size())) +
           (route.size() == 1 ? " byte" : " bytes") + ", not " + decimalText(digitCount);
  }
  if (profile.atMost[9] != digitCount) return "holds a byte that is no digit";
  if (route.front() == '0') return "starts with 0";
  return {};
}

}  // namespace

void addEntry(RouteSet& set, bool home, std::int32_t position, std::string_view route) {
  DigitProfile profile = profileOf(route);
  std::string reason = reasonOf(route, profile, set.digitCount);
  if (reason.empty()) {
    (home ? set.home : set.school).push_back({route, profile, position});
    return;
  }
  std::string shown(route.substr(0, kShownRouteBytes));
  set.unusable.push_back(
      {home, position, std::move(shown), route.size() > kShownRouteBytes, std::move(reason)});
}

RouteSet routeSetOf(const TaskInput& task) {
  RouteSet set;
  set.digitCount = task.digitCount;
  for (std::int32_t j = 0; j < task.homeRouteCount; ++j) {
    addEntry(set, true, j + 1, task.homeRoutes[static_cast<std::size_t>(j)]);
  }
  for (std::int32_t j = 0; j < task.schoolRouteCount; ++j) {
    addEntry(set, false, j + 1, task.schoolRoutes[static_cast<std::size_t>(j)]);
  }
  return set;
}

std::string unusableEntryText(const UnusableEntry& entry) {
  return std::string(entry.home ? "home" : "school") + " route " + decimalText(entry.position) +
         " " + quotedBytes(entry.route) + (entry.cut ? "..." : "") + " " + entry.reason +
         ", so no trip can use it";
}
