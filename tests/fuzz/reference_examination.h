// An independent statement of the examination of a contestant's output: the
// whole output in memory, line 2 split into its route numbers, the transfer
// rule by sorting instead of counting, and the details of a verdict found
// from the positions of the bytes in the output.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "reading/task_files.h"
#include "reference_reader.h"
#include "verdict/verdict.h"
#include "verification/examine_output.h"

namespace reference {

inline bool transferAllowed(std::string earlier, std::string later) {
  int sum = 0;
  for (std::size_t j = 0; j < earlier.size(); ++j) sum += std::abs(earlier[j] - later[j]);
  if (sum <= 1) return true;
  std::sort(earlier.begin(), earlier.end());
  std::sort(later.begin(), later.end());
  return earlier == later;
}

// For routes shown by excerpts: the first position where they differ.
inline DigitDifference firstDifference(const std::string& from, const std::string& to) {
  if (from.size() <= 24) return {};
  std::size_t j = 0;
  while (from[j] == to[j]) ++j;  // a disallowed transfer is never between equal routes
  return {static_cast<std::int64_t>(j) + 1, from[j], to[j]};
}

inline bool listHolds(const RouteList& routes, std::int32_t count, const std::string& route) {
  for (std::int32_t j = 0; j < count; ++j) {
    if (routes[static_cast<std::size_t>(j)] == route) return true;
  }
  return false;
}

inline std::string excerpt(const std::string& route) {
  if (route.size() <= 24) return route;
  return route.substr(0, 10) + "..." + route.substr(route.size() - 10);
}

// The byte at `at`, -1 past the end.
inline int byteOrEnd(const Reader& reader, std::size_t at) {
  return at < reader.data.size() ? reader.byteAt(at) : -1;
}

inline Verdict wrongFormat(std::int32_t line, std::size_t offset, Expectation expected, int found) {
  Verdict verdict{VerdictKind::WrongFormat};
  verdict.details.format = {line, offset, expected, found};
  return verdict;
}

inline Verdict aboutRoute(VerdictKind kind, std::size_t position, const std::string& route) {
  Verdict verdict{kind};
  verdict.details.routePosition = static_cast<std::int64_t>(position);
  verdict.details.route = excerpt(route);
  return verdict;
}

// The first place where line 2 is not n + 1 routes of k digits with single
// spaces between them; `at[i]` is the offset of its character i, `stop` the
// offset where it stopped.
inline std::optional<FormatFault> layoutFault(const std::string& line2,
                                              const std::vector<std::size_t>& at, std::size_t stop,
                                              int stopByte, std::int64_t k, std::int64_t n) {
  const std::int64_t expected = k + (k + 1) * n;
  const std::int64_t length = static_cast<std::int64_t>(line2.size());
  if (expected < 0) {
    if (length > 0)
      return FormatFault{2, at[0], Expectation::LineBreak, static_cast<unsigned char>(line2[0])};
    return FormatFault{2, stop, Expectation::Digit, stopByte};
  }
  for (std::int64_t i = 0; i < std::min(length, expected); ++i) {
    char c = line2[static_cast<std::size_t>(i)];
    bool space = (i + 1) % (k + 1) == 0;
    bool wanted = space ? c == ' ' : isDecimalDigit(c);
    if (!wanted) {
      return FormatFault{2, at[static_cast<std::size_t>(i)],
                         space ? Expectation::Space : Expectation::Digit,
                         static_cast<unsigned char>(c)};
    }
  }
  if (length > expected) {
    return FormatFault{2, at[static_cast<std::size_t>(expected)], Expectation::LineBreak,
                       static_cast<unsigned char>(line2[static_cast<std::size_t>(expected)])};
  }
  if (length < expected) {
    bool afterRoute = length > 0 && length % (k + 1) == k;
    return FormatFault{2, stop, afterRoute ? Expectation::Space : Expectation::Digit, stopByte};
  }
  return std::nullopt;
}

// Line 2 and the end of the output, with n transfers.
inline Verdict examineTrip(Reader& reader, const TaskInput& task, std::int32_t n,
                           const ExaminationRules& rules) {
  std::vector<std::size_t> at;
  std::string line2 = reader.readLine(&at);
  const std::size_t stop = reader.position;
  const int stopByte = byteOrEnd(reader, stop);
  const std::int64_t k = task.digitCount;
  std::optional<FormatFault> fault = layoutFault(line2, at, stop, stopByte, k, n);
  unsigned char end = reader.readChar();
  if (end == '\r') {
    reader.readChar();
  } else if (!(end == '\n' && rules.lineFeedEndsTrip)) {
    FormatFault lineEnd{2, stop, Expectation::LineBreak, stopByte};
    FormatFault first = fault.value_or(lineEnd);
    return wrongFormat(first.line, first.offset, first.expected, first.found);
  }
  if (fault) return wrongFormat(fault->line, fault->offset, fault->expected, fault->found);
  unsigned char extra = reader.readChar();
  if (!reader.atEnd()) {
    return wrongFormat(extra == '\n' ? 4 : 3, reader.position, Expectation::EndOfData,
                       reader.byteAt(reader.position));
  }

  std::vector<std::string> routes;
  for (std::size_t i = 0; i < line2.size(); i += static_cast<std::size_t>(k + 1)) {
    routes.push_back(line2.substr(i, static_cast<std::size_t>(k)));
  }
  for (std::size_t r = 0; r < routes.size(); ++r) {
    if (routes[r][0] == '0') return aboutRoute(VerdictKind::LeadingZero, r + 1, routes[r]);
  }
  if (!listHolds(task.homeRoutes, task.homeRouteCount, routes.front())) {
    return aboutRoute(VerdictKind::FirstRouteNotAtHome, 1, routes.front());
  }
  if (!listHolds(task.schoolRoutes, task.schoolRouteCount, routes.back())) {
    return aboutRoute(VerdictKind::LastRouteNotAtSchool, routes.size(), routes.back());
  }
  for (std::size_t t = 1; t < routes.size(); ++t) {
    if (!transferAllowed(routes[t - 1], routes[t])) {
      Verdict verdict = aboutRoute(VerdictKind::WrongTransfer, t, routes[t - 1]);
      verdict.details.nextRoute = excerpt(routes[t]);
      verdict.details.difference = firstDifference(routes[t - 1], routes[t]);
      return verdict;
    }
  }
  return {VerdictKind::Accepted};
}

// The count of transfers that a line holds as plain decimal text.
inline std::optional<std::int32_t> plainCount(const std::string& line) {
  if (line.empty() || line.size() > 10 || (line[0] == '0' && line.size() > 1)) return std::nullopt;
  if (!std::all_of(line.begin(), line.end(), isDecimalDigit)) return std::nullopt;
  long long value = std::stoll(line);
  if (value > 2147483647) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

inline Verdict examine(std::string_view output, const TaskInput& task, std::int32_t n,
                       const ExaminationRules& rules = {}) {
  Reader reader{output};
  std::string line1 = reader.readLine();
  reader.skipLine();
  if (line1 == std::to_string(n)) return examineTrip(reader, task, n, rules);
  Verdict verdict{VerdictKind::WrongTransferCount};
  verdict.details.juryTransfers = n;
  verdict.details.countLine = line1.substr(0, 40);
  verdict.details.countLineCut = line1.size() > 40;
  if (rules.examineOtherCount) {
    if (std::optional<std::int32_t> own = plainCount(line1)) {
      verdict.details.contestantTransfers = own;
      verdict.details.contestantTripValid =
          examineTrip(reader, task, *own, rules).kind == VerdictKind::Accepted;
    }
  }
  return verdict;
}

}  // namespace reference
