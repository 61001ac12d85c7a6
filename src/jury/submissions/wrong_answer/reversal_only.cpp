// Mistake: takes a rearrangement to be a reversal of the digits: the
// trip steps in place, or reverses first or last.
//
// A wrong solution of the task, kept beside the accepted one: the tests of
// the example task must reject it. Otherwise it solves the task as the
// accepted solution does: for routes s and t, d is the sum of |s_j - t_j|
// and h the least number of unit steps that give s the digits of t; the
// pair needs d transfers when d == h, else h + 1.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <iostream>
#include <numeric>
#include <string>
#include <vector>

namespace {

std::vector<std::string> readRoutes(std::size_t count) {
  std::vector<std::string> routes(count);
  for (auto& route : routes) std::cin >> route;
  return routes;
}

// d: the sum of the digits' differences.
long long digitDistance(const std::string& s, const std::string& t) {
  long long distance = 0;
  for (std::size_t j = 0; j < s.size(); ++j) distance += std::abs(s[j] - t[j]);
  return distance;
}

// Appends the routes on the way from `from` to `to` by unit steps in place.
void stepInPlace(std::string from, const std::string& to, std::vector<std::string>& trip) {
  for (std::size_t j = 0; j < from.size(); ++j) {
    while (from[j] != to[j]) {
      from[j] = static_cast<char>(from[j] < to[j] ? from[j] + 1 : from[j] - 1);
      trip.push_back(from);
    }
  }
}

std::string reversed(const std::string& route) {
  return std::string(route.rbegin(), route.rend());
}

// The three ways: in place, reverse then steps, steps then reverse.
long long wayCount(const std::string& s, const std::string& t, int way) {
  if (way == 0) return digitDistance(s, t);
  const std::string& end = way == 1 ? s : t;
  if (end.back() == '0') return -1;
  return 1 + (way == 1 ? digitDistance(reversed(s), t) : digitDistance(s, reversed(t)));
}

int bestWay(const std::string& s, const std::string& t) {
  int best = 0;
  for (int way = 1; way < 3; ++way) {
    long long count = wayCount(s, t, way);
    if (count >= 0 && count < wayCount(s, t, best)) best = way;
  }
  return best;
}

long long pairCount(const std::string& s, const std::string& t) {
  return wayCount(s, t, bestWay(s, t));
}

struct Best {
  long long count = -1;
  std::size_t home = 0, school = 0;
};

Best bestPair(const std::vector<std::string>& home, const std::vector<std::string>& school) {
  Best best;
  for (std::size_t a = 0; a < home.size(); ++a) {
    for (std::size_t b = 0; b < school.size(); ++b) {
      long long count = pairCount(home[a], school[b]);
      if (best.count < 0 || count < best.count) best = Best{count, a, b};
    }
  }
  return best;
}

std::vector<std::string> tripOf(const std::string& s, const std::string& t) {
  std::vector<std::string> trip{s};
  int way = bestWay(s, t);
  if (way == 0) {
    stepInPlace(s, t, trip);
  } else if (way == 1) {
    trip.push_back(reversed(s));
    stepInPlace(reversed(s), t, trip);
  } else {
    stepInPlace(s, reversed(t), trip);
    trip.push_back(t);
  }
  return trip;
}

}  // namespace

int main() {
  std::ios::sync_with_stdio(false);
  std::size_t digits = 0, homeCount = 0, schoolCount = 0;
  std::cin >> digits >> homeCount >> schoolCount;
  std::vector<std::string> home = readRoutes(homeCount), school = readRoutes(schoolCount);
  Best best = bestPair(home, school);
  std::vector<std::string> trip = tripOf(home[best.home], school[best.school]);
  std::cout << best.count << '\n';
  for (std::size_t i = 0; i < trip.size(); ++i) std::cout << (i ? " " : "") << trip[i];
  std::cout << '\n';
  return 0;
}
