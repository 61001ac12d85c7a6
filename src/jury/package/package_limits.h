// The limits that a package carries: a time, memory and output limit that
// its tests need, each with a margin over what a correct solution takes on
// the largest test, or as the organiser gave them.
#pragma once

#include <cstdint>
#include <string>

#include "jury/package/package_request.h"

namespace package {

// The sizes of the largest test, as the package holds it.
struct TestSizes {
  std::uintmax_t largestAnswer = 0;  // bytes of the largest answer file
  std::uintmax_t largestTest = 0;    // bytes of the largest input and its answer together

  void add(std::uintmax_t input, std::uintmax_t answer);
};

struct Limits {
  std::uint32_t timeMilliseconds;
  std::uint32_t memoryMib;
  std::uint32_t outputMib;
};

// The derived limits (docs/front-ends.md, "Limits"):
//   output: twice the largest answer, at least 8 MiB (the usual default);
//   memory: twice the largest input and answer together plus 64 MiB, in
//           steps of 64 MiB, at least 256 MiB;
//   time:   1 s, plus 1 s for every 16 MiB of the largest input and answer
//           together.
Limits limitsFor(const TestSizes& sizes, const GivenLimits& given);

// A time in seconds as the formats write it: "1", "2.5", "0.25".
std::string secondsText(std::uint32_t milliseconds);

}  // namespace package
