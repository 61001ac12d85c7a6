#include "verification/route_lists.h"

#include <algorithm>

namespace {

bool listHolds(const RouteList& routes, std::int32_t count, std::string_view route) {
  return std::find(routes.begin(), routes.begin() + count, route) != routes.begin() + count;
}

}  // namespace

bool HeldRouteLists::homeHolds(std::string_view route) const {
  return listHolds(task_.homeRoutes, task_.homeRouteCount, route);
}

bool HeldRouteLists::schoolHolds(std::string_view route) const {
  return listHolds(task_.schoolRoutes, task_.schoolRouteCount, route);
}
