// The jury's two files: the task input and the jury's answer.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "reading/text_file.h"

constexpr int kMaxRouteCount = 100;

// A route list holds entries 1..count; entry j is stored at index j - 1. Route
// numbers read from the task input are byte strings, checked for nothing.
using RouteList = std::array<std::string, kMaxRouteCount>;

struct TaskInput {
  std::int32_t digitCount = 0;
  std::int32_t homeRouteCount = 0;
  RouteList homeRoutes;
  std::int32_t schoolRouteCount = 0;
  RouteList schoolRoutes;
};

// The first line of a task input: the digit count and the two lists' counts.
struct TaskHeader {
  std::int32_t digitCount = 0;
  std::int32_t homeRouteCount = 0;
  std::int32_t schoolRouteCount = 0;
};

// Reads the three integers of a task input and passes the rest of their
// line. A digit count below 1 or a list count outside 1..100 is refused with
// code 106: the rule of every reading of a task input.
TaskHeader readTaskHeader(TextFile& file);

// Reads the task input file: three integers, then the home route line and the
// school route line. A file whose digit count is below 1 or whose list counts
// lie outside 1..100 is refused with code 106.
TaskInput readTaskInput(TextFile& file, const std::string& name);
// The same on a file that is already open for reading; closes it.
TaskInput readOpenTaskInput(TextFile& file);

// Reads one route number of a list up to the space that ends it. Data that
// ends before that space fails with code 100.
std::string readRouteToken(TextFile& file);

// Reads juryTransfers, the first integer of the jury answer file. A count for
// which a trip line of digitCount-digit routes would be longer than a signed
// 32-bit length is refused with code 106 once the file is closed.
std::int32_t readJuryAnswer(TextFile& file, const std::string& name, std::int32_t digitCount);
// The same on a file that is already open for reading; closes it.
std::int32_t readOpenJuryAnswer(TextFile& file, std::int32_t digitCount);
