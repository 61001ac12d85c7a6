#include "jury/jury_task.h"

#include <limits>

#include "decimal_text.h"
#include "frontends/front_end.h"
#include "frontends/verdict_details.h"
#include "reading/text_file.h"

namespace {

// Of the routes the solver does not look past, only the first bytes are kept:
// one block of its pass over the candidate pairs.
constexpr std::size_t kKeptPrefix = std::size_t{1} << 14;
// A named file is read again at most this often; a file that keeps changing
// between the readings is refused.
constexpr int kMostReadings = 3;

// Asks for the routes whole that the plan cannot do without; false when it
// has all it needs.
bool askForWholeRoutes(const JuryTask& task, TripNeed need, KeepRule& rule) {
  const RouteSet& routes = task.routes;
  std::vector<RoutePair> wanted = task.plan.undecided;
  if (wanted.empty() && need == TripNeed::Routes && task.plan.found)
    wanted.push_back(task.plan.pair);
  bool asked = false;
  for (auto [home, school] : wanted) {
    const ListedRoute& start = routes.home[home];
    const ListedRoute& end = routes.school[school];
    if (start.whole && end.whole) continue;
    rule.wholeHome[static_cast<std::size_t>(start.position - 1)] = true;
    rule.wholeSchool[static_cast<std::size_t>(end.position - 1)] = true;
    asked = true;
  }
  return asked;
}

void readAndSolve(JuryTask& task, const std::string& name, const KeepRule& rule) {
  TextFile file;
  readTaskRecords(file, name, rule, task.records);
  task.routes = routeSetOf(task.records);
  task.plan = leastTrip(task.routes);
}

}  // namespace

std::unique_ptr<JuryTask> readJuryTask(const std::string& name, TripNeed need,
                                       std::string& message) {
  auto task = std::make_unique<JuryTask>();
  KeepRule rule;
  rule.prefixBytes = kKeptPrefix;
  rule.allWhole = name.empty();
  try {
    for (int reading = 0;; ++reading) {
      readAndSolve(*task, name, rule);
      if (!askForWholeRoutes(*task, need, rule)) return task;
      if (reading + 1 == kMostReadings) break;
    }
    message = "task input file " + quotedBytes(name) + ": it changed while it was read";
  } catch (...) {
    message = takeCurrentFailure([&name](const Exception& failure) {
      return juryFileFailure("task input file", name, failure);
    });
  }
  return nullptr;
}

const ListedRoute& tripStart(const JuryTask& task) {
  return task.routes.home[task.plan.pair.first];
}

const ListedRoute& tripEnd(const JuryTask& task) {
  return task.routes.school[task.plan.pair.second];
}

std::int64_t tripLineBytes(const JuryTask& task) {
  std::int64_t k = task.routes.digitCount;
  std::int64_t n = task.plan.transfers;
  if (n > std::numeric_limits<std::int64_t>::max() / (k + 1) - 1) {
    return std::numeric_limits<std::int64_t>::max();
  }
  return k + (k + 1) * n;
}

std::string answerProblem(const JuryTask& task) {
  const RouteSet& routes = task.routes;
  std::string digits = decimalText(routes.digitCount) + " digits without a leading 0";
  if (routes.home.empty()) return "no trip is possible: no home route has " + digits;
  if (routes.school.empty()) return "no trip is possible: no school route has " + digits;
  std::int64_t bytes = tripLineBytes(task);
  if (bytes > std::numeric_limits<std::int32_t>::max()) {
    return "the least count " + decimalText(task.plan.transfers) + " needs a trip line of " +
           decimalText(bytes) + " bytes, more than the checker can examine (its line length " +
           "is a signed 32-bit number)";
  }
  return {};
}
