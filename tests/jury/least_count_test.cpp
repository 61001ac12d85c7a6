// The least count of the jury's solver against a breadth-first search over
// every route number, and every trip it writes against the checker's own
// examination.
#include "jury/least_count.h"

#include <gtest/gtest.h>

#include <random>

#include "jury/route_graph.h"
#include "jury/route_set.h"
#include "jury/task_records.h"
#include "jury/trip_writer.h"
#include "reading/io_code.h"
#include "reading/memory_file.h"
#include "support/task_builder.h"
#include "verification/examine_output.h"

namespace {

// The solver's count and trip for the task, the trip judged by the
// examination with that count.
std::int64_t solvedAndJudged(const TaskInput& task) {
  TaskRecords records = recordsOf(task);
  RouteSet set = routeSetOf(records);
  TripPlan plan = leastTrip(set);
  EXPECT_TRUE(plan.found);
  StringSink output;
  output.put(std::to_string(plan.transfers) + "\r\n");
  writeTrip(output, set.home[plan.pair.first].digits, set.school[plan.pair.second].digits,
            plan.inPlace);
  output.put("\r\n");
  ioCode = 0;
  TextFile file;
  openMemory(file, output.text(), 1 << 16);
  Verdict verdict = examineOutput(file, task, static_cast<std::int32_t>(plan.transfers));
  EXPECT_EQ(verdict.kind, VerdictKind::Accepted) << output.text();
  return plan.transfers;
}

class EveryPair : public testing::TestWithParam<int> {};

TEST_P(EveryPair, HasTheLeastCountOfTheSearch) {
  RouteGraph graph(GetParam());
  for (std::size_t s = 0; s < graph.size(); ++s) {
    std::vector<int> distance = graph.distancesFrom({s});
    for (std::size_t t = 0; t < graph.size(); ++t) {
      ASSERT_EQ(pairLeastCount(graph.route(s), graph.route(t)), distance[t])
          << graph.route(s) << " to " << graph.route(t);
    }
  }
}

TEST_P(EveryPair, GetsATripThatTheCheckerAccepts) {
  RouteGraph graph(GetParam());
  std::vector<int> distance;
  for (std::size_t s = 0; s < graph.size(); ++s) {
    for (std::size_t t = 0; t < graph.size(); ++t) {
      TaskInput task = makeTask(GetParam(), {graph.route(s)}, {graph.route(t)});
      ASSERT_EQ(solvedAndJudged(task), pairLeastCount(graph.route(s), graph.route(t)))
          << graph.route(s) << " to " << graph.route(t);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(DigitCounts, EveryPair, testing::Values(1, 2, 3));

// Random lists of longer routes: the least count over the lists is that of
// the search from all home routes at once.
class RandomLists : public testing::TestWithParam<int> {};

TEST_P(RandomLists, HaveTheLeastCountOfTheSearch) {
  int digits = GetParam();
  RouteGraph graph(digits);
  std::mt19937 random(static_cast<unsigned>(digits));
  std::uniform_int_distribution<std::size_t> anyRoute(0, graph.size() - 1);
  std::uniform_int_distribution<int> listSize(1, 6);
  for (int round = 0; round < 12; ++round) {
    std::vector<std::string> home, school;
    std::vector<std::size_t> sources;
    for (int i = listSize(random); i > 0; --i) {
      sources.push_back(anyRoute(random));
      home.push_back(graph.route(sources.back()));
    }
    for (int i = listSize(random); i > 0; --i) school.push_back(graph.route(anyRoute(random)));
    std::vector<int> distance = graph.distancesFrom(sources);
    int least = distance[graph.index(school[0])];
    for (const std::string& route : school) least = std::min(least, distance[graph.index(route)]);
    ASSERT_EQ(solvedAndJudged(makeTask(digits, home, school)), least) << "round " << round;
  }
}

INSTANTIATE_TEST_SUITE_P(DigitCounts, RandomLists, testing::Values(4, 5));

}  // namespace
