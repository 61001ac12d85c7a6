#include "jury/least_count.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

namespace {

struct Candidate {
  std::size_t home;
  std::size_t school;
  std::uint64_t sum = 0;  // of the digit differences seen so far
};

// The positions are taken in blocks, every live candidate at a time, so that
// the routes' blocks stay in the cache while all pairs that use them are
// summed.
constexpr std::size_t kBlockDigits = 1 << 14;

// The first candidate whose digit differences add up to `steps` in all: its
// steps in place are as few as the profile distance. A candidate leaves as
// soon as its sum passes `steps`, which for most pairs is within the first
// block.
std::optional<Candidate> firstInPlace(const RouteSet& set, std::vector<Candidate> live,
                                      std::int64_t steps) {
  auto bound = static_cast<std::uint64_t>(steps);
  auto digits = static_cast<std::size_t>(set.digitCount);
  for (std::size_t from = 0; from < digits && !live.empty(); from += kBlockDigits) {
    std::size_t n = std::min(kBlockDigits, digits - from);
    std::erase_if(live, [&](Candidate& c) {
      c.sum += digitDifferenceSum(set.home[c.home].digits.data() + from,
                                  set.school[c.school].digits.data() + from, n);
      return c.sum > bound;
    });
  }
  if (live.empty()) return std::nullopt;
  return live.front();
}

}  // namespace

TripPlan leastTrip(const RouteSet& set) {
  if (set.home.empty() || set.school.empty()) return {};
  std::int64_t least = std::numeric_limits<std::int64_t>::max();
  std::vector<Candidate> candidates;
  for (std::size_t i = 0; i < set.home.size(); ++i) {
    for (std::size_t j = 0; j < set.school.size(); ++j) {
      std::int64_t steps = profileDistance(set.home[i].profile, set.school[j].profile);
      if (steps > least) continue;
      if (steps < least) candidates.clear();
      least = steps;
      candidates.push_back({i, j});
    }
  }
  Candidate first = candidates.front();
  if (std::optional<Candidate> inPlace = firstInPlace(set, std::move(candidates), least)) {
    return {true, least, inPlace->home, inPlace->school, true};
  }
  return {true, least + 1, first.home, first.school, false};
}
