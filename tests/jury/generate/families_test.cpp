// The families of generated tests against a breadth-first search over every
// route of K digits: each family's tests reach the branch it is there for.
// The sums d and h are computed here again from their definitions.
#include "jury/generate/families.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "jury/generate/random_source.h"
#include "jury/route_graph.h"

namespace {

using generate::GeneratedTask;

// The published splitmix64 sequence of seed 0: the generator's numbers are
// the same on every host.
TEST(RandomSource, IsSplitmix64) {
  generate::RandomSource random(0);
  EXPECT_EQ(random.next(), 0xe220a8397b1dcdafULL);
  EXPECT_EQ(random.next(), 0x6e789e6aa1b965f4ULL);
  EXPECT_EQ(random.next(), 0x06c45d188009454fULL);
}

TEST(RandomSource, BelowStaysInRangeAndReachesEveryValue) {
  generate::RandomSource random(42);
  std::set<std::uint64_t> seen;
  for (int i = 0; i < 1000; ++i) {
    std::uint64_t value = random.below(7);
    ASSERT_LT(value, 7u);
    seen.insert(value);
  }
  EXPECT_EQ(seen.size(), 7u);
}

std::int64_t digitSum(const std::string& s, const std::string& t) {
  std::int64_t d = 0;
  for (std::size_t j = 0; j < s.size(); ++j) d += std::abs(s[j] - t[j]);
  return d;
}

// The sum over v = 0..8 of the difference between how many digits of s and
// of t are at most v.
std::int64_t profileSum(const std::string& s, const std::string& t) {
  std::int64_t h = 0;
  for (char v = '0'; v < '9'; ++v) {
    auto atMost = [&](const std::string& r) {
      return std::count_if(r.begin(), r.end(), [&](char c) { return c <= v; });
    };
    h += std::abs(atMost(s) - atMost(t));
  }
  return h;
}

// A task with every pair's counts: by the search, and d and h.
struct Pair {
  std::string s, t;
  std::size_t home, school;
  int searched;  // the least count of the pair, by the search
  std::int64_t d, h;
};

struct Searched {
  GeneratedTask task;
  std::vector<Pair> pairs;  // home routes outer, school routes inner
  int least = -1;
  std::int64_t leastD() const {
    std::int64_t result = pairs.front().d;
    for (const Pair& p : pairs) result = std::min(result, p.d);
    return result;
  }
  std::int64_t leastH() const {
    std::int64_t result = pairs.front().h;
    for (const Pair& p : pairs) result = std::min(result, p.h);
    return result;
  }
  std::vector<Pair> best() const {
    std::vector<Pair> result;
    for (const Pair& p : pairs) {
      if (p.searched == least) result.push_back(p);
    }
    return result;
  }
};

const RouteGraph& graphOf(std::size_t digits) {
  static std::map<std::size_t, RouteGraph> graphs;
  auto it = graphs.find(digits);
  if (it == graphs.end()) it = graphs.emplace(digits, RouteGraph(static_cast<int>(digits))).first;
  return it->second;
}

Searched search(const GeneratedTask& task) {
  Searched result{task, {}, -1};
  const RouteGraph& graph = graphOf(task.homes.front().size());
  for (std::size_t a = 0; a < task.homes.size(); ++a) {
    std::vector<int> distance = graph.distancesFrom({graph.index(task.homes[a])});
    for (std::size_t b = 0; b < task.schools.size(); ++b) {
      const std::string& s = task.homes[a];
      const std::string& t = task.schools[b];
      Pair pair{s, t, a, b, distance[graph.index(t)], digitSum(s, t), profileSum(s, t)};
      result.pairs.push_back(pair);
      if (result.least < 0 || pair.searched < result.least) result.least = pair.searched;
    }
  }
  return result;
}

bool bothWays(const Pair& p) {
  bool up = false, down = false;
  for (std::size_t j = 0; j < p.s.size(); ++j) {
    up = up || p.t[j] > p.s[j];
    down = down || p.t[j] < p.s[j];
  }
  return up && down;
}

bool uniqueLeastFirst(const std::string& r) {
  return std::all_of(r.begin() + 1, r.end(), [&](char c) { return c > r[0]; });
}

bool hasRepeat(std::vector<std::string> routes) {
  std::sort(routes.begin(), routes.end());
  return std::adjacent_find(routes.begin(), routes.end()) != routes.end();
}

std::vector<Pair> atLeastH(const Searched& x) {
  std::vector<Pair> tied;
  for (const Pair& p : x.pairs) {
    if (p.h == x.leastH()) tied.push_back(p);
  }
  return tied;
}

struct FamilyCase {
  const char* family;
  generate::TestSize size;
  // The family's branch, judged from the search and the sums.
  std::function<void(const Searched&)> reached;
};

const std::vector<FamilyCase> kCases = {
    {"example",
     {2, 2, 2},
     [](const Searched& x) {
       EXPECT_EQ(x.task.homes, (std::vector<std::string>{"12", "34"}));
       EXPECT_EQ(x.task.schools, (std::vector<std::string>{"31", "56"}));
     }},
    {"shared-route", {3, 4, 4}, [](const Searched& x) { EXPECT_EQ(x.least, 0); }},
    {"single-digit", {1, 5, 4}, [](const Searched& x) { EXPECT_GT(x.least, 0); }},
    {"in-place-wins",
     {4, 5, 5},
     [](const Searched& x) {
       // Unit steps alone reach the least; every rearrangement takes more.
       EXPECT_GT(x.least, 0);
       EXPECT_EQ(x.least, x.leastD());
       for (const Pair& p : x.pairs) EXPECT_TRUE(p.h == p.d || p.h + 1 > x.least);
     }},
    {"in-place-both-ways",
     {4, 4, 4},
     [](const Searched& x) {
       EXPECT_GT(x.least, 0);
       for (const Pair& p : x.best()) {
         EXPECT_EQ(p.d, x.least) << p.s << " " << p.t;
         EXPECT_TRUE(bothWays(p)) << p.s << " " << p.t;
       }
     }},
    {"rearrangement-wins",
     {4, 5, 5},
     [](const Searched& x) {
       EXPECT_GT(x.least, 0);
       EXPECT_LT(x.least, x.leastD());
     }},
    {"rearrangement-cycle",
     {4, 3, 3},
     [](const Searched& x) {
       EXPECT_EQ(x.least, 1);
       for (const Pair& p : x.best()) {
         EXPECT_GE(p.d, 2);
         EXPECT_NE(std::string(p.s.rbegin(), p.s.rend()), p.t);
         int differ = 0;
         for (std::size_t j = 0; j < p.s.size(); ++j) differ += p.s[j] != p.t[j];
         EXPECT_GT(differ, 2) << p.s << " " << p.t;  // no exchange of two digits
       }
     }},
    {"tie-second-pair",
     {4, 3, 4},
     [](const Searched& x) {
       std::vector<Pair> tied = atLeastH(x);
       EXPECT_EQ(x.least, x.leastH());
       EXPECT_GT(tied.front().d, tied.front().h);
       EXPECT_TRUE(
           std::any_of(tied.begin() + 1, tied.end(), [](const Pair& p) { return p.d == p.h; }));
     }},
    {"tie-first-pair",
     {4, 3, 4},
     [](const Searched& x) {
       std::vector<Pair> tied = atLeastH(x);
       EXPECT_EQ(x.least, x.leastH());
       EXPECT_EQ(tied.front().d, tied.front().h);
       EXPECT_GT(tied.back().d, tied.back().h);
     }},
    {"zero-after-steps",
     {4, 3, 3},
     [](const Searched& x) {
       EXPECT_LT(x.least, x.leastD());
       for (const Pair& p : x.best()) {
         EXPECT_TRUE(uniqueLeastFirst(p.s)) << p.s;
         EXPECT_NE(p.t.find('0'), std::string::npos) << p.t;
       }
     }},
    {"zero-before-steps",
     {4, 3, 3},
     [](const Searched& x) {
       EXPECT_LT(x.least, x.leastD());
       for (const Pair& p : x.best()) {
         EXPECT_TRUE(uniqueLeastFirst(p.t)) << p.t;
         EXPECT_NE(p.s.find('0'), std::string::npos) << p.s;
       }
     }},
    {"nine-beside-zero",
     {4, 3, 3},
     [](const Searched& x) {
       EXPECT_GE(x.least, 2);
       for (const Pair& p : x.best()) {
         bool nineOverZero = false;
         for (std::size_t j = 1; j < p.s.size(); ++j) {
           nineOverZero =
               nineOverZero || (std::min(p.s[j], p.t[j]) == '0' && std::max(p.s[j], p.t[j]) == '9');
         }
         EXPECT_TRUE(nineOverZero) << p.s << " " << p.t;
       }
     }},
    {"duplicates",
     {3, 6, 6},
     [](const Searched& x) {
       EXPECT_GT(x.least, 0);
       EXPECT_TRUE(hasRepeat(x.task.homes));
       EXPECT_TRUE(hasRepeat(x.task.schools));
     }},
    {"best-pair-last",
     {4, 6, 6},
     [](const Searched& x) {
       std::vector<Pair> best = x.best();
       ASSERT_EQ(best.size(), 1u);
       EXPECT_EQ(best[0].home, 5u);
       EXPECT_EQ(best[0].school, 5u);
     }},
    {"beyond-search", {4, 5, 5}, [](const Searched& x) { EXPECT_GE(x.least, 8); }},
    {"widest", {3, 7, 9}, [](const Searched&) {}},
    {"longest-trip", {3, 1, 1}, [](const Searched& x) { EXPECT_EQ(x.least, 9 * 3 - 1); }},
};

TEST(Families, EachReachesItsBranchBySearch) {
  for (const FamilyCase& c : kCases) {
    SCOPED_TRACE(c.family);
    const generate::Family* family = generate::findFamily(c.family);
    ASSERT_NE(family, nullptr);
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
      GeneratedTask task;
      std::string reason;
      ASSERT_TRUE(generate::makeTask(*family, c.size, seed, task, reason)) << reason;
      ASSERT_EQ(task.homes.size(), c.size.homes);
      ASSERT_EQ(task.schools.size(), c.size.schools);
      ASSERT_EQ(task.homes.front().size(), c.size.digits);
      c.reached(search(task));
    }
  }
}

