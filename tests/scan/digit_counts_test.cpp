// The jury's digit counts and sums of differences on every form, against
// counts made here with std::count over the bytes.
#include "scan/digit_counts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <string>

#include "scan/scan_forms.h"

namespace {

// Where a route ends in a route list: the first space or code-26 byte.
std::size_t routeEnd(const std::string& bytes) {
  return std::min(bytes.find(' '), bytes.find('\x1a'));
}

void expectCounts(const std::string& bytes) {
  for (bool toRouteEnd : {false, true}) {
    std::size_t end = toRouteEnd ? std::min(routeEnd(bytes), bytes.size()) : bytes.size();
    for (ScanForm form : scanForms()) {
      std::int64_t counts[10] = {};
      const char* stop = scanKernels(form).countDigits(bytes.data(), bytes.data() + bytes.size(),
                                                       toRouteEnd, counts);
      EXPECT_EQ(stop - bytes.data(), static_cast<std::ptrdiff_t>(end))
          << scanFormName(form) << ", to the route's end " << toRouteEnd;
      for (int v = 0; v < 10; ++v) {
        EXPECT_EQ(counts[v],
                  std::count(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(end),
                             static_cast<char>('0' + v)))
            << scanFormName(form) << ", digit " << v << ", size " << bytes.size();
      }
    }
  }
}

TEST(DigitCountsTest, CountsEachDigitUpToTheRouteEndWhereverItStands) {
  // A space, a code-26 byte and bytes next to the digits at every place of
  // 0..130 bytes (the vector loops and the tail), and a route longer than the
  // 255 vectors of one round of counters.
  std::string digits(130, '0');
  for (std::size_t j = 0; j < digits.size(); ++j) digits[j] = static_cast<char>('0' + j * 7 % 10);
  for (std::size_t at = 0; at < digits.size(); ++at) {
    for (char stop : {' ', '\x1a', '/', ':', '\x80'}) {
      std::string bytes = digits;
      bytes[at] = stop;
      SCOPED_TRACE(testing::Message() << "byte " << int(stop) << " at " << at);
      expectCounts(bytes);
    }
  }
  std::string longRoute(255 * 32 * 2 + 5, '7');
  longRoute[1000] = '0';
  expectCounts(longRoute);
  expectCounts(longRoute + " 1");
  expectCounts(std::string());
}

TEST(DigitCountsTest, DifferenceSumsAddUpEveryPlace) {
  std::mt19937 random(3);
  for (int round = 0; round < 200; ++round) {
    std::size_t size = random() % 300;
    std::string a(size, '0'), b(size, '0');
    std::uint64_t expected = 0;
    for (std::size_t j = 0; j < size; ++j) {
      a[j] = static_cast<char>(random() % 256);
      b[j] = static_cast<char>(random() % 256);
      expected += static_cast<std::uint64_t>(
          std::abs(static_cast<unsigned char>(a[j]) - static_cast<unsigned char>(b[j])));
    }
    for (ScanForm form : scanForms()) {
      EXPECT_EQ(scanKernels(form).differenceSum(a.data(), b.data(), size), expected)
          << scanFormName(form) << ", size " << size;
    }
  }
}

}  // namespace
