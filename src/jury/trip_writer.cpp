#include "jury/trip_writer.h"

#include <array>
#include <cstddef>

namespace {

class TripLine {
 public:
  TripLine(TextSink& sink, std::string_view start) : sink_(sink), current_(start) {
    sink_.put(current_);
  }

  // Steps digit j one unit at a time to `to`, writing each route on the way.
  void walk(std::size_t j, char to) {
    while (current_[j] != to) {
      current_[j] = static_cast<char>(current_[j] < to ? current_[j] + 1 : current_[j] - 1);
      emit();
    }
  }

  // Changes to a route of the same digits in another order.
  void rearrangeTo(std::string_view route) {
    current_ = route;
    emit();
  }

  std::string& current() { return current_; }

 private:
  void emit() {
    sink_.put(" ");
    sink_.put(current_);
  }

  TextSink& sink_;
  std::string current_;
};

// For each position of s, the digit of t of the same rank: the k-th smallest
// digit of s (ties in position order) is matched with the k-th smallest of t.
// Stepping each digit of s to its match takes the fewest steps that turn the
// digits of s into those of t.
std::string matchedDigits(std::string_view s, std::string_view t) {
  std::array<std::size_t, 10> left{};
  for (char c : t) ++left[static_cast<std::size_t>(c - '0')];
  std::string matched(s.size(), '0');
  std::size_t next = 0;  // the smallest digit of t not yet matched
  for (char digit = '0'; digit <= '9'; ++digit) {
    for (std::size_t j = 0; j < s.size(); ++j) {
      if (s[j] != digit) continue;
      while (left[next] == 0) ++next;
      --left[next];
      matched[j] = static_cast<char>('0' + next);
    }
  }
  return matched;
}

void writeByRearrangement(TripLine& line, std::string_view s, std::string_view t) {
  std::string matched = matchedDigits(s, t);
  bool firstWaits = matched[0] == '0';
  for (std::size_t j = firstWaits ? 1 : 0; j < s.size(); ++j) line.walk(j, matched[j]);
  if (!firstWaits) return line.rearrangeTo(t);
  // The first digit of s goes where t has a 0 (never its first place) and is
  // stepped down to 0 there.
  std::size_t zero = t.find('0');
  std::string route(t);
  route[zero] = s[0];
  line.rearrangeTo(route);
  line.walk(zero, '0');
}

}  // namespace

void writeTrip(TextSink& sink, std::string_view s, std::string_view t, bool inPlace) {
  TripLine line(sink, s);
  if (!inPlace) return writeByRearrangement(line, s, t);
  for (std::size_t j = 0; j < s.size(); ++j) line.walk(j, t[j]);
}
