/*
 * Checks the comparison that decides whether one route may follow another, apart from any trip
 * scan. Pairs of digit strings go straight to the digit kernel of the form in use, which fills a
 * DigitComparison that then gives the answer. The kernel is looked up through scanForm at each
 * call, so a UsingScanForm must be alive around the comparisons meant for its form.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "scan/digit_blocks.h"
#include "scan/scan_forms.h"

namespace {

// The transfer rule as the trip scanner applies it: the digit comparison of
// the form in use.
bool transferAllowed(std::string_view earlier, std::string_view later) {
  // The kernel gets a single length for both routes, so unequal ones have to be turned away before
  // it.
  if (earlier.size() != later.size()) return false;
  DigitComparison comparison;
  scanKernels(scanForm).compareDigits(earlier.data(), later.data(), later.size(), comparison);
  return comparison.allowsTransfer();
}

struct TransferCase {
  const char* earlier;
  const char* later;
  bool allowed;
};

// A step of one in one digit or a rearrangement is allowed. 19 to 20 is refused although the
// numbers are neighbours: 1 becomes 2 and 9 becomes 0, and 9 to 0 is no step of one.
const TransferCase kCases[] = {
    {"12", "12", true},     {"12", "13", true},     {"12", "11", true},     {"12", "21", true},
    {"19", "91", true},     {"112", "121", true},   {"112", "122", true},   {"112", "211", true},
    {"12", "14", false},    {"12", "23", false},    {"19", "20", false},    {"9", "0", false},
    {"0", "9", false},      {"112", "221", false},  {"123", "124", true},   {"1234", "4321", true},
    {"1122", "1222", true}, {"1122", "1212", true}, {"1122", "2211", true}, {"99", "88", false},
    {"5", "4", true},       {"5", "5", true},       {"5", "7", false},
};

TEST(TransferAllowedTest, FollowsTheTransferRuleInBothDirections) {
  for (ScanForm path : scanForms()) {
    UsingScanForm using_(path);
    for (const TransferCase& c : kCases) {
      EXPECT_EQ(transferAllowed(c.earlier, c.later), c.allowed)
          << c.earlier << " -> " << c.later << ", " << scanFormName(path);
      EXPECT_EQ(transferAllowed(c.later, c.earlier), c.allowed)
          << c.later << " -> " << c.earlier << ", " << scanFormName(path);
    }
  }
}

void expectLongRouteTransfers() {
  // The differences add up to 900000, more than 16 bits hold.
  std::string a(100000, '9');
  std::string b(100000, '0');
  EXPECT_FALSE(transferAllowed(a, b));
  std::string c = a;
  c[5000] = '8';
  EXPECT_TRUE(transferAllowed(a, c));
  // The single 0 stands at opposite ends, so the digit counts must cover the whole route.
  std::string d = a;
  d[0] = '0';
  std::string e = a;
  e[99999] = '0';
  EXPECT_TRUE(transferAllowed(d, e));  // a rearrangement far apart
}

TEST(TransferAllowedTest, LongRoutesAndLargeSums) {
  for (ScanForm path : scanForms()) {
    UsingScanForm using_(path);
    SCOPED_TRACE(scanFormName(path));
    expectLongRouteTransfers();
  }
}

TEST(TransferAllowedTest, RoutesOfDifferentLengthsNeverConnect) {
  EXPECT_FALSE(transferAllowed("12", "123"));
}

}  // namespace
