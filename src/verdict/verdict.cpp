#include "verdict/verdict.h"

#include "base/decimal_text.h"

namespace {

std::string transferNumberText(const Verdict& verdict) {
  if (rowOf(verdict.kind).number != LineNumber::TransferNumber) return {};
  return decimalText(verdict.transferNumber());
}

}  // namespace

std::string verdictMessage(const Verdict& verdict) {
  const VerdictKindRow& row = rowOf(verdict.kind);
  return std::string(row.message) + transferNumberText(verdict) + std::string(row.messageEnd);
}

std::string verdictGloss(const Verdict& verdict) {
  return std::string(rowOf(verdict.kind).gloss) + transferNumberText(verdict);
}

std::string verdictLine(const Verdict& verdict, std::int32_t points) {
  bool carriesPoints = rowOf(verdict.kind).number == LineNumber::Points;
  return (carriesPoints ? decimalText(points) : std::string("0")) + " - " + verdictMessage(verdict);
}
