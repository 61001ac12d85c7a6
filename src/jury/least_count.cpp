#include "jury/least_count.h"

#include <algorithm>
#include <limits>

namespace {

struct Candidate {
  RoutePair pair;
  std::size_t digits;     // how many digits of both routes are at hand
  bool whole;             // whether those are all of them
  std::uint64_t sum = 0;  // of the digit differences seen so far
};

// The positions are taken in blocks, every live candidate at a time, so that
// the routes' blocks stay in the cache while all pairs that use them are
// summed.
constexpr std::size_t kBlockDigits = 1 << 14;

// The candidates whose digit differences, over the digits at hand, add up to
// no more than `steps`: the profile distance, which the whole sum never falls
// below. A candidate leaves as soon as its sum passes it, which for most
// pairs is within the first block.
std::vector<Candidate> withinSteps(const RouteSet& set, std::vector<Candidate> live,
                                   std::int64_t steps) {
  auto bound = static_cast<std::uint64_t>(steps);
  std::vector<Candidate> passed;
  for (std::size_t from = 0; !live.empty(); from += kBlockDigits) {
    std::erase_if(live, [&](Candidate& c) {
      if (from >= c.digits) {
        passed.push_back(c);
        return true;
      }
      std::size_t n = std::min(kBlockDigits, c.digits - from);
      c.sum += digitDifferenceSum(set.home[c.pair.first].digits.data() + from,
                                  set.school[c.pair.second].digits.data() + from, n);
      return c.sum > bound;
    });
  }
  return passed;
}

Candidate candidateOf(const RouteSet& set, std::size_t i, std::size_t j) {
  const ListedRoute& home = set.home[i];
  const ListedRoute& school = set.school[j];
  bool whole = home.whole && school.whole;
  std::size_t digits = whole ? static_cast<std::size_t>(set.digitCount)
                             : std::min(home.digits.size(), school.digits.size());
  return {{i, j}, digits, whole};
}

// Every pair of the least profile distance.
std::vector<Candidate> leastDistancePairs(const RouteSet& set, std::int64_t& least) {
  least = std::numeric_limits<std::int64_t>::max();
  std::vector<Candidate> candidates;
  for (std::size_t i = 0; i < set.home.size(); ++i) {
    for (std::size_t j = 0; j < set.school.size(); ++j) {
      std::int64_t steps = profileDistance(set.home[i].profile, set.school[j].profile);
      if (steps > least) continue;
      if (steps < least) candidates.clear();
      least = steps;
      candidates.push_back(candidateOf(set, i, j));
    }
  }
  return candidates;
}

}  // namespace

TripPlan leastTrip(const RouteSet& set) {
  TripPlan plan;
  if (set.home.empty() || set.school.empty()) return plan;
  plan.found = true;
  std::int64_t least = 0;
  std::vector<Candidate> candidates = leastDistancePairs(set, least);
  RoutePair first = candidates.front().pair;
  std::vector<Candidate> passed = withinSteps(set, std::move(candidates), least);
  auto inPlace =
      std::find_if(passed.begin(), passed.end(), [](const Candidate& c) { return c.whole; });
  if (inPlace != passed.end()) {
    plan.transfers = least;
    plan.pair = inPlace->pair;
    plan.inPlace = true;
    return plan;
  }
  for (const Candidate& c : passed) plan.undecided.push_back(c.pair);
  plan.transfers = least + 1;
  plan.pair = first;
  return plan;
}
