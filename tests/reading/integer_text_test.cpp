#include "reading/integer_text.h"

#include <gtest/gtest.h>

#include <limits>

#include "base/decimal_text.h"

namespace {

struct ConversionCase {
  const char* text;
  std::optional<std::int32_t> value;
};

class TextToIntegerTest : public testing::TestWithParam<ConversionCase> {};

TEST_P(TextToIntegerTest, ConvertsExactlyByTheRules) {
  const ConversionCase& c = GetParam();
  EXPECT_EQ(textToInteger(c.text), c.value) << "text: '" << c.text << "'";
}

constexpr std::optional<std::int32_t> kFails = std::nullopt;

INSTANTIATE_TEST_SUITE_P(
    Decimal, TextToIntegerTest,
    testing::Values(ConversionCase{"0", 0}, ConversionCase{"7", 7}, ConversionCase{"007", 7},
                    ConversionCase{"+5", 5}, ConversionCase{"-5", -5}, ConversionCase{"   42", 42},
                    ConversionCase{"2147483647", 2147483647},
                    ConversionCase{"-2147483648", std::numeric_limits<std::int32_t>::min()},
                    ConversionCase{"000000000000000000000000000002147483647", 2147483647},
                    ConversionCase{"2147483648", kFails}, ConversionCase{"-2147483649", kFails},
                    ConversionCase{"21474836470", kFails}, ConversionCase{"9999999999", kFails},
                    ConversionCase{"", kFails}, ConversionCase{"   ", kFails},
                    ConversionCase{"+", kFails}, ConversionCase{"-", kFails},
                    ConversionCase{"+-5", kFails}, ConversionCase{"--5", kFails},
                    ConversionCase{"- 5", kFails}, ConversionCase{"7 ", kFails},
                    ConversionCase{"\t7", kFails}, ConversionCase{"3.5", kFails},
                    ConversionCase{"12abc", kFails}, ConversionCase{"1e3", kFails}));

INSTANTIATE_TEST_SUITE_P(
    Hexadecimal, TextToIntegerTest,
    testing::Values(ConversionCase{"$1F", 31}, ConversionCase{"x1F", 31}, ConversionCase{"X1f", 31},
                    ConversionCase{"0x1F", 31}, ConversionCase{"0X1f", 31},
                    ConversionCase{"$FFFFFFFF", -1}, ConversionCase{"$7FFFFFFF", 2147483647},
                    ConversionCase{"$80000000", std::numeric_limits<std::int32_t>::min()},
                    ConversionCase{"-$10", -16}, ConversionCase{"+$10", 16},
                    ConversionCase{"-$80000000", std::numeric_limits<std::int32_t>::min()},
                    ConversionCase{"-$FFFFFFFF", 1}, ConversionCase{"$000000000000FF", 255},
                    ConversionCase{"$100000000", kFails}, ConversionCase{"$", kFails},
                    ConversionCase{"0x", kFails}, ConversionCase{"$G", kFails},
                    ConversionCase{"$-1", kFails}, ConversionCase{"$1 ", kFails},
                    ConversionCase{"0$1", kFails}, ConversionCase{"00x1", kFails}));

TEST(DecimalTextTest, WritesPlainDecimal) {
  EXPECT_EQ(decimalText(0), "0");
  EXPECT_EQ(decimalText(31), "31");
  EXPECT_EQ(decimalText(-7), "-7");
  EXPECT_EQ(decimalText(std::numeric_limits<std::int32_t>::min()), "-2147483648");
  EXPECT_EQ(decimalText(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
}

TEST(DecimalTextTest, RoundTripsThroughTheConversion) {
  for (std::int64_t v = std::numeric_limits<std::int32_t>::min();
       v <= std::numeric_limits<std::int32_t>::max(); v += 65537 * 13) {
    EXPECT_EQ(textToInteger(decimalText(v)), static_cast<std::int32_t>(v));
  }
}

}  // namespace
