#include "scan/digit_blocks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "scan/scan_forms.h"

namespace {

// The transfer rule as written: the sum of digit differences is at most 1, or
// one route is a rearrangement of the other.
bool ruleAllows(const std::string& earlier, const std::string& later) {
  long sum = 0;
  for (std::size_t j = 0; j < later.size(); ++j) sum += std::abs(later[j] - earlier[j]);
  std::string a = earlier, b = later;
  std::sort(a.begin(), a.end());
  std::sort(b.begin(), b.end());
  return sum <= 1 || a == b;
}

// Compares the routes in pieces of at most `piece` digits, as line 2 arrives.
DigitComparison compareInPieces(void (*compare)(const char*, const char*, std::size_t,
                                                DigitComparison&),
                                const std::string& earlier, const std::string& later,
                                std::size_t piece) {
  DigitComparison comparison;
  for (std::size_t j = 0; j < later.size(); j += piece) {
    compare(earlier.data() + j, later.data() + j, std::min(piece, later.size() - j), comparison);
  }
  return comparison;
}

using CopyAndCompare = bool (*)(char*, const char*, const char*, std::size_t, DigitComparison&);

// The same with the copy: the copy must come out whole and every piece be
// found all digits.
DigitComparison copyAndCompareInPieces(CopyAndCompare copyAndCompare, const std::string& earlier,
                                       const std::string& later, std::size_t piece) {
  DigitComparison comparison;
  std::string copy(later.size(), 'x');
  for (std::size_t j = 0; j < later.size(); j += piece) {
    EXPECT_TRUE(copyAndCompare(copy.data() + j, later.data() + j, earlier.data() + j,
                               std::min(piece, later.size() - j), comparison));
  }
  EXPECT_EQ(copy, later);
  return comparison;
}

void expectSameComparison(const DigitComparison& a, const DigitComparison& b, const char* what,
                          std::size_t piece) {
  EXPECT_EQ(a.unitsApart, b.unitsApart) << what << ", pieces of " << piece;
  EXPECT_EQ(a.countDifference, b.countDifference) << what << ", pieces of " << piece;
}

void expectBothFormsAgree(const std::string& earlier, const std::string& later) {
  SCOPED_TRACE(earlier.size() < 80 ? earlier + " -> " + later
                                   : "length " + std::to_string(later.size()));
  bool allowed = ruleAllows(earlier, later);
  for (std::size_t piece : {later.size() + 1, std::size_t{1}, std::size_t{7}, std::size_t{100}}) {
    DigitComparison plainResult = compareInPieces(plain::compareDigits, earlier, later, piece);
    EXPECT_EQ(plainResult.allowsTransfer(), allowed) << "plain, pieces of " << piece;
    for (ScanForm form : scanForms()) {
      const ScanKernels& kernels = scanKernels(form);
      std::string name = scanFormName(form);
      DigitComparison result = compareInPieces(kernels.compareDigits, earlier, later, piece);
      expectSameComparison(result, plainResult, name.c_str(), piece);
      EXPECT_EQ(result.allowsTransfer(), allowed) << name << ", pieces of " << piece;
      expectSameComparison(
          copyAndCompareInPieces(kernels.copyAndCompareDigits, earlier, later, piece), plainResult,
          (name + " copying").c_str(), piece);
    }
  }
}

std::string randomDigits(std::mt19937& random, std::size_t size) {
  std::string digits(size, '0');
  for (char& c : digits) c = static_cast<char>('0' + random() % 10);
  return digits;
}

TEST(DigitBlocksTest, CopyDigitsCopiesAndFindsAnyOtherByteAnywhere) {
  // Every byte that is no digit, the neighbours of '0' and '9' among them, at
  // every place of routes that fill the vector loops and their tails.
  for (std::size_t size : {1u, 15u, 16u, 17u, 64u, 100u}) {
    std::string route(size, '0');
    for (std::size_t j = 0; j < size; ++j) route[j] = static_cast<char>('0' + j % 10);
    for (ScanForm form : scanForms()) {
      const ScanKernels& kernels = scanKernels(form);
      std::string copy(size, 'x');
      EXPECT_TRUE(kernels.copyDigits(copy.data(), route.data(), size)) << scanFormName(form);
      EXPECT_EQ(copy, route) << scanFormName(form);
      for (std::size_t at = 0; at < size; ++at) {
        for (int byte : {0, 32, 47, 58, 0x7f, 0x80, 0xb0, 0xb9, 0xff}) {
          std::string bad = route;
          bad[at] = static_cast<char>(byte);
          EXPECT_FALSE(kernels.copyDigits(copy.data(), bad.data(), size))
              << size << " " << at << " " << byte << ", " << scanFormName(form);
        }
      }
    }
  }
}

TEST(DigitBlocksTest, CopyAndCompareFindsAnyOtherByteAnywhere) {
  // The vector form tests only the blocks that differ from the earlier
  // route, which is all digits: a byte that is no digit differs wherever it
  // stands, among equal blocks and different ones.
  std::vector<CopyAndCompare> forms;
  for (ScanForm form : scanForms()) forms.push_back(scanKernels(form).copyAndCompareDigits);
  for (std::size_t size : {1u, 15u, 16u, 17u, 64u, 100u, 2100u}) {
    std::string earlier(size, '0');
    for (std::size_t j = 0; j < size; ++j) earlier[j] = static_cast<char>('0' + j % 10);
    std::string reversed(earlier.rbegin(), earlier.rend());
    for (const std::string& later : {earlier, reversed}) {
      for (std::size_t at = 0; at<size; at += size> 100 ? 37 : 1) {
        for (int byte : {0, 32, 47, 58, 0xb0, 0xff}) {
          std::string bad = later;
          bad[at] = static_cast<char>(byte);
          std::string copy(size, 'x');
          for (CopyAndCompare copyAndCompare : forms) {
            DigitComparison comparison;
            EXPECT_FALSE(copyAndCompare(copy.data(), bad.data(), earlier.data(), size, comparison))
                << size << " " << at << " " << byte;
          }
        }
      }
    }
  }
}

TEST(DigitBlocksTest, TransfersBetweenLongRoutes) {
  std::string route = "1234567890123456789012345678901234567";  // 37 digits
  auto changed = [&](std::size_t at, char digit) {
    std::string other = route;
    other[at] = digit;
    return other;
  };
  std::string reversed(route.rbegin(), route.rend());
  std::string swapped = route;
  std::swap(swapped[3], swapped[30]);
  const std::pair<std::string, std::string> cases[] = {
      {route, route},                      // the same route
      {route, changed(20, '2')},           // one digit up by one, in the second vector
      {route, changed(36, '6')},           // one digit down by one, in the tail
      {route, changed(20, '3')},           // one digit up by two
      {route, changed(0, '2')},            // the first digit
      {route, reversed},                   // a rearrangement across vectors
      {route, swapped},                    // two digits exchanged
      {changed(5, '7'), changed(5, '5')},  // two units in one place
      {std::string(40, '9'), std::string(40, '0')},
  };
  for (const auto& [earlier, later] : cases) {
    expectBothFormsAgree(earlier, later);
    expectBothFormsAgree(later, earlier);
  }
}

TEST(DigitBlocksTest, CountersDoNotWrapOnLongRoutes) {
  // Every vector of 16 digits differs, for far more than 127 vectors: the
  // byte counters must be emptied before they wrap.
  expectBothFormsAgree(std::string(5000, '1'), std::string(5000, '2'));
  std::string half = std::string(2500, '1') + std::string(2500, '2');
  std::string otherHalf = std::string(2500, '2') + std::string(2500, '1');
  expectBothFormsAgree(half, otherHalf);
  std::string skewed = otherHalf;
  skewed[4999] = '3';
  expectBothFormsAgree(half, skewed);
}

TEST(DigitBlocksTest, RandomRoutesAgreeWithTheRule) {
  std::mt19937 random(11);
  for (int round = 0; round < 400; ++round) {
    // Now and then a long route, where equal and different blocks alternate.
    std::size_t size = 1 + random() % (round % 10 == 0 ? 5000 : 300);
    std::string earlier = randomDigits(random, size);
    std::string later = earlier;
    switch (round % 4) {
      case 0:  // one digit moved, by one or more
        later[random() % size] = static_cast<char>('0' + random() % 10);
        break;
      case 1:  // a rearrangement
        std::shuffle(later.begin(), later.end(), random);
        break;
      case 2:  // a rearrangement, then one digit changed
        std::shuffle(later.begin(), later.end(), random);
        later[random() % size] = static_cast<char>('0' + random() % 10);
        break;
      default:
        later = randomDigits(random, size);
    }
    expectBothFormsAgree(earlier, later);
  }
}

}  // namespace
