// Mistake (too slow): searches breadth first over the routes themselves,
// from every home route, each step and every rearrangement a transfer:
// the routes reached grow without bound as K grows.
//
// A wrong solution of the task, kept beside the accepted one: the tests of
// the example task must reject it. Its counts are right, but it takes too
// long on all but small K.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <deque>
#include <iostream>
#include <map>
#include <numeric>
#include <string>
#include <vector>

namespace {

std::vector<std::string> readRoutes(std::size_t count) {
  std::vector<std::string> routes(count);
  for (auto& route : routes) std::cin >> route;
  return routes;
}

bool isSchool(const std::vector<std::string>& school, const std::string& route) {
  return std::find(school.begin(), school.end(), route) != school.end();
}

// The trip to the nearest school route, found by a search from every home
// route at once.
std::vector<std::string> search(const std::vector<std::string>& home,
                                const std::vector<std::string>& school) {
  std::map<std::string, std::string> from;
  std::deque<std::string> queue;
  for (const auto& route : home) {
    if (from.emplace(route, "").second) queue.push_back(route);
  }
  while (!queue.empty()) {
    std::string route = queue.front();
    queue.pop_front();
    if (isSchool(school, route)) {
      std::vector<std::string> trip{route};
      while (!from[trip.back()].empty()) trip.push_back(from[trip.back()]);
      return std::vector<std::string>(trip.rbegin(), trip.rend());
    }
    std::vector<std::string> next;
    for (std::size_t j = 0; j < route.size(); ++j) {
      for (int step : {-1, 1}) {
        std::string near = route;
        near[j] = static_cast<char>(near[j] + step);
        if (near[j] >= '0' && near[j] <= '9' && near[0] != '0') next.push_back(near);
      }
    }
    std::string order = route;
    std::sort(order.begin(), order.end());
    do {
      if (order[0] != '0') next.push_back(order);
    } while (std::next_permutation(order.begin(), order.end()));
    for (const auto& near : next) {
      if (from.emplace(near, route).second) queue.push_back(near);
    }
  }
  return {};
}

}  // namespace

int main() {
  std::ios::sync_with_stdio(false);
  std::size_t digits = 0, homeCount = 0, schoolCount = 0;
  std::cin >> digits >> homeCount >> schoolCount;
  std::vector<std::string> home = readRoutes(homeCount), school = readRoutes(schoolCount);
  std::vector<std::string> trip = search(home, school);
  std::cout << trip.size() - 1 << '\n';
  for (std::size_t i = 0; i < trip.size(); ++i) std::cout << (i ? " " : "") << trip[i];
  std::cout << '\n';
  return 0;
}
