/* The benchmarks' pseudo-random numbers (xorshift64*): the same sequence for
 * the same seed on every machine, so that a generated test is the same test
 * in every run. Set `state` to a non-zero seed before the first call. */
#pragma once

#include <stdint.h>

static uint64_t state;

static inline uint64_t next(void) {
  state ^= state >> 12;
  state ^= state << 25;
  state ^= state >> 27;
  return state * 2685821657736338717ull;
}
