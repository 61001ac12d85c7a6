// A reference solution of the task, the accepted submission of the problem
// package: one source file that the judging systems compile as it is.
//
// Reads "K A B", A home routes and B school routes of K digits from the
// standard input, and prints the least number of transfers and a trip with
// that many. For routes s and t let d be the sum of |s_j - t_j| and h the
// sum over v = 0..8 of |#{j : s_j <= v} - #{j : t_j <= v}|. The pair needs d
// transfers when d == h (unit steps in place) and h + 1 otherwise (unit
// steps that give s the digits of t, then one rearrangement).
#include <array>
#include <cstdlib>
#include <iostream>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

namespace {

using Histogram = std::array<long long, 10>;

Histogram digitCounts(const std::string& route) {
  Histogram counts{};
  for (char digit : route) ++counts[static_cast<std::size_t>(digit - '0')];
  return counts;
}

// The least number of unit steps that give one route the other's digits.
long long stepsToSameDigits(const Histogram& s, const Histogram& t) {
  long long below = 0, steps = 0;
  for (std::size_t v = 0; v + 1 < 10; ++v) {
    below += s[v] - t[v];
    steps += std::llabs(below);
  }
  return steps;
}

// True when the digit-by-digit distance of s and t equals `limit`, looked at
// no further than needed.
bool distanceIs(const std::string& s, const std::string& t, long long limit) {
  long long distance = 0;
  for (std::size_t j = 0; j < s.size() && distance <= limit; ++j) {
    distance += std::abs(s[j] - t[j]);
  }
  return distance == limit;
}

// Appends the routes after `from` on the way to `to` by unit steps at each
// position in turn; the first digit moves between two non-zero digits.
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
  std::vector<std::vector<std::size_t>> byDigit(10);
  for (std::size_t j : order) byDigit[static_cast<std::size_t>(s[j] - '0')].push_back(j);
  std::string sortedT(t);
  Histogram counts = digitCounts(t);
  std::size_t next = 0;
  for (std::size_t v = 0; v < 10; ++v) {
    for (long long n = 0; n < counts[v]; ++n) sortedT[next++] = static_cast<char>('0' + v);
  }
  std::string result(s);
  next = 0;
  for (const auto& positions : byDigit) {
    for (std::size_t j : positions) result[j] = sortedT[next++];
  }
  return result;
}

// The trip from s to t through one rearrangement. When the nearest
// rearrangement would start with 0, s keeps its first digit and t takes it
// at one of its zeros instead; that zero is stepped down after the
// rearrangement.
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

struct Best {
  long long count = -1;
  std::size_t home = 0, school = 0;
  bool inPlace = false;
};

Best bestPair(const std::vector<std::string>& home, const std::vector<std::string>& school) {
  std::vector<Histogram> homeCounts, schoolCounts;
  for (const auto& route : home) homeCounts.push_back(digitCounts(route));
  for (const auto& route : school) schoolCounts.push_back(digitCounts(route));
  Best best;
  for (std::size_t a = 0; a < home.size(); ++a) {
    for (std::size_t b = 0; b < school.size(); ++b) {
      long long h = stepsToSameDigits(homeCounts[a], schoolCounts[b]);
      if (best.count >= 0 && h >= best.count) continue;
      bool inPlace = distanceIs(home[a], school[b], h);
      long long count = inPlace ? h : h + 1;
      if (best.count < 0 || count < best.count) best = Best{count, a, b, inPlace};
    }
  }
  return best;
}

}  // namespace

int main() {
  std::ios::sync_with_stdio(false);
  std::size_t digits = 0, homeCount = 0, schoolCount = 0;
  std::cin >> digits >> homeCount >> schoolCount;
  std::vector<std::string> home(homeCount), school(schoolCount);
  for (auto& route : home) std::cin >> route;
  for (auto& route : school) std::cin >> route;

  Best best = bestPair(home, school);
  const std::string& s = home[best.home];
  const std::string& t = school[best.school];
  std::vector<std::string> trip{s};
  if (best.inPlace) {
    stepInPlace(s, t, trip);
  } else {
    trip = tripWithRearrangement(s, t);
  }
  std::cout << best.count << '\n';
  for (std::size_t i = 0; i < trip.size(); ++i) std::cout << (i ? " " : "") << trip[i];
  std::cout << '\n';
  return 0;
}
