// The bytes that decide where a line, or the data, stops.
#pragma once

constexpr unsigned char kLineFeed = '\n';
constexpr unsigned char kCarriageReturn = '\r';
// The end-of-data byte, and what readChar gives at the end of the data.
constexpr unsigned char kEndOfData = 26;

// A line feed, carriage return or code-26 byte: where readLine stops to decide
// whether and how the line goes on.
inline bool isLineStop(char c) {
  unsigned char byte = static_cast<unsigned char>(c);
  return byte == kLineFeed || byte == kCarriageReturn || byte == kEndOfData;
}
