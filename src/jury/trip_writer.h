// One optimal trip between two routes, written route by route: the line can
// be far larger than memory allows to hold.
#pragma once

#include <string>
#include <string_view>

// Takes the bytes of a line in pieces.
class TextSink {
 public:
  virtual void put(std::string_view text) = 0;

 protected:
  ~TextSink() = default;
};

class StringSink : public TextSink {
 public:
  void put(std::string_view text) override { text_.append(text); }
  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

// Writes the trip line from route s to route t, two routes of digits of the
// same length without a leading 0, without its line end. In place: one unit
// at a time, digit by digit. Otherwise: the digits are stepped to those of t
// (each digit of s to the one of t of the same rank), then one rearrangement
// puts them in t's order. When the first digit of s would be stepped to 0, it
// waits until after the rearrangement, so that no route starts with 0.
void writeTrip(TextSink& sink, std::string_view s, std::string_view t, bool inPlace);
