// What the front ends must make of a verdict, stated apart from their code:
// the verdict as the fixtures' front-ends.txt names it ("WrongTransfer 2", or
// "CheckFailed" when the contestant's valid trip beats the jury's count), the
// details that follow the verdict's text in the message, and the whole
// message. The texts come from the tests' table of verdict texts.
#pragma once

#include <cstdint>
#include <cstdio>
#include <sstream>
#include <string>
#include <string_view>

#include "support/verdict_texts.h"
#include "verdict/verdict.h"

struct FrontEndVerdict {
  std::string verdict;  // "Accepted", "WrongTransfer 2", ..., or "CheckFailed"
  // What the message says after the verdict's text (": line 2, ..."); for
  // CheckFailed, the failure's text alone.
  std::string details;
  bool checkFailed() const { return verdict == "CheckFailed"; }
  // The whole message, without its line break.
  std::string message() const;
};

namespace front_end_model {

// A byte as the details show it: printable ASCII itself, a quote and a
// backslash escaped, CR, LF and tab by letter, any other byte in hexadecimal.
inline std::string shownByte(unsigned char c) {
  if (c == '"' || c == '\\') return std::string{'\\', static_cast<char>(c)};
  if (c == '\r') return "\\r";
  if (c == '\n') return "\\n";
  if (c == '\t') return "\\t";
  if (c >= ' ' && c <= '~') return std::string(1, static_cast<char>(c));
  char hex[8];
  std::snprintf(hex, sizeof hex, "\\x%02X", c);
  return hex;
}

inline std::string quotedBytes(std::string_view bytes) {
  std::string text = "\"";
  for (char c : bytes) text += shownByte(static_cast<unsigned char>(c));
  return text + "\"";
}

inline std::string transfers(std::int64_t count) {
  return std::to_string(count) + (count == 1 ? " transfer" : " transfers");
}

inline const char* expectationText(Expectation expected) {
  switch (expected) {
    case Expectation::Digit:
      return "a digit";
    case Expectation::Space:
      return "a space";
    case Expectation::LineBreak:
      return "the end of the line";
    case Expectation::EndOfData:
      return "the end of the output";
  }
  return "?";
}

inline std::string wrongCountDetails(const VerdictDetails& d) {
  std::string text = ": expected " + std::to_string(d.juryTransfers) + ", line 1 " +
                     (d.countLineCut ? "starts " : "is ") + quotedBytes(d.countLine);
  if (d.contestantTransfers && d.contestantTripValid && *d.contestantTransfers > d.juryTransfers) {
    text += "; the trip with " + transfers(*d.contestantTransfers) +
            " is valid, but longer than the jury's " + std::to_string(d.juryTransfers);
  }
  return text;
}

inline std::string details(const Verdict& verdict) {
  const VerdictDetails& d = verdict.details;
  switch (verdict.kind) {
    case VerdictKind::WrongTransferCount:
      return wrongCountDetails(d);
    case VerdictKind::WrongFormat: {
      const FormatFault& f = d.format;
      std::string found = f.found < 0 ? std::string("the end of the output")
                                      : quotedBytes(std::string(1, static_cast<char>(f.found)));
      return ": line " + std::to_string(f.line) + ", byte offset " + std::to_string(f.offset) +
             ": expected " + expectationText(f.expected) + ", found " + found;
    }
    case VerdictKind::LeadingZero:
    case VerdictKind::FirstRouteNotAtHome:
    case VerdictKind::LastRouteNotAtSchool:
      return ": route " + std::to_string(d.routePosition) + " is " + d.route;
    case VerdictKind::WrongTransfer: {
      // Excerpts of long routes may read the same: the first digit where
      // the routes differ follows them then.
      std::string text = ": " + d.route + " -> " + d.nextRoute;
      if (d.difference.position != 0) {
        text += ", first difference at digit " + std::to_string(d.difference.position) + ": " +
                d.difference.from + " -> " + d.difference.to;
      }
      return text;
    }
    case VerdictKind::Accepted:
    case VerdictKind::ReadError:
      break;
  }
  return "";
}

// The verdict's text in UTF-8 and its gloss: "Правильна відповідь (accepted)".
inline std::string verdictText(const VerdictText& row, std::int32_t transferNumber) {
  std::string number =
      row.number == Carries::TransferNumber ? std::to_string(transferNumber) : std::string();
  return std::string(row.message) + number + std::string(row.messageEnd) + " (" +
         std::string(row.gloss) + number + ")";
}

// The text for a verdict named as front-ends.txt names it.
inline std::string verdictText(const std::string& verdict) {
  std::istringstream in(verdict);
  std::string name;
  std::int32_t number = 0;
  in >> name >> number;
  return verdictText(verdictTextNamed(name), number);
}

// What the front ends make of the examination's verdict on a test whose jury
// answer file, so named, holds that count. A negative count is refused before
// any output is looked at: no trip has fewer than 0 transfers.
inline FrontEndVerdict frontEndVerdict(const Verdict& verdict, std::int32_t juryTransfers,
                                       const std::string& answerName) {
  if (juryTransfers < 0) {
    return {"CheckFailed", "jury answer file " + quotedBytes(answerName) + ": the jury's count " +
                               std::to_string(juryTransfers) +
                               " is negative, and no trip has fewer than 0 transfers"};
  }
  const VerdictDetails& d = verdict.details;
  if (verdict.kind == VerdictKind::WrongTransferCount && d.contestantTransfers &&
      d.contestantTripValid && *d.contestantTransfers < d.juryTransfers) {
    return {"CheckFailed", "the jury's answer " + std::to_string(d.juryTransfers) +
                               " is not the least: the contestant's trip with " +
                               transfers(*d.contestantTransfers) + " is valid"};
  }
  const VerdictText& row = verdictTextOf(verdict.kind);
  std::string name(row.name);
  if (row.number == Carries::TransferNumber) name += " " + std::to_string(verdict.transferNumber());
  return {name, details(verdict)};
}

}  // namespace front_end_model

// The message for a verdict named as front-ends.txt names it, without
// details: the Ukrainian text in UTF-8, then the English gloss in parentheses.
inline std::string expectedMessage(const std::string& verdict) {
  return front_end_model::verdictText(verdict);
}

// The message of a failure of the jury's files or of the call.
inline std::string checkFailedMessage(const std::string& text) {
  return "Check failed: " + text;
}

inline std::string FrontEndVerdict::message() const {
  if (checkFailed()) return checkFailedMessage(details);
  return expectedMessage(verdict) + details;
}
