#include "jury/generate/families.h"

#include <algorithm>
#include <utility>

namespace generate {

namespace {

using Routes = std::vector<std::string>;

// The most digits and routes a generated test may have.
constexpr std::size_t kMostDigits = 100000;
constexpr std::size_t kMostRoutes = 100;
// Candidates tried before a family gives up.
constexpr int kAttempts = 1000;

char digitChar(int value) {
  return static_cast<char>('0' + value);
}

// K digits from low to high, the first at least 1.
std::string randomRoute(RandomSource& random, std::size_t digits, int low, int high) {
  std::string route(digits, '0');
  for (std::size_t j = 0; j < digits; ++j) {
    route[j] = digitChar(random.between(j == 0 ? std::max(low, 1) : low, high));
  }
  return route;
}

template <typename Items>
void shuffle(Items& items, RandomSource& random) {
  for (std::size_t i = items.size(); i > 1; --i) {
    std::swap(items[i - 1], items[static_cast<std::size_t>(random.below(i))]);
  }
}

// A shuffle of the route's digits that does not start with 0.
std::string rearranged(std::string route, RandomSource& random) {
  do shuffle(route, random);
  while (route[0] == '0');
  return route;
}

Routes randomRoutes(RandomSource& random, std::size_t count, std::size_t digits, int low,
                    int high) {
  Routes routes;
  for (std::size_t i = 0; i < count; ++i) routes.push_back(randomRoute(random, digits, low, high));
  return routes;
}

void plant(Routes& list, const std::string& route, RandomSource& random) {
  list.insert(list.begin() + static_cast<std::ptrdiff_t>(random.below(list.size() + 1)), route);
}

// Home routes of the low digits and school routes of the high ones, with s
// and t, built from the middle digits, among them: far from each other, so
// that the pair s, t is the nearest.
GeneratedTask aroundPair(const TestSize& size, RandomSource& random, const std::string& s,
                         const std::string& t) {
  GeneratedTask task{randomRoutes(random, size.homes - 1, size.digits, 0, 3),
                     randomRoutes(random, size.schools - 1, size.digits, 6, 9)};
  plant(task.homes, s, random);
  plant(task.schools, t, random);
  return task;
}

// `steps` unit steps up at distinct places of the route.
std::string stepsUp(std::string route, std::size_t steps, RandomSource& random) {
  std::vector<std::size_t> places(route.size());
  for (std::size_t j = 0; j < places.size(); ++j) places[j] = j;
  shuffle(places, random);
  for (std::size_t i = 0; i < steps && i < places.size(); ++i) {
    if (route[places[i]] < '9') ++route[places[i]];
  }
  return route;
}

bool allBest(const TaskMeasures& measures, bool (*holds)(const PairMeasure&)) {
  for (const PairMeasure& pair : measures.best()) {
    if (!holds(pair)) return false;
  }
  return true;
}

bool inPlace(const PairMeasure& pair) {
  return pair.inPlace();
}
bool notInPlace(const PairMeasure& pair) {
  return !pair.inPlace();
}

// Whether the route's first digit is below every other of its digits.
bool firstIsUniqueLeast(const std::string& route) {
  return std::all_of(route.begin() + 1, route.end(), [&](char digit) { return digit > route[0]; });
}

bool hasZero(const std::string& route) {
  return route.find('0') != std::string::npos;
}

bool hasRepeat(Routes routes) {
  std::sort(routes.begin(), routes.end());
  return std::adjacent_find(routes.begin(), routes.end()) != routes.end();
}

// t from s by one exchange of two digits.
bool oneSwapApart(const std::string& s, const std::string& t) {
  std::vector<std::size_t> differ;
  for (std::size_t j = 0; j < s.size(); ++j) {
    if (s[j] != t[j]) differ.push_back(j);
  }
  return differ.size() == 2 && s[differ[0]] == t[differ[1]] && s[differ[1]] == t[differ[0]];
}

// --- the families' candidates and their branches ---

GeneratedTask example(const TestSize&, RandomSource&) {
  return {{"12", "34"}, {"31", "56"}};
}

bool always(const GeneratedTask&, const TaskMeasures&) {
  return true;
}
bool someTransfer(const GeneratedTask&, const TaskMeasures& m) {
  return m.least > 0;
}

GeneratedTask sharedRoute(const TestSize& size, RandomSource& random) {
  GeneratedTask task{randomRoutes(random, size.homes, size.digits, 0, 9),
                     randomRoutes(random, size.schools, size.digits, 0, 9)};
  task.schools[random.below(size.schools)] = task.homes[random.below(size.homes)];
  return task;
}

bool noTransfer(const GeneratedTask&, const TaskMeasures& m) {
  return m.least == 0;
}

// The digits 1 to 9 split in two: the home routes take theirs from one part,
// the school routes from the other.
GeneratedTask disjointDigits(const TestSize& size, RandomSource& random) {
  std::string digits = "123456789";
  shuffle(digits, random);
  std::size_t split = static_cast<std::size_t>(random.between(1, 8));
  auto from = [&](std::size_t first, std::size_t end, std::size_t count) {
    Routes routes(count, std::string(size.digits, '1'));
    for (std::string& route : routes) {
      for (char& digit : route) digit = digits[first + random.below(end - first)];
    }
    return routes;
  };
  return {from(0, split, size.homes), from(split, digits.size(), size.schools)};
}

GeneratedTask inPlaceWins(const TestSize& size, RandomSource& random) {
  std::string s = randomRoute(random, size.digits, 2, 7);
  std::size_t steps = static_cast<std::size_t>(random.between(2, 4));
  return aroundPair(size, random, s, stepsUp(s, steps, random));
}

bool bestInPlace(const GeneratedTask&, const TaskMeasures& m) {
  return m.least > 0 && allBest(m, inPlace);
}

// One digit a unit up, another a unit down, neither passing the other.
GeneratedTask inPlaceBothWays(const TestSize& size, RandomSource& random) {
  std::string s = randomRoute(random, size.digits, 1, 8);
  std::string t = s;
  std::size_t up = random.below(s.size()), down = random.below(s.size());
  ++t[up];
  if (down != up) --t[down];
  return aroundPair(size, random, s, t);
}

bool bestInPlaceBothWays(const GeneratedTask& task, const TaskMeasures& m) {
  if (m.least == 0 || !allBest(m, inPlace)) return false;
  for (const PairMeasure& pair : m.best()) {
    const std::string& s = task.homes[pair.home];
    const std::string& t = task.schools[pair.school];
    bool up = false, down = false;
    for (std::size_t j = 0; j < s.size(); ++j) {
      up = up || t[j] > s[j];
      down = down || t[j] < s[j];
    }
    if (!up || !down) return false;
  }
  return true;
}

GeneratedTask rearrangementWins(const TestSize& size, RandomSource& random) {
  std::string s = randomRoute(random, size.digits, 1, 8);
  return aroundPair(size, random, s, stepsUp(rearranged(s, random), 1, random));
}

bool bestRearranges(const GeneratedTask&, const TaskMeasures& m) {
  return m.least > 0 && allBest(m, notInPlace);
}

// t is s turned round by one place: one rearrangement, neither a reversal
// nor an exchange of two digits.
GeneratedTask rearrangementCycle(const TestSize& size, RandomSource& random) {
  std::string s = randomRoute(random, size.digits, 1, 9);
  std::string t = s.substr(1) + s[0];
  return aroundPair(size, random, s, t);
}

bool bestIsCycle(const GeneratedTask& task, const TaskMeasures& m) {
  if (m.least != 1) return false;
  for (const PairMeasure& pair : m.best()) {
    const std::string& s = task.homes[pair.home];
    const std::string& t = task.schools[pair.school];
    if (pair.d < 2 || oneSwapApart(s, t) || std::string(s.rbegin(), s.rend()) == t) return false;
  }
  return true;
}

// s, and two school routes with the same digits: one a few unit steps up
// from s, the other a rearrangement of it. `inPlaceFirst` tells which comes
// first in the school list.
GeneratedTask tiedPairs(const TestSize& size, RandomSource& random, bool inPlaceFirst) {
  std::string s = randomRoute(random, size.digits, 2, 7);
  std::string stepped = stepsUp(s, static_cast<std::size_t>(random.between(1, 3)), random);
  std::string moved = rearranged(stepped, random);
  GeneratedTask task{randomRoutes(random, size.homes - 1, size.digits, 0, 3),
                     randomRoutes(random, size.schools - 2, size.digits, 6, 9)};
  plant(task.homes, s, random);
  std::size_t first = random.below(size.schools - 1);
  std::size_t second = first + 1 + random.below(size.schools - 1 - first);
  task.schools.insert(task.schools.begin() + static_cast<std::ptrdiff_t>(first),
                      inPlaceFirst ? stepped : moved);
  task.schools.insert(task.schools.begin() + static_cast<std::ptrdiff_t>(second),
                      inPlaceFirst ? moved : stepped);
  return task;
}

GeneratedTask tieSecondPair(const TestSize& size, RandomSource& random) {
  return tiedPairs(size, random, false);
}
GeneratedTask tieFirstPair(const TestSize& size, RandomSource& random) {
  return tiedPairs(size, random, true);
}

std::vector<PairMeasure> atLeastH(const TaskMeasures& m) {
  std::vector<PairMeasure> result;
  for (const PairMeasure& pair : m.pairs) {
    if (pair.h == m.leastH()) result.push_back(pair);
  }
  return result;
}

// Of the pairs at the least h the first rearranges; a later one goes in place.
bool onlyLaterTieInPlace(const GeneratedTask&, const TaskMeasures& m) {
  std::vector<PairMeasure> tied = atLeastH(m);
  return m.least > 0 && m.least == m.leastH() && !tied.front().inPlace() &&
         std::any_of(tied.begin(), tied.end(), inPlace);
}

// Of the pairs at the least h the first goes in place, the last rearranges.
bool onlyFirstTieInPlace(const GeneratedTask&, const TaskMeasures& m) {
  std::vector<PairMeasure> tied = atLeastH(m);
  return m.least > 0 && m.least == m.leastH() && tied.front().inPlace() && !tied.back().inPlace();
}

// A route whose first digit is the least of its digits, alone, and the
// same digits with that one made 0, rearranged.
std::pair<std::string, std::string> leastFirstAndZero(const TestSize& size, RandomSource& random) {
  std::string least = randomRoute(random, size.digits, 1, 9);
  least[0] = digitChar(random.between(1, 4));
  for (std::size_t j = 1; j < least.size(); ++j) {
    least[j] = digitChar(random.between(least[0] - '0' + 1, 9));
  }
  std::string zero = least;
  zero[0] = '0';
  return {least, rearranged(zero, random)};
}

// Steps first: the digits of s step to t's and the rearrangement comes
// last; the first digit of s, its least, would become t's 0.
GeneratedTask zeroAfterSteps(const TestSize& size, RandomSource& random) {
  auto [s, t] = leastFirstAndZero(size, random);
  return aroundPair(size, random, s, t);
}

bool bestZeroAfterSteps(const GeneratedTask& task, const TaskMeasures& m) {
  if (m.least == 0 || !allBest(m, notInPlace)) return false;
  for (const PairMeasure& pair : m.best()) {
    if (!firstIsUniqueLeast(task.homes[pair.home]) || !hasZero(task.schools[pair.school])) {
      return false;
    }
  }
  return true;
}

// Rearrangement first: s put in t's order would start with its 0, since t's
// first digit is its least.
GeneratedTask zeroBeforeSteps(const TestSize& size, RandomSource& random) {
  auto [t, s] = leastFirstAndZero(size, random);
  return aroundPair(size, random, s, t);
}

bool bestZeroBeforeSteps(const GeneratedTask& task, const TaskMeasures& m) {
  if (m.least == 0 || !allBest(m, notInPlace)) return false;
  for (const PairMeasure& pair : m.best()) {
    if (!firstIsUniqueLeast(task.schools[pair.school]) || !hasZero(task.homes[pair.home])) {
      return false;
    }
  }
  return true;
}

// 9s of s that are 0s in t: nine unit steps each, never one.
GeneratedTask nineBesideZero(const TestSize& size, RandomSource& random) {
  std::string s = randomRoute(random, size.digits, 1, 8);
  std::string t = s;
  std::size_t nines = 1 + random.below(size.digits - 1);
  for (std::size_t i = 0; i < nines; ++i) {
    std::size_t j = 1 + random.below(size.digits - 1);
    s[j] = '9';
    t[j] = '0';
  }
  return random.below(2) == 0 ? aroundPair(size, random, s, t) : aroundPair(size, random, t, s);
}

bool bestHasNineOverZero(const GeneratedTask& task, const TaskMeasures& m) {
  if (m.least < 2) return false;
  for (const PairMeasure& pair : m.best()) {
    const std::string& s = task.homes[pair.home];
    const std::string& t = task.schools[pair.school];
    bool found = false;
    for (std::size_t j = 1; j < s.size(); ++j)
      found = found || (s[j] != t[j] && s[j] + t[j] == '0' + '9');
    if (!found) return false;
  }
  return true;
}

// Each list of fewer distinct routes than entries, the home routes of the
// low digits, the school routes of the high ones.
GeneratedTask duplicates(const TestSize& size, RandomSource& random) {
  auto withRepeats = [&](std::size_t count, int low, int high) {
    Routes distinct =
        randomRoutes(random, std::max<std::size_t>(1, count / 2), size.digits, low, high);
    Routes routes = distinct;
    while (routes.size() < count) routes.push_back(distinct[random.below(distinct.size())]);
    shuffle(routes, random);
    return routes;
  };
  GeneratedTask task;
  task.homes = withRepeats(size.homes, 0, 5);
  task.schools = withRepeats(size.schools, 4, 9);
  return task;
}

bool repeatsWithoutSharing(const GeneratedTask& task, const TaskMeasures& m) {
  return m.least > 0 && hasRepeat(task.homes) && hasRepeat(task.schools);
}

// The nearest pair is the last route of each list.
GeneratedTask bestPairLast(const TestSize& size, RandomSource& random) {
  std::string s = randomRoute(random, size.digits, 3, 6);
  std::string t = random.below(2) == 0 ? stepsUp(s, 2, random) : rearranged(s, random);
  GeneratedTask task{randomRoutes(random, size.homes - 1, size.digits, 0, 3),
                     randomRoutes(random, size.schools - 1, size.digits, 6, 9)};
  task.homes.push_back(s);
  task.schools.push_back(t);
  return task;
}

bool onlyLastPairBest(const GeneratedTask& task, const TaskMeasures& m) {
  std::vector<PairMeasure> best = m.best();
  return m.least > 0 && best.size() == 1 && best[0].home + 1 == task.homes.size() &&
         best[0].school + 1 == task.schools.size();
}

// Routes that begin with 99: of 19 digits above the largest signed 64-bit
// integer, of 20 above the largest unsigned one.
GeneratedTask past64Bits(const TestSize& size, RandomSource& random) {
  GeneratedTask task{randomRoutes(random, size.homes, size.digits, 0, 9),
                     randomRoutes(random, size.schools, size.digits, 0, 9)};
  for (auto* list : {&task.homes, &task.schools}) {
    for (std::string& route : *list) route[0] = route[1] = '9';
  }
  return task;
}

// Home routes of the low digits, school routes of the high ones: many
// transfers apart, so that a search meets a great many routes on the way.
GeneratedTask farApart(const TestSize& size, RandomSource& random) {
  return {randomRoutes(random, size.homes, size.digits, 0, 3),
          randomRoutes(random, size.schools, size.digits, 6, 9)};
}

bool severalTransfers(const GeneratedTask&, const TaskMeasures& m) {
  return m.least >= 8;
}

GeneratedTask randomRoutesOnly(const TestSize& size, RandomSource& random) {
  return {randomRoutes(random, size.homes, size.digits, 0, 9),
          randomRoutes(random, size.schools, size.digits, 0, 9)};
}

// 99...9 to 10...0: 9K - 1 unit steps in place, the most any pair needs.
GeneratedTask longestTrip(const TestSize& size, RandomSource&) {
  std::string far(size.digits, '0');
  far[0] = '1';
  return {Routes(size.homes, std::string(size.digits, '9')), Routes(size.schools, far)};
}

constexpr Family kFamilies[] = {
    {"example", "the statement's example: a rearrangement after one unit step", 2, 2, 2, 2, example,
     always},
    {"shared-route", "a route on both lists: 0 transfers", 1, 0, 1, 1, sharedRoute, noTransfer},
    {"single-digit", "routes of one digit, whose rearrangement is no change", 1, 0, 1, 1,
     disjointDigits, someTransfer},
    {"in-place-wins", "unit steps in place (d = h) beat every rearrangement (h + 1)", 2, 0, 1, 1,
     inPlaceWins, bestInPlace},
    {"in-place-both-ways", "d = h with one digit going up and another down", 2, 0, 1, 1,
     inPlaceBothWays, bestInPlaceBothWays},
    {"rearrangement-wins", "one rearrangement and unit steps (h + 1) beat steps in place (d)", 2, 0,
     1, 1, rearrangementWins, bestRearranges},
    {"rearrangement-cycle", "one rearrangement that is neither an exchange nor a reversal", 3, 0, 1,
     1, rearrangementCycle, bestIsCycle},
    {"tie-second-pair", "pairs at the least h: the first rearranges, a later one goes in place", 2,
     0, 1, 2, tieSecondPair, onlyLaterTieInPlace},
    {"tie-first-pair", "pairs at the least h: the first goes in place, the last rearranges", 2, 0,
     1, 2, tieFirstPair, onlyFirstTieInPlace},
    {"zero-after-steps", "steps, then the rearrangement: the first digit would take a 0", 2, 0, 1,
     1, zeroAfterSteps, bestZeroAfterSteps},
    {"zero-before-steps", "the rearrangement, then steps: the first digit would take a 0", 2, 0, 1,
     1, zeroBeforeSteps, bestZeroBeforeSteps},
    {"nine-beside-zero", "digits 9 and 0 at one place: nine unit steps, no wrap", 2, 0, 1, 1,
     nineBesideZero, bestHasNineOverZero},
    {"duplicates", "each list holds routes more than once, no route both lists", 1, 0, 2, 2,
     duplicates, repeatsWithoutSharing},
    {"best-pair-last", "the nearest pair is the last route of each list", 1, 0, 1, 1, bestPairLast,
     onlyLastPairBest},
    {"past-64-bits", "routes above the largest signed (19 digits) or unsigned (20) 64-bit integer",
     19, 0, 1, 1, past64Bits, someTransfer},
    {"beyond-search", "100 x 100 routes, far apart, of too many digits to search every route", 3, 0,
     1, 1, farApart, severalTransfers},
    {"widest", "the most digits the statement allows, 100 x 100 routes", 1, 0, 1, 1,
     randomRoutesOnly, always},
    {"longest-trip", "the largest least count: 99...9 to 10...0 in 9K - 1 unit steps", 1, 1000, 1,
     1, longestTrip, always},
};

// Every route is K digits without a leading 0.
bool allRoutes(const GeneratedTask& task) {
  for (const auto* list : {&task.homes, &task.schools}) {
    for (const std::string& route : *list) {
      if (route.size() != task.homes.front().size() || route[0] == '0') return false;
      if (!std::all_of(route.begin(), route.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return false;
      }
    }
  }
  return true;
}

}  // namespace

std::span<const Family> families() {
  return kFamilies;
}

const Family* findFamily(std::string_view name) {
  for (const Family& family : kFamilies) {
    if (family.name == name) return &family;
  }
  return nullptr;
}

bool makeTask(const Family& family, const TestSize& size, std::uint64_t seed, GeneratedTask& task,
              std::string& reason) {
  std::size_t mostDigits = family.mostDigits == 0 ? kMostDigits : family.mostDigits;
  std::string what = std::string(family.name) + " with digits=" + std::to_string(size.digits) +
                     " homes=" + std::to_string(size.homes) +
                     " schools=" + std::to_string(size.schools);
  if (size.digits < family.leastDigits || size.digits > mostDigits ||
      size.homes < family.leastHomes || size.homes > kMostRoutes ||
      size.schools < family.leastSchools || size.schools > kMostRoutes) {
    reason = "no test of " + what + ": the family takes digits " +
             std::to_string(family.leastDigits) + " to " + std::to_string(mostDigits) + ", homes " +
             std::to_string(family.leastHomes) + " to 100, schools " +
             std::to_string(family.leastSchools) + " to 100";
    return false;
  }
  RandomSource random(seed);
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    GeneratedTask candidate = family.build(size, random);
    if (candidate.homes.size() != size.homes || candidate.schools.size() != size.schools ||
        candidate.homes.front().size() != size.digits) {
      break;
    }
    if (allRoutes(candidate) && family.reaches(candidate, measure(candidate))) {
      task = std::move(candidate);
      return true;
    }
  }
  reason = "no test of " + what + " reaches the family's branch";
  return false;
}

}  // namespace generate
