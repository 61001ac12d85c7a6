// The families of generated tests: one table, read by the generator, its
// help, its tests and its docs. Each family builds candidate tasks from
// random numbers and keeps the first that reaches the branch of the answer
// the family is there for.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "jury/generate/generated_task.h"
#include "jury/generate/random_source.h"

namespace generate {

// How large a test of a family is: K, A and B.
struct TestSize {
  std::size_t digits = 1, homes = 1, schools = 1;
};

struct Family {
  std::string_view name;
  // The branch of the answer that the family's tests reach.
  std::string_view purpose;
  std::size_t leastDigits, mostDigits;  // mostDigits 0: no bound of its own
  std::size_t leastHomes, leastSchools;
  GeneratedTask (*build)(const TestSize& size, RandomSource& random);
  // Whether a candidate reaches the family's branch.
  bool (*reaches)(const GeneratedTask& task, const TaskMeasures& measures);
};

std::span<const Family> families();
const Family* findFamily(std::string_view name);

// The first candidate of `family` that reaches its branch, built from the
// numbers of `seed`. False, with the reason, when the size is outside the
// family's bounds or no candidate of a bounded number reaches it.
bool makeTask(const Family& family, const TestSize& size, std::uint64_t seed, GeneratedTask& task,
              std::string& reason);

}  // namespace generate
