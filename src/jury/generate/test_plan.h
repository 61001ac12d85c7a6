// Which tests a set holds: the default set of a seed and a bound on K, and
// generators.txt, one line a test (its file, its family, its size, its seed),
// from which the same set is made again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "jury/generate/families.h"

namespace generate {

struct PlannedTest {
  std::string file;  // sample/NAME.in or secret/NAME.in
  std::string family;
  TestSize size;
  std::uint64_t seed = 0;
};

// The statement's bound on K, the default of --max-digits.
constexpr std::size_t kDefaultMostDigits = 1000;
// The default seed of a set.
constexpr std::uint64_t kDefaultSeed = 1;

// The default set: the example as the sample, then a test of every other
// family, each with K at most maxDigits (a family that needs more digits is
// left out; the widest and the longest trip take maxDigits, the longest trip
// at most its own bound), numbered in order and named after its family.
std::vector<PlannedTest> defaultPlan(std::uint64_t seed, std::size_t maxDigits);

// generators.txt: a comment line, then "FILE FAMILY digits=K homes=A schools=B seed=S" a test.
std::string listText(const std::vector<PlannedTest>& plan);

// Reads generators.txt back; lines that start with # are comments. False with
// the line and what is wrong with it.
bool parseList(const std::string& text, std::vector<PlannedTest>& plan, std::string& reason);

}  // namespace generate
