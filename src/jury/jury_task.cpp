#include "jury/jury_task.h"

#include <algorithm>
#include <limits>
#include <string_view>

#include "base/decimal_text.h"
#include "frontends/front_end.h"
#include "frontends/verdict_details.h"
#include "reading/io_code.h"
#include "reading/text_file.h"

namespace {

// The solver asks for whole routes at most this often: for the pairs it
// cannot decide, then for the two routes of the trip.
constexpr int kMostAskings = 3;
// Routes are read again in blocks of this size.
constexpr std::size_t kAgainBlock = std::size_t{1} << 16;

// Reads the route's bytes again in blocks, its carriage returns dropped, and
// gives them to `take` in order while it answers true; whether every block
// was taken.
template <typename Take>
bool readRouteAgain(const JuryTask& task, const RouteRecord& record, Take take) {
  char block[kAgainBlock];
  for (std::uint64_t at = record.start; at < record.end;) {
    auto size = static_cast<std::size_t>(std::min<std::uint64_t>(kAgainBlock, record.end - at));
    task.file.readAt(at, block, size);
    at += size;
    // The reading dropped every carriage return of a route: the last one of
    // a line alone may hold some, and those that end it are not part of it.
    char* kept = std::remove(block, block + size, '\r');
    if (!take(std::string_view(block, static_cast<std::size_t>(kept - block)))) return false;
  }
  return true;
}

void makeWhole(JuryTask& task, RouteRecord& record, bool& asked) {
  if (record.whole) return;
  record.kept = wholeRoute(task, record);
  record.whole = true;
  asked = true;
}

// Reads whole the routes that the plan cannot do without; false when it has
// all it needs.
bool wholeRoutesAsked(JuryTask& task, TripNeed need) {
  std::vector<RoutePair> wanted = task.plan.undecided;
  if (wanted.empty() && need == TripNeed::Routes && task.plan.found)
    wanted.push_back(task.plan.pair);
  bool asked = false;
  for (auto [home, school] : wanted) {
    const ListedRoute& start = task.routes.home[home];
    const ListedRoute& end = task.routes.school[school];
    makeWhole(task, task.records.home[static_cast<std::size_t>(start.position - 1)], asked);
    makeWhole(task, task.records.school[static_cast<std::size_t>(end.position - 1)], asked);
  }
  return asked;
}

void solve(JuryTask& task) {
  task.routes = routeSetOf(task.records);
  task.plan = leastTrip(task.routes);
}

}  // namespace

void solveTask(JuryTask& task, TripNeed need) {
  solve(task);
  for (int asking = 0; asking < kMostAskings && wholeRoutesAsked(task, need); ++asking) {
    solve(task);
  }
}

std::string wholeRoute(const JuryTask& task, const RouteRecord& record) {
  std::string route;
  route.reserve(static_cast<std::size_t>(record.length));
  readRouteAgain(task, record, [&route](std::string_view bytes) {
    route.append(bytes);
    return true;
  });
  if (route.size() != record.length || !route.starts_with(record.kept) ||
      profileOf(route).atMost != record.profile.atMost) {
    throw ChangedWhileRead{};
  }
  return route;
}

bool sameRoute(const JuryTask& task, const RouteRecord& record, std::string_view route,
               const DigitProfile& profile) {
  if (record.length != route.size() || !route.starts_with(record.kept) ||
      profile.atMost != record.profile.atMost) {
    return false;
  }
  // Kept whole, or kept in all its bytes though only a prefix was asked for.
  if (record.whole || record.kept.size() == record.length) return true;
  std::size_t compared = 0;
  bool same = readRouteAgain(task, record, [&](std::string_view bytes) {
    if (bytes.size() > route.size() - compared) throw ChangedWhileRead{};
    if (route.substr(compared, bytes.size()) != bytes) return false;
    compared += bytes.size();
    return true;
  });
  if (same && compared != route.size()) throw ChangedWhileRead{};
  return same;
}

std::unique_ptr<JuryTask> readJuryTask(const std::string& name, TripNeed need,
                                       std::string& message) {
  auto task = std::make_unique<JuryTask>();
  KeepRule rule;
  rule.prefixBytes = kKeptRouteBytes;
  try {
    TextFile file;
    task->file.open(name,
                    need == TripNeed::Routes ? OnceReadFile::Keep::All : OnceReadFile::Keep::Places,
                    file);
    ioTest();
    readOpenTaskRecords(file, rule, task->records);
    solveTask(*task, need);
    return task;
  } catch (...) {
    message = handledFileFailure("task input file", name);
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
