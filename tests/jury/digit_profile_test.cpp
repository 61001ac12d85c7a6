// The digit counts and difference sums, whose vector scans take 16 bytes at a
// time, against plain counts of the same bytes: every length around the
// block edges, any bytes, and route ends at every place.
#include "jury/digit_profile.h"

#include <gtest/gtest.h>

#include <random>

namespace {

DigitProfile countedOneByOne(std::string_view bytes) {
  DigitProfile profile;
  for (char c : bytes) {
    for (int v = 0; v < 10; ++v) {
      if (c >= '0' && c <= '0' + v) ++profile.atMost[static_cast<std::size_t>(v)];
    }
  }
  return profile;
}

std::string randomBytes(std::mt19937& random, std::size_t size, bool digitsOnly) {
  std::uniform_int_distribution<int> digit('0', '9');
  std::uniform_int_distribution<int> byte(0, 255);
  std::string bytes(size, '0');
  for (char& c : bytes) c = static_cast<char>(digitsOnly ? digit(random) : byte(random));
  return bytes;
}

TEST(DigitProfile, CountsAsOneByOne) {
  std::mt19937 random(7);
  // Past 255 blocks of 16 bytes, where the byte counters are added up.
  for (std::size_t size : {0u, 1u, 15u, 16u, 17u, 31u, 32u, 33u, 4079u, 4080u, 4081u, 20000u}) {
    for (bool digitsOnly : {true, false}) {
      std::string bytes = randomBytes(random, size, digitsOnly);
      EXPECT_EQ(profileOf(bytes).atMost, countedOneByOne(bytes).atMost) << size;
    }
  }
}

TEST(DigitProfile, StopsAtTheRouteEnd) {
  std::mt19937 random(8);
  std::string digits = randomBytes(random, 300, true);
  for (char stop : {' ', '\x1a'}) {
    for (std::size_t at = 0; at <= digits.size(); ++at) {
      std::string bytes = digits;
      if (at < bytes.size()) bytes[at] = stop;
      DigitProfile profile;
      const char* end = profileToRouteEnd(bytes.data(), bytes.data() + bytes.size(), profile);
      ASSERT_EQ(end - bytes.data(), static_cast<std::ptrdiff_t>(at));
      ASSERT_EQ(profile.atMost, countedOneByOne(bytes.substr(0, at)).atMost) << at;
    }
  }
}

TEST(DigitProfile, DifferenceSumAsOneByOne) {
  std::mt19937 random(9);
  for (std::size_t size : {0u, 1u, 15u, 16u, 17u, 100u, 5000u}) {
    std::string a = randomBytes(random, size, true);
    std::string b = randomBytes(random, size, true);
    std::uint64_t expected = 0;
    for (std::size_t j = 0; j < size; ++j) {
      int difference = a[j] - b[j];
      expected += static_cast<std::uint64_t>(difference < 0 ? -difference : difference);
    }
    EXPECT_EQ(digitDifferenceSum(a.data(), b.data(), size), expected) << size;
  }
}

}  // namespace
