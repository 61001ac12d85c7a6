// The digit counts and difference sums, whose vector scans take 16 bytes at a
// time, against plain counts of the same bytes: every length around the
// block edges, any bytes, and route ends at every place.
#include "jury/digit_profile.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>
#include <string>

#include "scan/scan_forms.h"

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

// The vector forms count each digit in one byte a lane and add the lanes up
// before a lane can pass 255, that is every 255 vectors of 16 or 32 bytes.
// Random bytes never bring a lane near that; a run of one digit brings every
// lane of that digit's counter to the same count, so these runs end just at
// 255 vectors, one byte and one vector past them, and in later rounds.
constexpr std::size_t kRunSizes[] = {255 * 16,      255 * 16 + 1, 256 * 16,        255 * 32 - 1,
                                     255 * 32,      255 * 32 + 1, 256 * 32,        256 * 32 + 15,
                                     510 * 32 + 31, 511 * 32,     3 * 255 * 32 + 7};

// What a run of `size` copies of `digit` holds, counted by hand: every byte
// is `digit`, so it is at most v exactly for v >= digit.
std::array<std::int64_t, 10> runProfile(char digit, std::size_t size) {
  std::array<std::int64_t, 10> atMost{};
  for (int v = digit - '0'; v < 10; ++v) atMost[static_cast<std::size_t>(v)] = std::int64_t(size);
  return atMost;
}

TEST(DigitProfile, CountsRunsOfOneDigitThatFillEveryLane) {
  for (ScanForm form : scanForms()) {
    UsingScanForm using_(form);
    for (char digit = '0'; digit <= '9'; ++digit) {
      for (std::size_t size : kRunSizes) {
        SCOPED_TRACE(testing::Message() << scanFormName(form) << ", " << size << " of " << digit);
        const std::string run(size, digit);
        EXPECT_EQ(profileOf(run).atMost, runProfile(digit, size));
        // The same run as a route of a list: the counts stop at its space.
        const std::string listed = run + " 1";
        DigitProfile profile;
        const char* end = profileToRouteEnd(listed.data(), listed.data() + listed.size(), profile);
        EXPECT_EQ(end - listed.data(), static_cast<std::ptrdiff_t>(size));
        EXPECT_EQ(profile.atMost, runProfile(digit, size));
      }
    }
  }
}

// Runs of every digit one after the other, each past 256 vectors of 32 bytes
// and of another length, so that each digit's lanes pass 255 while the lanes
// of the others stand still: a digit of v holds 8192 + v bytes, and at most v
// are the runs of 0 to v, (v + 1) * 8192 + v * (v + 1) / 2 bytes.
TEST(DigitProfile, CountsRunsOfEveryDigitInTurn) {
  std::string runs;
  for (int v = 0; v < 10; ++v) runs.append(256 * 32 + std::size_t(v), static_cast<char>('0' + v));
  std::array<std::int64_t, 10> expected{};
  for (int v = 0; v < 10; ++v) expected[std::size_t(v)] = (v + 1) * 8192 + v * (v + 1) / 2;
  for (ScanForm form : scanForms()) {
    UsingScanForm using_(form);
    EXPECT_EQ(profileOf(runs).atMost, expected) << scanFormName(form);
    EXPECT_EQ(profileOf(runs).atMost, countedOneByOne(runs).atMost) << scanFormName(form);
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
