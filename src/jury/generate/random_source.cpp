/*
 * Random numbers fixed by their seed: next() steps the state and mixes it, and the other draws
 * build on it.
 */
#include "jury/generate/random_source.h"

namespace generate {

namespace {

std::uint64_t mix(std::uint64_t z) {
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

}  // namespace

std::uint64_t RandomSource::next() {
  state_ += 0x9e3779b97f4a7c15ULL;
  return mix(state_);
}

// `bound` must not be 0. For 10 the remainder is 5, so the top six values are redrawn and each
// result stays equally likely.
std::uint64_t RandomSource::below(std::uint64_t bound) {
  // Numbers from the incomplete last stretch of bound values are drawn again.
  const std::uint64_t limit = UINT64_MAX - UINT64_MAX % bound;
  std::uint64_t value = next();
  while (value >= limit) value = next();
  return value % bound;
}

int RandomSource::between(int low, int high) {
  return low + static_cast<int>(below(static_cast<std::uint64_t>(high - low) + 1));
}

std::uint64_t testSeed(std::uint64_t seed, std::uint64_t index) {
  return mix(mix(seed) + index * 0x9e3779b97f4a7c15ULL);
}

}  // namespace generate
