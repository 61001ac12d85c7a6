// What each verdict kind must show, written out here from the documented
// texts instead of taken from the program's table of kinds, so that the tests
// check that table rather than copy it: the Ukrainian message (UTF-8, turned
// into Windows-1251 by the tests' own table of letters), the English gloss of
// the front ends, the number that the line carries, and the outcome that each
// contest system's convention gives for the kind.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "verdict/verdict.h"

// The number that a verdict's line carries: the points at its start, or the
// transfer number after the message.
enum class Carries { Nothing, Points, TransferNumber };

// The outcome of a verdict under each convention: testlib's and ejudge's exit
// status, the problem package format's exit status, and the score that CMS
// prints.
struct ConventionOutcomes {
  int testlib;
  int ejudge;
  int kattis;
  std::string_view cmsScore;
};

inline constexpr ConventionOutcomes kAcceptedOutcomes = {0, 0, 42, "1.0"};
inline constexpr ConventionOutcomes kWrongAnswerOutcomes = {1, 5, 43, "0.0"};
// A presentation error where the convention has one.
inline constexpr ConventionOutcomes kPresentationErrorOutcomes = {2, 4, 43, "0.0"};

struct VerdictText {
  std::string_view name;  // as verdict.txt names the kind
  VerdictKind kind;
  std::string_view message;     // after the points and " - ", before the number
  std::string_view messageEnd;  // after the transfer number
  std::string_view gloss;       // the transfer number follows it
  Carries number;
  ConventionOutcomes outcomes;
};

inline constexpr VerdictText kVerdictTexts[] = {
    {"WrongTransferCount", VerdictKind::WrongTransferCount,
     "Неправильна кількість пересадок або некоректний формат виводу", "",
     "wrong number of transfers or malformed output", Carries::Nothing, kWrongAnswerOutcomes},
    {"WrongFormat", VerdictKind::WrongFormat, "Неправильний формат виводу", "",
     "wrong output format", Carries::Nothing, kPresentationErrorOutcomes},
    {"LeadingZero", VerdictKind::LeadingZero, "Нуль на початку номера маршруту", "",
     "leading zero in a route number", Carries::Nothing, kWrongAnswerOutcomes},
    {"FirstRouteNotAtHome", VerdictKind::FirstRouteNotAtHome,
     "Перший вказаний маршрут не проходить повз дім Зебика", "",
     "the first route does not pass the home", Carries::Nothing, kWrongAnswerOutcomes},
    {"LastRouteNotAtSchool", VerdictKind::LastRouteNotAtSchool,
     "Останній вказаний маршрут не проходить повз школу Зебика", "",
     "the last route does not pass the school", Carries::Nothing, kWrongAnswerOutcomes},
    {"WrongTransfer", VerdictKind::WrongTransfer, "Неправильна послідовність пересадок (пересадка ",
     ")", "wrong transfer: transfer ", Carries::TransferNumber, kWrongAnswerOutcomes},
    {"Accepted", VerdictKind::Accepted, "Правильна відповідь", "", "accepted", Carries::Points,
     kAcceptedOutcomes},
    {"ReadError", VerdictKind::ReadError, "Помилка під час зчитування", "",
     "the output cannot be read", Carries::Nothing, kWrongAnswerOutcomes},
};

// The row of the kind with that name; an exception when there is none, so
// that a mistyped expectation fails loudly.
inline const VerdictText& verdictTextNamed(std::string_view name) {
  for (const VerdictText& row : kVerdictTexts) {
    if (row.name == name) return row;
  }
  throw std::runtime_error("no verdict kind is named \"" + std::string(name) + "\"");
}

inline const VerdictText& verdictTextOf(VerdictKind kind) {
  for (const VerdictText& row : kVerdictTexts) {
    if (row.kind == kind) return row;
  }
  throw std::runtime_error("no verdict text for kind " + std::to_string(static_cast<int>(kind)));
}
