#include "jury/jury_files.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <string_view>
#include <vector>

#include "base/decimal_text.h"
#include "frontends/front_end.h"
#include "jury/host_output.h"
#include "jury/jury_task.h"
#include "reading/io_code.h"
#include "reading/text_reader.h"
#include "verification/examine_output.h"

namespace {

// A trip line up to this length is shown in a message; a longer one is
// only described.
constexpr std::int64_t kShownTripBytes = 1000;

void writeAnswer(const JuryTask& task, TextSink& sink, LineEnds ends) {
  std::string_view lineEnd = ends == LineEnds::CrLf ? "\r\n" : "\n";
  sink.put(decimalText(task.plan.transfers));
  sink.put(lineEnd);
  writeTrip(sink, tripStart(task).digits, tripEnd(task).digits, task.plan.inPlace);
  sink.put(lineEnd);
}

// "the least count is 2, an optimal trip: 12 13 31".
std::string leastAnswerText(const JuryTask& task) {
  std::string text = "the least count is " + decimalText(task.plan.transfers);
  std::int64_t bytes = tripLineBytes(task);
  if (bytes > kShownTripBytes) {
    return text + ", with an optimal trip line of " + decimalText(bytes) +
           " bytes (verifier-jury answer writes it)";
  }
  StringSink trip;
  writeTrip(trip, tripStart(task).digits, tripEnd(task).digits, task.plan.inPlace);
  return text + ", an optimal trip: " + trip.text();
}

// Whether anything but blanks follows the first line of the open file.
bool holdsMoreThanItsCount(TextFile& file) {
  readLine(file);
  skipLine(file);
  while (file.holdsByte()) {
    const char* end = file.heldEnd();
    const char* found = std::find_if(file.heldBegin(), end, [](char c) {
      return static_cast<unsigned char>(c) > ' ' || static_cast<unsigned char>(c) == kEndOfData;
    });
    if (found != end) return static_cast<unsigned char>(*found) != kEndOfData;
    file.consumeTo(end);
  }
  ioTest();
  return false;
}

// The task's usable routes as the examination of a trip asks them, looked up
// where the reading left them rather than held whole: those are all that a
// trip can match, since the trip's routes are digits of the digit count, and
// one that starts with 0 is refused before the lists are looked at. A failure
// of reading the task again answers false and is kept for the caller.
class TaskRouteLists final : public RouteLists {
 public:
  explicit TaskRouteLists(const JuryTask& task) : task_(task) {}

  bool homeHolds(std::string_view route) const override {
    return holds(task_.routes.home, task_.records.home, route);
  }
  bool schoolHolds(std::string_view route) const override {
    return holds(task_.routes.school, task_.records.school, route);
  }
  // Raises the failure that a lookup met, if any.
  void raiseFailure() const {
    if (failure_) std::rethrow_exception(failure_);
  }

 private:
  bool holds(const std::vector<ListedRoute>& listed, const std::vector<RouteRecord>& records,
             std::string_view route) const {
    try {
      DigitProfile profile = profileOf(route);
      return std::any_of(listed.begin(), listed.end(), [&](const ListedRoute& entry) {
        const RouteRecord& record = records[static_cast<std::size_t>(entry.position - 1)];
        return sameRoute(task_, record, route, profile);
      });
    } catch (...) {
      if (!failure_) failure_ = std::current_exception();
      return false;
    }
  }

  const JuryTask& task_;
  mutable std::exception_ptr failure_;
};

// The verdict on a jury answer that holds a trip, examined as the front ends
// examine a contestant's output; nothing when the answer holds its count
// alone. The answer, open in `answer` and read up to its count, is read from
// its start again out of its spool. Failures of the jury answer's reading are
// raised.
std::optional<Verdict> juryTripVerdict(const JuryTask& task, const std::string& taskInput,
                                       std::int32_t transfers, OnceReadFile& answer,
                                       std::string& message) {
  TextFile file;
  answer.rewind(file);
  bool holdsTrip = holdsMoreThanItsCount(file);
  file.close();
  ioTest();
  if (!holdsTrip) return std::nullopt;
  TaskRouteLists lists(task);
  answer.rewind(file);
  Verdict verdict =
      examineOutput(file, task.records.digitCount, lists, transfers, {.lineFeedEndsTrip = true});
  file.close();
  ioTest();
  try {
    lists.raiseFailure();
  } catch (...) {
    message = handledFileFailure("task input file", taskInput);
    return Verdict{VerdictKind::ReadError};
  }
  return verdict;
}

std::string countMismatch(std::int32_t juryCount, const JuryTask& task) {
  return "the jury's answer " + decimalText(juryCount) + " is " +
         (juryCount < task.plan.transfers ? "below" : "above") + " the least count; " +
         leastAnswerText(task);
}

// The task with its routes whole, when it has an answer that the checker can
// examine; else null, with the reason.
std::unique_ptr<JuryTask> readAnswerableTask(const std::string& taskInput, std::string& reason) {
  std::unique_ptr<JuryTask> task = readJuryTask(taskInput, TripNeed::Routes, reason);
  if (!task) return nullptr;
  reason = answerProblem(*task);
  if (!reason.empty()) return nullptr;
  return task;
}

}  // namespace

bool writeAnswerFile(const std::string& taskInput, const std::string& answerFile, LineEnds ends,
                     std::string& reason) {
  std::unique_ptr<JuryTask> task = readAnswerableTask(taskInput, reason);
  if (!task) return false;
  try {
    HostOutput output(answerFile);
    writeAnswer(*task, output, ends);
    output.close();
  } catch (...) {
    reason = handledFileFailure("answer file", answerFile);
    return false;
  }
  return true;
}

bool checkAnswerFile(const std::string& taskInput, const std::string& juryAnswer,
                     std::string& message) {
  std::unique_ptr<JuryTask> task = readAnswerableTask(taskInput, message);
  if (!task) return false;
  try {
    // The answer is read once: what is read again comes from its spool.
    OnceReadFile answer;
    TextFile file;
    answer.open(juryAnswer, OnceReadFile::Keep::All, file);
    ioTest();
    std::int32_t juryCount = readOpenJuryAnswer(file, task->routes.digitCount);
    if (juryCount != task->plan.transfers) {
      message = countMismatch(juryCount, *task);
      return false;
    }
    std::optional<Verdict> verdict = juryTripVerdict(*task, taskInput, juryCount, answer, message);
    answer.close();
    if (!verdict || verdict->kind == VerdictKind::Accepted) return true;
    if (!message.empty()) return false;
    message =
        "the jury's trip is refused: " + frontEndMessage(*verdict) + "; " + leastAnswerText(*task);
  } catch (...) {
    message = handledFileFailure("jury answer file", juryAnswer);
  }
  return false;
}
