// A generated task and what its pairs of routes measure: the task's text as
// verifier-jury validate wants it, and for every home and school route, in
// the order a solution meets them (home routes outer, school routes inner),
// the sum of the digits' differences d, the distance of the digit profiles h
// and the pair's least count.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace generate {

struct GeneratedTask {
  std::vector<std::string> homes;
  std::vector<std::string> schools;
};

// "K A B", the home routes, the school routes: three lines ended by LF.
std::string taskText(const GeneratedTask& task);

struct PairMeasure {
  std::size_t home = 0, school = 0;
  std::int64_t d = 0, h = 0, count = 0;
  bool inPlace() const { return d == h; }
};

struct TaskMeasures {
  std::vector<PairMeasure> pairs;  // in the order a solution meets them
  std::int64_t least = 0;
  // The pairs whose count is the least.
  std::vector<PairMeasure> best() const;
  std::int64_t leastH() const;
};

TaskMeasures measure(const GeneratedTask& task);

}  // namespace generate
