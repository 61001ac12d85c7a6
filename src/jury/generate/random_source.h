// The generator's random numbers: splitmix64, written out here so that the
// same seed gives the same numbers with every compiler and standard library
// (the standard's distributions differ from one library to the next).
#pragma once

#include <cstdint>

namespace generate {

class RandomSource {
 public:
  explicit RandomSource(std::uint64_t seed) : state_(seed) {}

  std::uint64_t next();
  // A number in [0, bound), bound > 0, every one equally likely.
  std::uint64_t below(std::uint64_t bound);
  // A number in [low, high].
  int between(int low, int high);

 private:
  std::uint64_t state_;
};

// The seed of test `index` of a set made with `seed`: far apart for
// neighbouring indexes, so that no two tests share their numbers.
std::uint64_t testSeed(std::uint64_t seed, std::uint64_t index);

}  // namespace generate
