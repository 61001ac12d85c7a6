#include "jury/task_reading.h"

#include <algorithm>

#include "base/failure.h"
#include "base/io_codes.h"
#include "reading/io_code.h"
#include "reading/text_reader.h"
#include "scan/byte_codes.h"

namespace {

// A kept route is given room for this many bytes at once (or its digit count,
// when less), so that a long route is not copied each time it grows.
constexpr std::size_t kMostRoom = std::size_t{1} << 20;

// Takes the bytes of one route as they go by.
class RecordSink : public LineSink {
 public:
  RecordSink(RouteRecord& record, std::size_t keep) : record_(record), keep_(keep) {}
  DigitProfile& profile() { return record_.profile; }
  // The last route of a line: the bytes up to the line's stop.
  const char* take(const HeldBytes& held) override {
    const char* stop = held.lineStop();
    auto size = static_cast<std::size_t>(stop - held.from);
    addToProfile(std::string_view(held.from, size), record_.profile);
    keep(held.from, size);
    return stop;
  }

  // Takes bytes whose digits the record's profile already counts.
  void keep(const char* data, std::size_t size) {
    if (size == 0) return;
    std::string_view bytes(data, size);
    record_.length += size;
    record_.last = data[size - 1];
    if (record_.kept.size() < keep_)
      record_.kept.append(bytes.substr(0, keep_ - record_.kept.size()));
  }

 private:
  RouteRecord& record_;
  std::size_t keep_;
};

// readRouteToken on the bytes held at a time: the route goes up to the next
// space, which is consumed; a code-26 byte or the end of the data before it
// fails with code 100, a failed read with its own code.
void readRecordToken(TextFile& file, RecordSink& sink) {
  while (file.holdsByte()) {
    const char* from = file.heldBegin();
    const char* to = file.heldEnd();
    const char* stop = profileToRouteEnd(from, to, sink.profile());
    sink.keep(from, static_cast<std::size_t>(stop - from));
    file.consumeTo(stop);
    if (stop == to) continue;
    if (static_cast<unsigned char>(*stop) == kEndOfData) break;
    file.consumeByte();
    return;
  }
  ioTest();
  throw EInOutError(io::kReadBeyondEnd);
}

// Entries 1..count-1 end at a space; the last one is the rest of the line.
void readRecordList(TextFile& file, std::int32_t count, const KeepRule& rule,
                    const std::array<bool, kMaxRouteCount>& whole, std::int32_t digitCount,
                    std::vector<RouteRecord>& records) {
  records.assign(static_cast<std::size_t>(count), {});
  std::size_t last = records.size() - 1;
  for (std::size_t j = 0; j <= last; ++j) {
    RouteRecord& record = records[j];
    record.whole = rule.allWhole || whole[j];
    std::size_t keep = record.whole ? std::string::npos : rule.prefixBytes;
    record.kept.reserve(std::min({keep, static_cast<std::size_t>(digitCount), kMostRoom}));
    RecordSink sink(record, keep);
    record.start = file.offset();
    if (j < last) {
      readRecordToken(file, sink);
      record.end = file.offset() - 1;  // before the space
      continue;
    }
    readLine(file, sink);
    record.end = file.offset();
    skipLine(file);
    ioTest();
  }
}

}  // namespace

void readTaskRecords(TextFile& file, const std::string& name, const KeepRule& rule,
                     TaskRecords& task) {
  // The standard input is read once, so in large blocks.
  openForReading(file, name, kFileBlockSize);
  ioTest();
  readOpenTaskRecords(file, rule, task);
}

void readOpenTaskRecords(TextFile& file, const KeepRule& rule, TaskRecords& task) {
  TaskHeader header = readTaskHeader(file);
  task.digitCount = header.digitCount;
  readRecordList(file, header.homeRouteCount, rule, rule.wholeHome, task.digitCount, task.home);
  readRecordList(file, header.schoolRouteCount, rule, rule.wholeSchool, task.digitCount,
                 task.school);
  file.close();
  ioTest();
}
