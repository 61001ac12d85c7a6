// Two verdicts compared with every detail, and a verdict in one line of text
// for the message when they differ.
#pragma once

#include <string>

#include "support/verdict_texts.h"
#include "verdict/verdict.h"

inline bool sameVerdict(const Verdict& a, const Verdict& b) {
  const VerdictDetails& x = a.details;
  const VerdictDetails& y = b.details;
  return a.kind == b.kind && a.transferNumber() == b.transferNumber() &&
         x.juryTransfers == y.juryTransfers && x.countLine == y.countLine &&
         x.countLineCut == y.countLineCut && x.contestantTransfers == y.contestantTransfers &&
         x.contestantTripValid == y.contestantTripValid && x.format.line == y.format.line &&
         x.format.offset == y.format.offset && x.format.expected == y.format.expected &&
         x.format.found == y.format.found && x.routePosition == y.routePosition &&
         x.route == y.route && x.nextRoute == y.nextRoute &&
         x.difference.position == y.difference.position && x.difference.from == y.difference.from &&
         x.difference.to == y.difference.to;
}

inline std::string describeVerdict(const Verdict& v) {
  const VerdictDetails& d = v.details;
  return std::string(verdictTextOf(v.kind).name) + "/" + std::to_string(v.transferNumber()) +
         " count " + std::to_string(d.juryTransfers) + " [" + d.countLine + "]" +
         (d.countLineCut ? " cut" : "") + " own " +
         (d.contestantTransfers ? std::to_string(*d.contestantTransfers) : "-") +
         (d.contestantTripValid ? " valid" : "") + " format " + std::to_string(d.format.line) +
         "@" + std::to_string(d.format.offset) + " wants " +
         std::to_string(static_cast<int>(d.format.expected)) + " found " +
         std::to_string(d.format.found) + " route " + std::to_string(d.routePosition) + " " +
         d.route + " " + d.nextRoute + " differs at " + std::to_string(d.difference.position) +
         (d.difference.position != 0 ? std::string{' ', d.difference.from, d.difference.to} : "");
}
