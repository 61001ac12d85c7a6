// A verdict, what the examination found where it decided, and its texts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "verdict/verdict_kinds.h"

// What a malformed output held where the layout first went wrong.
enum class Expectation { Digit, Space, LineBreak, EndOfData };

struct FormatFault {
  std::int32_t line = 0;     // counted from 1
  std::uint64_t offset = 0;  // bytes of the output before the fault
  Expectation expected = Expectation::Digit;
  int found = -1;  // the byte found there, -1 at the end of the data
};

// The first position where the two routes of a wrong transfer differ, for
// routes whose excerpts may read the same.
struct DigitDifference {
  std::int64_t position = 0;  // counted from 1; 0 when the routes are shown whole
  char from = 0;
  char to = 0;
};

// Where the examination decided, for messages that point at the fault. The
// verifier's line does not show them.
struct VerdictDetails {
  // WrongTransferCount: the jury's count and the start of line 1 as read.
  std::int32_t juryTransfers = 0;
  std::string countLine;
  bool countLineCut = false;  // line 1 is longer than countLine
  // WrongTransferCount, when the examination was asked to go on with the
  // contestant's own count (line 1 a plain count other than the jury's):
  // that count, and whether the trip with it passed every other step.
  std::optional<std::int32_t> contestantTransfers;
  bool contestantTripValid = false;
  // WrongFormat.
  FormatFault format;
  // LeadingZero, FirstRouteNotAtHome, LastRouteNotAtSchool: the route's
  // position in the trip (from 1) and its number; WrongTransfer: the two
  // routes of the transfer. Numbers longer than 24 digits are excerpts.
  std::int64_t routePosition = 0;
  std::string route;
  std::string nextRoute;
  DigitDifference difference;  // WrongTransfer between routes of over 24 digits
};

struct Verdict {
  VerdictKind kind;
  VerdictDetails details = {};

  // The number of the first disallowed transfer for WrongTransfer (that of
  // the route it leaves), else 0.
  std::int32_t transferNumber() const {
    return kind == VerdictKind::WrongTransfer ? static_cast<std::int32_t>(details.routePosition)
                                              : 0;
  }
};

// The verdict's message in Windows-1251: the line without its points.
std::string verdictMessage(const Verdict& verdict);

// The English gloss of the verdict.
std::string verdictGloss(const Verdict& verdict);

// The verdict's line without its line break: the points ("0" but for a kind
// that carries them), " - ", the message.
std::string verdictLine(const Verdict& verdict, std::int32_t points);
