#include "jury/route_set.h"

#include <cstddef>

#include "base/decimal_text.h"
#include "frontends/verdict_details.h"

namespace {

constexpr std::size_t kShownRouteBytes = 32;

// Why the entry can never match, or nothing when it can.
std::string reasonOf(const RouteRecord& route, std::int32_t digitCount) {
  if (route.length > 0 && static_cast<unsigned char>(route.last) <= ' ') {
    return "ends with a blank";
  }
  if (route.length != static_cast<std::uint64_t>(digitCount)) {
    return "has " + decimalText(static_cast<std::int64_t>(route.length)) +
           (route.length == 1 ? " byte" : " bytes") + ", not " + decimalText(digitCount);
  }
  if (route.profile.atMost[9] != digitCount) return "holds a byte that is no digit";
  if (route.kept.front() == '0') return "starts with 0";
  return {};
}

void addRecords(RouteSet& set, bool home, const std::vector<RouteRecord>& records) {
  for (std::size_t j = 0; j < records.size(); ++j) {
    const RouteRecord& record = records[j];
    auto position = static_cast<std::int32_t>(j + 1);
    std::string reason = reasonOf(record, set.digitCount);
    if (reason.empty()) {
      (home ? set.home : set.school)
          .push_back({record.kept, record.profile, position, record.whole});
      continue;
    }
    set.unusable.push_back({home, position, record.kept.substr(0, kShownRouteBytes),
                            record.length > kShownRouteBytes, std::move(reason)});
  }
}

}  // namespace

RouteSet routeSetOf(const TaskRecords& task) {
  RouteSet set;
  set.digitCount = task.digitCount;
  addRecords(set, true, task.home);
  addRecords(set, false, task.school);
  return set;
}

std::string unusableEntryText(const UnusableEntry& entry) {
  return std::string(entry.home ? "home" : "school") + " route " + decimalText(entry.position) +
         " " + quotedBytes(entry.route) + (entry.cut ? "..." : "") + " " + entry.reason +
         ", so no trip can use it";
}
