#include "reading/task_files.h"

#include <limits>

#include "base/failure.h"
#include "base/io_codes.h"
#include "reading/io_code.h"
#include "reading/text_reader.h"
#include "reading/trip_length.h"

namespace {

bool isRouteCount(std::int32_t count) {
  return count >= 1 && count <= kMaxRouteCount;
}

// Entries 1..count-1 end at a space; the last one is the rest of the line.
void readRouteList(TextFile& file, std::int32_t count, RouteList& routes) {
  std::size_t last = static_cast<std::size_t>(count) - 1;
  for (std::size_t j = 0; j < last; ++j) routes[j] = readRouteToken(file);
  routes[last] = readLine(file);
  skipLine(file);
  ioTest();
}

}  // namespace

std::string readRouteToken(TextFile& file) {
  std::string route;
  for (;;) {
    unsigned char c = readChar(file);
    ioTest();
    if (c == ' ') return route;
    // readChar never gives a code-26 byte as data: this is the end of the data.
    if (c == kEndOfData) throw EInOutError(io::kReadBeyondEnd);
    route.push_back(static_cast<char>(c));
  }
}

TaskInput readTaskInput(TextFile& file, const std::string& name) {
  openForReading(file, name);
  ioTest();
  return readOpenTaskInput(file);
}

TaskHeader readTaskHeader(TextFile& file) {
  TaskHeader header;
  header.digitCount = readInteger(file);
  header.homeRouteCount = readInteger(file);
  header.schoolRouteCount = readInteger(file);
  skipLine(file);
  ioTest();
  if (header.digitCount < 1 || !isRouteCount(header.homeRouteCount) ||
      !isRouteCount(header.schoolRouteCount)) {
    throw EInOutError(io::kInvalidNumericInput);
  }
  return header;
}

TaskInput readOpenTaskInput(TextFile& file) {
  TaskInput task;
  TaskHeader header = readTaskHeader(file);
  task.digitCount = header.digitCount;
  task.homeRouteCount = header.homeRouteCount;
  task.schoolRouteCount = header.schoolRouteCount;
  readRouteList(file, task.homeRouteCount, task.homeRoutes);
  readRouteList(file, task.schoolRouteCount, task.schoolRoutes);
  file.close();
  ioTest();
  return task;
}

std::int32_t readJuryAnswer(TextFile& file, const std::string& name, std::int32_t digitCount) {
  openForReading(file, name);
  ioTest();
  return readOpenJuryAnswer(file, digitCount);
}

std::int32_t readOpenJuryAnswer(TextFile& file, std::int32_t digitCount) {
  std::int32_t juryTransfers = readInteger(file);
  ioTest();
  file.close();
  ioTest();
  std::int64_t length = tripLineLength(digitCount, juryTransfers);
  if (length < std::numeric_limits<std::int32_t>::min() ||
      length > std::numeric_limits<std::int32_t>::max()) {
    throw EInOutError(io::kInvalidNumericInput);
  }
  return juryTransfers;
}
