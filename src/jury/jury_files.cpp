#include "jury/jury_files.h"

#include <algorithm>
#include <cstdint>

#include "decimal_text.h"
#include "frontends/front_end.h"
#include "judge_output.h"
#include "jury/host_output.h"
#include "jury/jury_task.h"
#include "reading/io_code.h"
#include "reading/text_reader.h"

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

// The verdict on a jury answer that holds a trip, examined as the front ends
// examine a contestant's output with the task input as the checker reads it;
// nothing when the answer holds its count alone. Failures of the jury
// answer's reading are raised.
std::optional<Verdict> juryTripVerdict(const std::string& taskInput, std::int32_t transfers,
                                       const std::string& name, std::string& message) {
  TextFile file;
  openForReading(file, name);
  ioTest();
  bool holdsTrip = holdsMoreThanItsCount(file);
  file.close();
  ioTest();
  if (!holdsTrip) return std::nullopt;
  TaskInput task;
  try {
    task = readTaskInput(file, taskInput);
  } catch (...) {
    message = takeCurrentFailure([&taskInput](const Exception& failure) {
      return juryFileFailure("task input file", taskInput, failure);
    });
    return Verdict{VerdictKind::ReadError};
  }
  return judgeOutput(file, name, task, transfers, kFileBlockSize, {.lineFeedEndsTrip = true});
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
    reason = takeCurrentFailure([&answerFile](const Exception& failure) {
      return juryFileFailure("answer file", answerFile, failure);
    });
    return false;
  }
  return true;
}

bool checkAnswerFile(const std::string& taskInput, const std::string& juryAnswer,
                     std::string& message) {
  std::unique_ptr<JuryTask> task = readAnswerableTask(taskInput, message);
  if (!task) return false;
  try {
    TextFile file;
    std::int32_t juryCount = readJuryAnswer(file, juryAnswer, task->routes.digitCount);
    if (juryCount != task->plan.transfers) {
      message = countMismatch(juryCount, *task);
      return false;
    }
    // The standard input cannot be read a second time for the trip.
    if (juryAnswer.empty()) return true;
    std::optional<Verdict> verdict = juryTripVerdict(taskInput, juryCount, juryAnswer, message);
    if (!verdict || verdict->kind == VerdictKind::Accepted) return true;
    if (!message.empty()) return false;
    message =
        "the jury's trip is refused: " + frontEndMessage(*verdict) + "; " + leastAnswerText(*task);
  } catch (...) {
    message = takeCurrentFailure([&juryAnswer](const Exception& failure) {
      return juryFileFailure("jury answer file", juryAnswer, failure);
    });
  }
  return false;
}
