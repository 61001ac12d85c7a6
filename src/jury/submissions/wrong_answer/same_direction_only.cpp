// Mistake: goes in place only when every digit moves the same way, up or
// down; a pair with d = h whose digits move both ways gets h + 1.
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

using Histogram = std::array<long long, 10>;

Histogram digitCounts(const std::string& route) {
  Histogram counts{};
  for (char digit : route) ++counts[static_cast<std::size_t>(digit - '0')];
  return counts;
}

// h: the least number of unit steps that give s the digits of t.
long long profileDistance(const std::string& s, const std::string& t) {
  Histogram a = digitCounts(s), b = digitCounts(t);
  long long below = 0, steps = 0;
  for (std::size_t v = 0; v + 1 < 10; ++v) {
    below += a[v] - b[v];
    steps += std::llabs(below);
  }
  return steps;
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

// s with t's digits, each digit of s moved the least: the positions of s in
// the order of their digits take t's digits in increasing order.
std::string nearestRearrangement(const std::string& s, const std::string& t) {
  std::vector<std::size_t> order(s.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t x, std::size_t y) { return s[x] < s[y]; });
  std::string sortedT(t);
  std::sort(sortedT.begin(), sortedT.end());
  std::string result(s);
  for (std::size_t k = 0; k < order.size(); ++k) result[order[k]] = sortedT[k];
  return result;
}

// Steps to the nearest rearrangement, the rearrangement, then steps. When
// that rearrangement would start with 0, s keeps its first digit and t takes
// it at one of its zeros instead, which is stepped down afterwards.
std::vector<std::string> tripWithRearrangement(const std::string& s, const std::string& t) {
  std::string before = nearestRearrangement(s, t);
  std::string after(t);
  if (before[0] == '0') {
    before[0] = s[0];
    after[t.find('0', 1)] = s[0];
  }
  std::vector<std::string> trip{s};
  stepInPlace(s, before, trip);
  trip.push_back(after);
  stepInPlace(after, t, trip);
  return trip;
}

bool oneWay(const std::string& s, const std::string& t) {
  bool up = false, down = false;
  for (std::size_t j = 0; j < s.size(); ++j) {
    up = up || t[j] > s[j];
    down = down || t[j] < s[j];
  }
  return !(up && down);
}

long long pairCount(const std::string& s, const std::string& t) {
  long long h = profileDistance(s, t), d = digitDistance(s, t);
  return d == h && oneWay(s, t) ? d : h + 1;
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
  if (digitDistance(s, t) == profileDistance(s, t) && oneWay(s, t)) {
    std::vector<std::string> trip{s};
    stepInPlace(s, t, trip);
    return trip;
  }
  return tripWithRearrangement(s, t);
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
