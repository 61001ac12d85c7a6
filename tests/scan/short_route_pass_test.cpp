// The pass over short routes of every vector form (ScanKernels::passShortRoutes)
// against a model written here: a transfer is allowed when the two routes
// hold the same digits or differ by one unit in one digit. The trips hold the
// extremes of the digit counts that a pass packs into sums: a route of one
// digit over and over, and of two digits in every split, beside changes that
// keep or break the counts, at every length where a pass changes its layout.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

#include "scan/scan_forms.h"
#include "scan/short_routes.h"

namespace {

bool allowedTransfer(const std::string& from, const std::string& to) {
  std::array<int, 10> counts{};
  int units = 0;
  for (std::size_t i = 0; i < from.size(); ++i) {
    ++counts[static_cast<std::size_t>(from[i] - '0')];
    --counts[static_cast<std::size_t>(to[i] - '0')];
    units += std::abs(from[i] - to[i]);
  }
  return units <= 1 || std::all_of(counts.begin(), counts.end(), [](int c) { return c == 0; });
}

// How many routes of `routes` after the first the model passes over.
std::size_t modelPasses(const std::vector<std::string>& routes) {
  std::size_t passed = 0;
  while (passed + 1 < routes.size() && allowedTransfer(routes[passed], routes[passed + 1])) {
    ++passed;
  }
  return passed;
}

// What a form passes over: routes after the first, each with its space,
// then bytes that are no route, so that every load has room; the first in
// the route before.
std::size_t formPasses(const ScanKernels& kernels, const std::vector<std::string>& routes) {
  std::string data;
  for (std::size_t r = 1; r < routes.size(); ++r) data += routes[r] + ' ';
  data += std::string(600, 'x');
  std::string previous = routes.front();
  previous.resize(kRouteBeforeRoom, '\0');
  return kernels.passShortRoutes(data.data(), data.size(), routes.front().size(), previous.data(),
                                 false, true);
}

// Routes of `a` and `b`: `n` of `a` first, the rest `b`.
std::string split(std::size_t k, std::size_t n, char a, char b) {
  return std::string(n, a) + std::string(k - n, b);
}

// The trips of routes of `k` digits of `a` and `b`, each a few routes that
// the model passes over and then one change of the counts: one `a` more and
// one `b` less (a wrong transfer unless one unit), or a single digit moved
// by one unit.
std::vector<std::vector<std::string>> tripsOf(std::size_t k, char a, char b) {
  std::vector<std::vector<std::string>> trips;
  for (std::size_t n : {std::size_t{0}, std::size_t{1}, k / 2, k - 1, k}) {
    std::string route = split(k, n, a, b);
    std::string rearranged(route.rbegin(), route.rend());
    std::vector<std::string> start = {route, rearranged, route, rearranged};
    if (n < k) {
      std::vector<std::string> trip = start;
      trip.push_back(split(k, n + 1, a, b));
      trip.push_back(trip.back());
      trips.push_back(trip);
    }
    std::vector<std::string> step = start;
    std::string moved = route;
    moved[k / 2] = moved[k / 2] == '9' ? '8' : static_cast<char>(moved[k / 2] + 1);
    step.push_back(moved);
    step.push_back(route);
    trips.push_back(step);
  }
  return trips;
}

// Four digits, all others: a route of `k - 1` of `a` and one `b`, its
// rearrangement, then one `c` and `k - 1` of `d`. Whatever pairs a pass
// makes of the digits, some such trip weighs a count of k - 1 against one
// digit of the pair's other kind in two pairs at once, so that a weight of
// k - 1 or less would take it for a rearrangement.
std::vector<std::string> swappedPairsTrip(std::size_t k, char a, char b, char c, char d) {
  std::string from = split(k, k - 1, a, b);
  std::string to = split(k, 1, c, d);
  return {from, std::string(from.rbegin(), from.rend()), from, to, to};
}

std::vector<ScanForm> formsWithThePass() {
  std::vector<ScanForm> forms;
  for (ScanForm form : scanForms()) {
    if (scanKernels(form).passShortRoutes != nullptr) forms.push_back(form);
  }
  return forms;
}

// Up to the longest routes that every vector form takes in registers (longer
// ones a form may give back at once, to the block scans).
constexpr std::size_t kLengths[] = {1,  2,  11,  15,  16,  17,  31,  32,  33,  48,  63,  64, 65,
                                    95, 96, 100, 127, 128, 159, 160, 191, 192, 223, 224, 254};
static_assert(kLengths[std::size(kLengths) - 1] == kWeightedRouteDigits);

void expectModelsCount(const std::vector<ScanForm>& forms, const std::vector<std::string>& trip) {
  const std::size_t expected = modelPasses(trip);
  for (ScanForm form : forms) {
    EXPECT_EQ(formPasses(scanKernels(form), trip), expected)
        << scanFormName(form) << ", K " << trip.front().size() << ": " << trip.front() << " ... "
        << trip.back();
  }
}

TEST(ShortRoutePassTest, EveryFormPassesOverWhatTheModelAllows) {
  const std::vector<ScanForm> forms = formsWithThePass();
  for (std::size_t k : kLengths) {
    for (char a = '0'; a <= '9'; ++a) {
      for (char b = '0'; b <= '9'; ++b) {
        if (a == b) continue;
        for (const std::vector<std::string>& trip : tripsOf(k, a, b)) {
          expectModelsCount(forms, trip);
        }
      }
    }
  }
}

TEST(ShortRoutePassTest, NoCountIsTakenForTheOtherDigitOfItsPair) {
  const std::vector<ScanForm> forms = formsWithThePass();
  const std::string digits = "0123456789";
  for (std::size_t k : kLengths) {
    if (k < 2) continue;
    for (char a : digits) {
      for (char b : digits) {
        for (char c : digits) {
          for (char d : digits) {
            if (a == b || a == c || a == d || b == c || b == d || c == d) continue;
            expectModelsCount(forms, swappedPairsTrip(k, a, b, c, d));
          }
        }
      }
    }
  }
}

// The model's own answers on one trip, so that the comparison above cannot
// pass on a model that allows everything or nothing.
TEST(ShortRoutePassTest, TheModelAllowsRearrangementsAndOneUnit) {
  EXPECT_EQ(modelPasses({"1122", "2211", "1212", "1213", "1224"}), 3u);
  EXPECT_EQ(modelPasses({"2222222", "2222223", "3222222", "4222223"}), 2u);
}

}  // namespace
