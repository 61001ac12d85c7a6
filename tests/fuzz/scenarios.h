// The tasks and jury counts against which the fuzz targets examine their
// inputs as a contestant's output.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "support/task_builder.h"

struct Scenario {
  const char* name;
  std::int32_t digitCount;
  std::vector<std::string> home;
  std::vector<std::string> school;
  std::int32_t juryTransfers;

  TaskInput task() const { return makeTask(digitCount, home, school); }
  // The task input file of the scenario.
  std::string taskInputText() const {
    std::string text = std::to_string(digitCount) + " " + std::to_string(home.size()) + " " +
                       std::to_string(school.size()) + "\r\n";
    for (const std::vector<std::string>* list : {&home, &school}) {
      for (std::size_t i = 0; i < list->size(); ++i) text += (i ? " " : "") + (*list)[i];
      text += "\r\n";
    }
    return text;
  }
};

// The first route of the scenario of equal stretches: 200 digits.
inline const std::string kStretchRoute = [] {
  std::string route;
  for (int i = 0; i < 20; ++i) route += "1234567890";
  return route;
}();

// The trip of the scenario of four registers, routes of 120 digits; its seeds
// (four-registers-*) hold it and a wrong transfer in it.
inline std::vector<std::string> fourRegisterTrip() {
  std::string route;
  for (int i = 0; i < 12; ++i) route += "1234567890";
  std::string swapped = route;
  std::swap(swapped[5], swapped[77]);
  std::string stepped = swapped;
  stepped[60] = static_cast<char>(stepped[60] + 1);  // '1' to '2'
  std::string reversed = stepped;
  std::reverse(reversed.begin() + 1, reversed.end());
  std::string last = reversed;
  std::swap(last[10], last[100]);
  return {route, swapped, stepped, reversed, last};
}

// The home and school routes of the scenario of 300 digits; its seeds
// (counted-apart-300-*) hold the trip of countedApartTrip() and mistakes in it.
inline const std::string kLongRoute = kStretchRoute + kStretchRoute.substr(0, 100);
inline std::vector<std::string> countedApartTrip() {
  std::string swapped = kLongRoute;
  std::swap(swapped[11], swapped[252]);  // a '2' and a '3'
  std::string stepped = swapped;
  stepped[150] = static_cast<char>(stepped[150] + 1);  // '1' to '2'
  std::string reversed = stepped;
  std::reverse(reversed.begin() + 1, reversed.end());
  return {kLongRoute, swapped, stepped, reversed};
}
inline const std::string kLongRouteAtSchool = countedApartTrip().back();

inline const std::vector<Scenario>& scenarios() {
  static const std::vector<Scenario> all = {
      // The task of most end-to-end fixtures, and that of the example.
      {"fixtures", 2, {"12", "10"}, {"21", "14"}, 1},
      {"example", 2, {"12", "34 "}, {"31", "56"}, 3},
      {"one digit", 1, {"1", "5"}, {"2", "9"}, 1},
      {"no transfer", 2, {"21"}, {"21", "12"}, 0},
      {"three digits", 3, {"112"}, {"221", "121"}, 2},
      // Routes of ten digits, which a form with lanes of 16 bytes takes four
      // at a time; the seeds ten-digits-* hold its trip and mistakes in it.
      {"ten digits", 10, {"1234567890"}, {"1558853831"}, 19},
      // The longest routes of one register of the short-route scan, the
      // shortest and the longest of two, and routes long enough for the
      // block scans' steps of 64 bytes, with a tail after them. The seeds
      // named after them hold their trips.
      {"sixteen digits", 16, {"1234567890123456"}, {"1234567890123465"}, 3},
      {"two registers, shortest", 17, {"12345678901234567"}, {"82345678901234561"}, 2},
      {"two registers, longest",
       32,
       {"12345678901234567890123456789012"},
       {"12345678901234576890123456789013"},
       2},
      {"64-byte steps",
       70,
       {"1234567890123456789012345678901234567890123456789012345678901234567890"},
       {"1239567890123456789012345678901234567890123456789012345678901234568840"},
       3},
      // Routes of four registers of 32 bytes, two a block; the seeds
      // four-registers-* hold its trip and a wrong transfer in it.
      {"four registers", 120, {fourRegisterTrip().front()}, {fourRegisterTrip().back()}, 4},
      // Routes of three 64-byte blocks and a tail, so that a stretch of
      // blocks equal to the route before goes on past its first block.
      {"equal stretches", 200, {kStretchRoute}, {kStretchRoute.substr(0, 195) + "76891"}, 2},
      // Routes past the pass whose digit counts are packed by weights: their
      // counts summed apart on the forms that take them so.
      {"counted apart", 300, {kLongRoute}, {kLongRouteAtSchool}, 3},
      {"large digit count", 40, {std::string(40, '1')}, {std::string(39, '1') + "2"}, 1},
      {"largest digit count", 2147483646, {"1"}, {"1"}, 0},
      {"beyond the route table", 1, {"1"}, {"2"}, 9001},
      {"longest trip line", 1, {"1"}, {"1"}, 1073741823},
      {"negative jury count", 2, {"12"}, {"21"}, -1},
  };
  return all;
}
