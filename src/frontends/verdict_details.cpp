#include "frontends/verdict_details.h"

#include "base/decimal_text.h"

namespace {

std::string escapedByte(unsigned char c) {
  static const char* const kHex = "0123456789ABCDEF";
  switch (c) {
    case '\r':
      return "\\r";
    case '\n':
      return "\\n";
    case '\t':
      return "\\t";
    case '"':
      return "\\\"";
    case '\\':
      return "\\\\";
    default:
      break;
  }
  if (c >= 0x20 && c < 0x7F) return std::string(1, static_cast<char>(c));
  return std::string("\\x") + kHex[c >> 4] + kHex[c & 15];
}

const char* expectedText(Expectation expected) {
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
  return "";
}

std::string formatDetails(const FormatFault& fault) {
  std::string found = "the end of the output";
  if (fault.found >= 0) {
    char byte = static_cast<char>(fault.found);
    found = quotedBytes(std::string_view(&byte, 1));
  }
  return ": line " + decimalText(fault.line) + ", byte offset " +
         decimalText(static_cast<std::int64_t>(fault.offset)) + ": expected " +
         expectedText(fault.expected) + ", found " + found;
}

std::string countDetails(const VerdictDetails& details) {
  std::string text = ": expected " + decimalText(details.juryTransfers) + ", line 1 " +
                     (details.countLineCut ? "starts " : "is ") + quotedBytes(details.countLine);
  if (details.contestantTransfers && details.contestantTripValid &&
      *details.contestantTransfers > details.juryTransfers) {
    text += "; the trip with " + transfersText(*details.contestantTransfers) +
            " is valid, but longer than the jury's " + decimalText(details.juryTransfers);
  }
  return text;
}

// Excerpts of two long routes may read the same: the first digit where they
// differ tells them apart.
std::string differenceDetails(const DigitDifference& difference) {
  if (difference.position == 0) return {};
  return ", first difference at digit " + decimalText(difference.position) + ": " +
         difference.from + " -> " + difference.to;
}

}  // namespace

std::string transfersText(std::int32_t count) {
  return decimalText(count) + (count == 1 ? " transfer" : " transfers");
}

std::string quotedBytes(std::string_view bytes) {
  std::string text = "\"";
  for (char c : bytes) text += escapedByte(static_cast<unsigned char>(c));
  return text + "\"";
}

std::string verdictDetails(const Verdict& verdict) {
  const VerdictDetails& details = verdict.details;
  switch (verdict.kind) {
    case VerdictKind::WrongTransferCount:
      return countDetails(details);
    case VerdictKind::WrongFormat:
      return formatDetails(details.format);
    case VerdictKind::LeadingZero:
    case VerdictKind::FirstRouteNotAtHome:
    case VerdictKind::LastRouteNotAtSchool:
      return ": route " + decimalText(details.routePosition) + " is " + details.route;
    case VerdictKind::WrongTransfer:
      return ": " + details.route + " -> " + details.nextRoute +
             differenceDetails(details.difference);
    case VerdictKind::Accepted:
    case VerdictKind::ReadError:
      break;
  }
  return {};
}
