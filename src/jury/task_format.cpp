#include "jury/task_format.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "base/decimal_text.h"
#include "frontends/verdict_details.h"
#include "jury/digit_profile.h"
#include "reading/io_code.h"

namespace {

struct TaskFormatFault {
  std::string message;
};

// Reads the file from its start as its blocks come, raising a TaskFormatFault
// at the first byte that breaks the form. Offsets count from the file's
// first byte, whatever blocks the bytes came in.
class FormatCursor {
 public:
  explicit FormatCursor(TextFile& file) : file_(file) {}

  // A plain decimal from `least` to `most`; `what` names it in a fault.
  std::int64_t number(std::int64_t least, std::int64_t most, const char* what) {
    std::uint64_t start = file_.offset();
    int first = peek();
    if (!nextIs('1', '9')) fail(start, "a digit 1 to 9");
    std::string shown(1, static_cast<char>(first));
    std::int64_t value = first - '0';
    for (int c = peek(); c >= '0' && c <= '9'; c = peek()) {
      if (value <= most) value = value * 10 + (c - '0');
      if (shown.size() < kShownNumberBytes) shown.push_back(static_cast<char>(c));
      file_.consumeByte();
    }
    if (value < least || value > most) fail(start, what, quotedBytes(shown));
    return value;
  }

  // A route of `digits` digits without a leading 0, its first `kept` bytes
  // kept in `record`.
  void route(std::int64_t digits, std::size_t kept, RouteRecord& record) {
    record.start = file_.offset();
    if (peek() < '1' || peek() > '9')
      fail(file_.offset(), "a digit 1 to 9 (a route starts with no 0)");
    auto left = static_cast<std::uint64_t>(digits);
    while (left > 0) {
      if (!file_.holdsByte()) {
        ioTest();
        fail(file_.offset(), "a digit");
      }
      const char* from = file_.heldBegin();
      auto size = static_cast<std::size_t>(
          std::min<std::uint64_t>(left, static_cast<std::uint64_t>(file_.heldEnd() - from)));
      std::int64_t before = record.profile.atMost[9];
      addToProfile(std::string_view(from, size), record.profile);
      if (record.profile.atMost[9] - before != static_cast<std::int64_t>(size)) {
        const char* other =
            std::find_if(from, from + size, [](char c) { return c < '0' || c > '9'; });
        file_.consumeTo(other);
        fail(file_.offset(), "a digit");
      }
      if (record.kept.size() < kept) {
        record.kept.append(from, std::min(size, kept - record.kept.size()));
      }
      record.last = from[size - 1];
      file_.consumeTo(from + size);
      left -= size;
    }
    record.length = static_cast<std::uint64_t>(digits);
    record.end = file_.offset();
    record.whole = record.kept.size() == record.length;
  }

  void space() {
    if (!nextIs(' ', ' ')) fail(file_.offset(), "a space");
  }

  // The first line end decides whether every line ends with LF or with CR LF.
  void lineEnd() {
    if (lineEnd_.empty()) lineEnd_ = peek() == '\r' ? "\r\n" : "\n";
    for (char c : lineEnd_) {
      if (!nextIs(c, c))
        fail(file_.offset(), lineEnd_ == "\n" ? "the end of the line (LF, as on line 1)"
                                              : "the end of the line (CR LF, as on line 1)");
    }
    ++line_;
  }

  void end() {
    if (peek() >= 0) fail(file_.offset(), "the end of the input");
  }

 private:
  static constexpr std::size_t kShownNumberBytes = 12;

  // The next byte, -1 at the end of the input; nothing is consumed.
  int peek() {
    if (file_.holdsByte()) return file_.nextByte();
    ioTest();
    return -1;
  }

  bool nextIs(char least, char most) {
    int c = peek();
    if (c < static_cast<unsigned char>(least) || c > static_cast<unsigned char>(most)) return false;
    file_.consumeByte();
    return true;
  }

  // At the byte that comes next.
  [[noreturn]] void fail(std::uint64_t offset, const char* expected) {
    int c = peek();
    fail(offset, expected,
         c >= 0 ? quotedBytes(std::string(1, static_cast<char>(c))) : "the end of the input");
  }

  [[noreturn]] void fail(std::uint64_t offset, const char* expected, const std::string& found) {
    throw TaskFormatFault{"line " + decimalText(line_) + ", byte offset " +
                          decimalText(static_cast<std::int64_t>(offset)) + ": expected " +
                          expected + ", found " + found};
  }

  TextFile& file_;
  std::int64_t line_ = 1;
  std::string lineEnd_;
};

void readRouteLine(FormatCursor& cursor, std::int64_t count, std::int64_t digits, std::size_t kept,
                   std::vector<RouteRecord>& routes) {
  routes.assign(static_cast<std::size_t>(count), {});
  for (std::int64_t j = 0; j < count; ++j) {
    if (j > 0) cursor.space();
    cursor.route(digits, kept, routes[static_cast<std::size_t>(j)]);
  }
  cursor.lineEnd();
}

// The bytes of a string, served in blocks as a file's are.
class StringSource : public ByteSource {
 public:
  explicit StringSource(std::string_view bytes) : bytes_(bytes) {}
  platform::Code read(char* into, std::size_t capacity, std::size_t& count) override {
    count = std::min(capacity, bytes_.size());
    std::memcpy(into, bytes_.data(), count);
    bytes_.remove_prefix(count);
    return 0;
  }

 private:
  std::string_view bytes_;
};

}  // namespace

std::string readStrictTask(TextFile& file, std::size_t keptBytes, TaskRecords& records) {
  FormatCursor cursor(file);
  try {
    std::int64_t digits = cursor.number(1, std::numeric_limits<std::int32_t>::max(),
                                        "a digit count from 1 to 2147483647");
    records.digitCount = static_cast<std::int32_t>(digits);
    cursor.space();
    std::int64_t homeCount = cursor.number(1, 100, "a route count from 1 to 100");
    cursor.space();
    std::int64_t schoolCount = cursor.number(1, 100, "a route count from 1 to 100");
    cursor.lineEnd();
    readRouteLine(cursor, homeCount, digits, keptBytes, records.home);
    readRouteLine(cursor, schoolCount, digits, keptBytes, records.school);
    cursor.end();
  } catch (const TaskFormatFault& fault) {
    return fault.message;
  }
  return {};
}

std::string leastCountFault(const JuryTask& task) {
  if (task.plan.transfers > kMostTransfers) {
    return "the least count " + decimalText(task.plan.transfers) + " is above " +
           decimalText(kMostTransfers) + ", the most transfers the checker examines";
  }
  return answerProblem(task);
}

std::string taskFormatFault(std::string_view bytes) {
  StringSource source(bytes);
  TextFile file;
  file.bindForReading(source, bytes.size() + 1);
  JuryTask task;
  std::string fault = readStrictTask(file, bytes.size(), task.records);
  if (!fault.empty()) return fault;
  // Every route is whole: nothing is read again.
  solveTask(task, TripNeed::Count);
  return leastCountFault(task);
}
