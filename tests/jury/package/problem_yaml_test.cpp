// The authors' problem.yaml as the packages read and complete it, and the
// quoting of the title that the CMS and ejudge settings carry.
#include "jury/package/problem_yaml.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct TitleCase {
  const char* yaml;
  const char* title;
};

class ProblemTitleTest : public testing::TestWithParam<TitleCase> {};

TEST_P(ProblemTitleTest, IsTheNameWithoutItsQuotes) {
  EXPECT_EQ(package::problemTitle(GetParam().yaml, "fallback"), GetParam().title);
}

INSTANTIATE_TEST_SUITE_P(
    Names, ProblemTitleTest,
    testing::Values(TitleCase{"name: Trip to school\n", "Trip to school"},
                    TitleCase{"name: \"Trip to school\"\r\n", "Trip to school"},
                    TitleCase{"name: 'Trip'\n", "Trip"},
                    TitleCase{"name: \"The \\\"short\\\" trip \\\\ home\"\n",
                              "The \"short\" trip \\ home"},
                    TitleCase{"author: A\n  name: nested\n", "fallback"},
                    TitleCase{"name:\n", "fallback"}, TitleCase{"", "fallback"}));

struct QuotedCase {
  std::string text;
  std::string quoted;
};

class QuotedValueTest : public testing::TestWithParam<QuotedCase> {};

// A title can neither end its value early nor start a setting of its own.
TEST_P(QuotedValueTest, KeepsTheTitleInsideItsValue) {
  EXPECT_EQ(package::quotedValue(GetParam().text), GetParam().quoted);
}

INSTANTIATE_TEST_SUITE_P(Titles, QuotedValueTest,
                         testing::Values(QuotedCase{"Trip to school", "\"Trip to school\""},
                                         QuotedCase{"say \"hi\"", "\"say \\\"hi\\\"\""},
                                         QuotedCase{"a\\b", "\"a\\\\b\""},
                                         QuotedCase{"x\"\ncheck_cmd = \"evil",
                                                    "\"x\\\" check_cmd = \\\"evil\""},
                                         QuotedCase{"tab\tand\x7f", "\"tab and \""},
                                         QuotedCase{"Поїздка", "\"Поїздка\""}));

}  // namespace