// Routes past 64 bits are too long for the search: their first digits are
// what puts them past the largest integers.
TEST(Families, Past64BitsAboveTheLargestIntegers) {
  for (std::size_t digits : {std::size_t{19}, std::size_t{20}}) {
    GeneratedTask task;
    std::string reason;
    ASSERT_TRUE(
        generate::makeTask(*generate::findFamily("past-64-bits"), {digits, 5, 5}, 3, task, reason))
        << reason;
    for (const auto* list : {&task.homes, &task.schools}) {
      for (const std::string& route : *list) {
        ASSERT_EQ(route.size(), digits);
        EXPECT_GT(route, digits == 19 ? "9223372036854775807" : "18446744073709551615");
      }
    }
  }
}

TEST(Families, EveryFamilyHasACase) {
  for (const generate::Family& family : generate::families()) {
    if (family.name == "past-64-bits") continue;  // Past64BitsAboveTheLargestIntegers
    EXPECT_TRUE(std::any_of(kCases.begin(), kCases.end(), [&](const FamilyCase& c) {
      return c.family == family.name;
    })) << family.name;
  }
}

TEST(Families, SizesOutsideAFamilysBoundsAreRefused) {
  struct Refused {
    const char* family;
    generate::TestSize size;
  };
  for (const Refused& r :
       {Refused{"past-64-bits", {18, 1, 1}}, Refused{"rearrangement-cycle", {2, 1, 1}},
        Refused{"tie-first-pair", {4, 1, 1}}, Refused{"longest-trip", {1001, 1, 1}},
        Refused{"shared-route", {3, 101, 1}}, Refused{"example", {2, 3, 2}}}) {
    GeneratedTask task;
    std::string reason;
    EXPECT_FALSE(generate::makeTask(*generate::findFamily(r.family), r.size, 1, task, reason))
        << r.family;
    EXPECT_NE(reason.find(r.family), std::string::npos) << reason;
  }
}

}  // namespace
