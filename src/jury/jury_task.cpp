#include "jury/jury_task.h"

#include <limits>

#include "decimal_text.h"
#include "frontends/verdict_details.h"
#include "reading/text_file.h"

std::unique_ptr<JuryTask> readJuryTask(const std::string& name, std::string& message) {
  auto task = std::make_unique<JuryTask>();
  TextFile file;
  try {
    task->input = readTaskInput(file, name);
  } catch (...) {
    message = takeCurrentFailure([&name](const Exception& failure) {
      return juryFileFailure("task input file", name, failure);
    });
    return nullptr;
  }
  task->routes = routeSetOf(task->input);
  task->plan = leastTrip(task->routes);
  return task;
}

std::string juryFileFailure(const std::string& what, const std::string& name,
                            const Exception& failure) {
  return "Check failed: " + what + " " + quotedBytes(name) + ": " + failure.kindName() + ": " +
         sentenceOf(failure);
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
