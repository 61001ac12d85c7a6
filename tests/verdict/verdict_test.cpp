#include "verdict/verdict.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// A WrongTransfer verdict on transfer `t`, which leaves route t.
Verdict wrongTransfer(std::int32_t t) {
  Verdict verdict{VerdictKind::WrongTransfer};
  verdict.details.routePosition = t;
  return verdict;
}

std::string hexBytes(const std::string& text) {
  static const char* digits = "0123456789ABCDEF";
  std::string hex;
  for (char ch : text) {
    unsigned char c = static_cast<unsigned char>(ch);
    if (!hex.empty()) hex += ' ';
    hex += digits[c >> 4];
    hex += digits[c & 15];
  }
  return hex;
}

TEST(VerdictTextTest, ReadErrorIsTheWorkedExample) {
  EXPECT_EQ(hexBytes(verdictLine({VerdictKind::ReadError}, 5)),
            "30 20 2D 20 CF EE EC E8 EB EA E0 20 EF B3 E4 20 F7 E0 F1 20 E7 F7 E8 F2 F3 E2 E0 ED "
            "ED FF");
}

// The expected bytes were produced by a code-page converter from the
// Ukrainian texts, independently of the program's own tables.
TEST(VerdictTextTest, EveryLineIsItsWindows1251Bytes) {
  struct {
    Verdict verdict;
    const char* bytes;
  } cases[] = {
      {{VerdictKind::WrongTransferCount},
       "30 20 2D 20 CD E5 EF F0 E0 E2 E8 EB FC ED E0 20 EA B3 EB FC EA B3 F1 F2 FC 20 EF E5 F0 E5 "
       "F1 E0 E4 EE EA 20 E0 E1 EE 20 ED E5 EA EE F0 E5 EA F2 ED E8 E9 20 F4 EE F0 EC E0 F2 20 E2 "
       "E8 E2 EE E4 F3"},
      {{VerdictKind::WrongFormat},
       "30 20 2D 20 CD E5 EF F0 E0 E2 E8 EB FC ED E8 E9 20 F4 EE F0 EC E0 F2 20 E2 E8 E2 EE E4 "
       "F3"},
      {{VerdictKind::LeadingZero},
       "30 20 2D 20 CD F3 EB FC 20 ED E0 20 EF EE F7 E0 F2 EA F3 20 ED EE EC E5 F0 E0 20 EC E0 F0 "
       "F8 F0 F3 F2 F3"},
      {{VerdictKind::FirstRouteNotAtHome},
       "30 20 2D 20 CF E5 F0 F8 E8 E9 20 E2 EA E0 E7 E0 ED E8 E9 20 EC E0 F0 F8 F0 F3 F2 20 ED E5 "
       "20 EF F0 EE F5 EE E4 E8 F2 FC 20 EF EE E2 E7 20 E4 B3 EC 20 C7 E5 E1 E8 EA E0"},
      {{VerdictKind::LastRouteNotAtSchool},
       "30 20 2D 20 CE F1 F2 E0 ED ED B3 E9 20 E2 EA E0 E7 E0 ED E8 E9 20 EC E0 F0 F8 F0 F3 F2 20 "
       "ED E5 20 EF F0 EE F5 EE E4 E8 F2 FC 20 EF EE E2 E7 20 F8 EA EE EB F3 20 C7 E5 E1 E8 EA "
       "E0"},
      {wrongTransfer(1),
       "30 20 2D 20 CD E5 EF F0 E0 E2 E8 EB FC ED E0 20 EF EE F1 EB B3 E4 EE E2 ED B3 F1 F2 FC 20 "
       "EF E5 F0 E5 F1 E0 E4 EE EA 20 28 EF E5 F0 E5 F1 E0 E4 EA E0 20 31 29"},
      {{VerdictKind::Accepted},
       "35 20 2D 20 CF F0 E0 E2 E8 EB FC ED E0 20 E2 B3 E4 EF EE E2 B3 E4 FC"},
  };
  for (const auto& c : cases) EXPECT_EQ(hexBytes(verdictLine(c.verdict, 5)), c.bytes);
}

TEST(VerdictTextTest, TheLongestLineHas65Bytes) {
  EXPECT_EQ(verdictLine({VerdictKind::WrongTransferCount}, 5).size(), 65u);
}

TEST(VerdictTextTest, WrongTransferCarriesItsNumber) {
  std::string big = verdictLine(wrongTransfer(9000), 5);
  EXPECT_EQ(big.substr(big.size() - 6), " 9000)");
  EXPECT_EQ(big.substr(0, big.size() - 5),
            verdictLine(wrongTransfer(1), 5).substr(0, big.size() - 5));
}

TEST(VerdictTextTest, AcceptedCarriesThePointsInPlainDecimal) {
  const std::string tail =
      " - \xCF\xF0\xE0\xE2\xE8\xEB\xFC\xED\xE0 \xE2\xB3\xE4\xEF\xEE\xE2\xB3\xE4\xFC";
  EXPECT_EQ(verdictLine({VerdictKind::Accepted}, 5), "5" + tail);
  EXPECT_EQ(verdictLine({VerdictKind::Accepted}, 0), "0" + tail);
  EXPECT_EQ(verdictLine({VerdictKind::Accepted}, -31), "-31" + tail);
  EXPECT_EQ(verdictLine({VerdictKind::Accepted}, std::numeric_limits<std::int32_t>::min()),
            "-2147483648" + tail);
}

}  // namespace
