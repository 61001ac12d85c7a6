// A task input as the checker reads it, its usable routes and its least trip.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/failure.h"
#include "jury/jury_file_failure.h"
#include "jury/least_count.h"
#include "jury/once_read_file.h"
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
  // The task input file, read once; the routes' bytes are read again from it.
  OnceReadFile file;
};

// Of the routes the solver does not look past, only the first bytes are kept:
// one block of its pass over the candidate pairs.
constexpr std::size_t kKeptRouteBytes = std::size_t{1} << 14;

// What a command needs of the least trip: its count, or its routes too.
enum class TripNeed { Count, Routes };

// Reads the task input file once with the checker's reading and finds its
// least trip. Of each route only the first bytes are kept; the whole routes
// that the solver or the trip needs are read again from where the reading
// left them (a disk file itself, else its spool; with TripNeed::Routes every
// file is spooled, since the trip's two routes are needed whole). Null, with
// the message of the front ends' check-failed outcome, when the reading fails.
std::unique_ptr<JuryTask> readJuryTask(const std::string& name, TripNeed need,
                                       std::string& message);

// Finds the least trip of the records read into the task, reading whole
// again the routes that it needs (see readJuryTask). Raises as wholeRoute.
void solveTask(JuryTask& task, TripNeed need);

// The route's bytes whole, read again; raises ChangedWhileRead when they are
// not the ones that the reading saw, and EInOutError when they cannot be read.
std::string wholeRoute(const JuryTask& task, const RouteRecord& record);
// Whether the record's route is `route`, whose profile is `profile`: decided
// by the length, the kept bytes and the profile where they differ, else by
// the route's bytes read again a block at a time, never held whole. Raises as
// wholeRoute.
bool sameRoute(const JuryTask& task, const RouteRecord& record, std::string_view route,
               const DigitProfile& profile);

// Why the task has no answer that the checker can examine, or nothing: no
// usable route in a list, or a least count whose trip line is longer than a
// signed 32-bit length.
std::string answerProblem(const JuryTask& task);

// The length of the trip line of the task's least trip.
std::int64_t tripLineBytes(const JuryTask& task);

// The two routes of the least trip, whole.
const ListedRoute& tripStart(const JuryTask& task);
const ListedRoute& tripEnd(const JuryTask& task);
