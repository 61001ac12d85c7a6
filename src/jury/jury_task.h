// A task input as the checker reads it, its usable routes and its least trip.
#pragma once

#include <memory>
#include <string>

#include "failure.h"
#include "jury/least_count.h"
#include "jury/route_set.h"
#include "jury/task_reading.h"

struct JuryTask {
  JuryTask() = default;
  // The route set views the records' strings: the task stays where it is.
  JuryTask(const JuryTask&) = delete;
  JuryTask& operator=(const JuryTask&) = delete;

  TaskRecords records;
  RouteSet routes;
  TripPlan plan;
};

// What a command needs of the least trip: its count, or its routes too.
enum class TripNeed { Count, Routes };

// Reads the task input file with the checker's reading and finds its least
// trip. A named file is read again for the whole routes that the first
// reading did not keep, when the solver or the trip needs them; the standard
// input is kept whole at once. Null, with the message of the front ends'
// check-failed outcome, when the reading fails.
std::unique_ptr<JuryTask> readJuryTask(const std::string& name, TripNeed need,
                                       std::string& message);

// Why the task has no answer that the checker can examine, or nothing: no
// usable route in a list, or a least count whose trip line is longer than a
// signed 32-bit length.
std::string answerProblem(const JuryTask& task);

// The length of the trip line of the task's least trip.
std::int64_t tripLineBytes(const JuryTask& task);

// The two routes of the least trip, whole.
const ListedRoute& tripStart(const JuryTask& task);
const ListedRoute& tripEnd(const JuryTask& task);
