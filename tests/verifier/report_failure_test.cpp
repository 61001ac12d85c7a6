/*
 * Pins the text of the failure diagnostic: a line with the exception's class, the module and a
 * location, then a line with the message, each ended by a carriage return and a line feed.
 * Comparisons with fixed text mask the location first, and a test of its own covers how it
 * repeats. The messages for I/O codes are also checked alone, where they lack the closing full
 * stop that the diagnostic shows.
 */
#include "verifier/report_failure.h"

#include <gtest/gtest.h>

#include <regex>

namespace {

// The location's digits vary by failure; the rest is fixed.
std::string masked(std::string diagnostic) {
  // Only exactly eight digits, with A to F in capitals, are masked. A location of another form
  // stays in the text and fails the comparison.
  return std::regex_replace(diagnostic, std::regex(" at [0-9A-F]{8}\\."), " at ########.");
}

TEST(FailureDiagnosticTest, HasTheExactTwoLines) {
  EXPECT_EQ(masked(failureDiagnostic(EInOutError(2), "verifier")),
            "Exception EInOutError in module verifier at ########.\r\nFile not found.\r\n");
  EXPECT_EQ(masked(failureDiagnostic(EInOutError(103), "verifier.exe")),
            "Exception EInOutError in module verifier.exe at ########.\r\nI/O error 103.\r\n");
  EXPECT_EQ(masked(failureDiagnostic(EConvertError(""), "v")),
            "Exception EConvertError in module v at ########.\r\n'' is not a valid integer "
            "value.\r\n");
  EXPECT_EQ(masked(failureDiagnostic(EOutOfMemory(), "v")),
            "Exception EOutOfMemory in module v at ########.\r\nOut of memory.\r\n");
}

TEST(FailureDiagnosticTest, AMessageEndingInAFullStopGetsNoSecondOne) {
  // The full stop inside the quotes does not end the message, so the sentence still closes with
  // one.
  EXPECT_EQ(masked(failureDiagnostic(EConvertError("7."), "v")),
            "Exception EConvertError in module v at ########.\r\n'7.' is not a valid integer "
            "value.\r\n");
  EXPECT_EQ(masked(failureDiagnostic(Exception("done."), "v")),
            "Exception Exception in module v at ########.\r\ndone.\r\n");
  EXPECT_EQ(masked(failureDiagnostic(Exception(""), "v")),
            "Exception Exception in module v at ########.\r\n\r\n");
}

TEST(FailureDiagnosticTest, IsCutAfter1023Characters) {
  // The value alone is longer than the limit, so the cut falls inside it: the text ends in z,
  // without the rest of the message or its line break.
  std::string diagnostic = failureDiagnostic(EConvertError(std::string(5000, 'z')), "verifier");
  EXPECT_EQ(diagnostic.size(), 1023u);
  EXPECT_EQ(diagnostic.back(), 'z');
}

TEST(FailureDiagnosticTest, TheLocationIsTheSameForTheSameFailure) {
  // Left unmasked, so that the location takes part: two exceptions built separately from one code
  // must give equal text.
  EXPECT_EQ(failureDiagnostic(EInOutError(5), "v"), failureDiagnostic(EInOutError(5), "v"));
  EXPECT_NE(failureDiagnostic(EInOutError(5), "v"), failureDiagnostic(EInOutError(2), "v"));
}

TEST(InOutErrorMessageTest, FollowsTheCodeTable) {
  EXPECT_EQ(inOutErrorMessage(2), "File not found");
  EXPECT_EQ(inOutErrorMessage(3), "Invalid filename");
  EXPECT_EQ(inOutErrorMessage(4), "Too many open files");
  EXPECT_EQ(inOutErrorMessage(5), "File access denied");
  EXPECT_EQ(inOutErrorMessage(100), "Read beyond end of file");
  EXPECT_EQ(inOutErrorMessage(101), "Disk full");
  EXPECT_EQ(inOutErrorMessage(106), "Invalid numeric input");
  // A code without a text of its own is given by number, a negative one with its sign.
  EXPECT_EQ(inOutErrorMessage(112), "I/O error 112");
  EXPECT_EQ(inOutErrorMessage(1005), "I/O error 1005");
  EXPECT_EQ(inOutErrorMessage(-1), "I/O error -1");
}

}  // namespace
