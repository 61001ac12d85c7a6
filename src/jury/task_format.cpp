#include "jury/task_format.h"

#include <cstdint>
#include <limits>
#include <vector>

#include "decimal_text.h"
#include "frontends/verdict_details.h"
#include "jury/least_count.h"
#include "jury/route_set.h"

namespace {

struct TaskFormatFault {
  std::string message;
};

// Reads the text from its start, raising a TaskFormatFault at the first byte that
// breaks the form.
class FormatCursor {
 public:
  explicit FormatCursor(std::string_view text) : text_(text) {}

  // A plain decimal from `least` to `most`; `what` names it in a fault.
  std::int64_t number(std::int64_t least, std::int64_t most, const char* what) {
    std::size_t start = at_;
    if (!nextIs('1', '9')) fail(start, "a digit 1 to 9");
    std::int64_t value = text_[start] - '0';
    while (at_ < text_.size() && isDigit(text_[at_])) {
      if (value <= most) value = value * 10 + (text_[at_] - '0');
      ++at_;
    }
    if (value < least || value > most) {
      fail(start, what, quotedBytes(text_.substr(start, std::min<std::size_t>(at_ - start, 12))));
    }
    return value;
  }

  // A route of `digits` digits without a leading 0.
  void route(std::int64_t digits, std::vector<std::string_view>& routes) {
    std::size_t start = at_;
    if (!nextIs('1', '9')) fail(at_, "a digit 1 to 9 (a route starts with no 0)");
    for (std::int64_t j = 1; j < digits; ++j) {
      if (!nextIs('0', '9')) fail(at_, "a digit");
    }
    routes.push_back(text_.substr(start, at_ - start));
  }

  void space() {
    if (!nextIs(' ', ' ')) fail(at_, "a space");
  }

  // The first line end decides whether every line ends with LF or with CR LF.
  void lineEnd() {
    if (lineEnd_.empty()) {
      lineEnd_ = at_ < text_.size() && text_[at_] == '\r' ? "\r\n" : "\n";
    }
    for (char c : lineEnd_) {
      if (!nextIs(c, c))
        fail(at_, lineEnd_ == "\n" ? "the end of the line (LF, as on line 1)"
                                   : "the end of the line (CR LF, as on line 1)");
    }
    ++line_;
  }

  void end() {
    if (at_ != text_.size()) fail(at_, "the end of the input");
  }

 private:
  static bool isDigit(char c) { return c >= '0' && c <= '9'; }

  bool nextIs(char least, char most) {
    if (at_ == text_.size() || text_[at_] < least || text_[at_] > most) return false;
    ++at_;
    return true;
  }

  [[noreturn]] void fail(std::size_t offset, const char* expected) {
    fail(offset, expected,
         offset < text_.size() ? quotedBytes(text_.substr(offset, 1)) : "the end of the input");
  }

  [[noreturn]] void fail(std::size_t offset, const char* expected, const std::string& found) {
    throw TaskFormatFault{"line " + decimalText(line_) + ", byte offset " +
                          decimalText(static_cast<std::int64_t>(offset)) + ": expected " +
                          expected + ", found " + found};
  }

  std::string_view text_;
  std::size_t at_ = 0;
  std::int64_t line_ = 1;
  std::string lineEnd_;
};

void readRouteLine(FormatCursor& cursor, std::int64_t count, std::int64_t digits,
                   std::vector<std::string_view>& routes) {
  for (std::int64_t j = 0; j < count; ++j) {
    if (j > 0) cursor.space();
    cursor.route(digits, routes);
  }
  cursor.lineEnd();
}

std::string leastCountFault(std::int64_t digits, const std::vector<std::string_view>& home,
                            const std::vector<std::string_view>& school) {
  RouteSet set;
  set.digitCount = static_cast<std::int32_t>(digits);
  // Every route has the form by now: usable, and at hand whole.
  for (std::string_view route : home) set.home.push_back({route, profileOf(route), 0, true});
  for (std::string_view route : school) set.school.push_back({route, profileOf(route), 0, true});
  TripPlan plan = leastTrip(set);
  if (plan.transfers <= kMostTransfers) return {};
  return "the least count " + decimalText(plan.transfers) + " is above " +
         decimalText(kMostTransfers) + ", the most transfers the checker examines";
}

}  // namespace

std::string taskFormatFault(std::string_view bytes) {
  FormatCursor cursor(bytes);
  std::vector<std::string_view> home;
  std::vector<std::string_view> school;
  std::int64_t digits = 0;
  try {
    digits = cursor.number(1, std::numeric_limits<std::int32_t>::max(),
                           "a digit count from 1 to 2147483647");
    cursor.space();
    std::int64_t homeCount = cursor.number(1, 100, "a route count from 1 to 100");
    cursor.space();
    std::int64_t schoolCount = cursor.number(1, 100, "a route count from 1 to 100");
    cursor.lineEnd();
    readRouteLine(cursor, homeCount, digits, home);
    readRouteLine(cursor, schoolCount, digits, school);
    cursor.end();
  } catch (const TaskFormatFault& fault) {
    return fault.message;
  }
  return leastCountFault(digits, home, school);
}
