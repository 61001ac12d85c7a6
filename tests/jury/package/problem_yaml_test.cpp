// The authors' problem.yaml as the packages read and complete it, and the
// quoting of the title that the CMS and ejudge settings carry.
#include "jury/package/problem_yaml.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Authors = package::YamlSetting::Authors;
using Form = package::YamlSetting::Form;

// The authors' text with `validation: custom` in place of theirs and
// `name: trip` where they give none: the settings that every case here takes.
bool complete(const std::string& authors, std::string& written, std::string& reason) {
  // The order of this list shows in the output: a key that the authors lack is appended, name
  // before validation, so "author: A" becomes author, name, validation. A key that they give keeps
  // its place. Kept lets a non-empty value of theirs win, and Replaced overrides it. Text is
  // written in double quotes (name: "trip"), Plain without them (validation: custom).
  return package::writeProblemYaml(authors,
                                   {{{"name"}, "trip", Authors::Kept, Form::Text},
                                    {{"validation"}, "custom", Authors::Replaced, Form::Plain}},
                                   written, reason);
}

// The authors' text, and what the problem package's problem.yaml becomes:
// the text written, or, when `refused`, a part of the reason.
struct CompleteCase {
  // The row's label, which the printer below shows in place of the whole struct.
  const char* what;
  std::string authors;
  std::string written;
  bool refused = false;
};

// GoogleTest finds this through the namespace of its argument and uses it to print the parameter.
// Without it a failing row would be shown as the raw bytes of the struct, so it has to stay in the
// same namespace as CompleteCase.
std::ostream& operator<<(std::ostream& out, const CompleteCase& c) {
  return out << c.what;
}

// The third argument is compared whole, so a row has to spell out every line of the result, the
// appended settings and the last LF included.
CompleteCase writes(const char* what, std::string authors, std::string written) {
  return {what, std::move(authors), std::move(written), false};
}

CompleteCase refuses(const char* what, std::string authors, std::string reason) {
  return {what, std::move(authors), std::move(reason), true};
}

class CompleteProblemYamlTest : public testing::TestWithParam<CompleteCase> {};

TEST_P(CompleteProblemYamlTest, KeepsTheAuthorsValuesOrRefusesWithTheReason) {
  const CompleteCase& c = GetParam();
  // A marker that no row expects as output. A refusal has to leave it in place, which shows that a
  // refused file yields no half-written text.
  std::string written = "untouched";
  std::string reason;
  const bool done = complete(c.authors, written, reason);
  if (c.refused) {
    EXPECT_FALSE(done) << written;
    // A search and not a comparison, since the rows give a part of the reason.
    EXPECT_NE(reason.find(c.written), std::string::npos) << reason;
    EXPECT_EQ(written, "untouched");
  } else {
    // Stops the row here on a refusal: the marker would otherwise be compared with the expected
    // text and hide the reason, which is printed instead.
    ASSERT_TRUE(done) << reason;
    EXPECT_EQ(written, c.written);
  }
}

INSTANTIATE_TEST_SUITE_P(
    AuthorsFiles, CompleteProblemYamlTest,
    testing::Values(
        writes("the example's settings, its comments left out",
               "# The authors' settings.\nname: Trip to school\nauthor: The verifier authors\n"
               "license: cc by\nuuid: 36163f03-9c02-4770-9495-296ae7527f57\n",
               "name: Trip to school\nauthor: The verifier authors\nlicense: cc by\n"
               "uuid: 36163f03-9c02-4770-9495-296ae7527f57\nvalidation: custom\n"),
        // Removing the validation line would leave "  default" to the key before.
        writes("a folded validation over two lines", "license: cc by\nvalidation: >\n  default\n",
               "license: cc by\nvalidation: custom\nname: \"trip\"\n"),
        writes("validation: default replaced where it stands",
               "name: Trip\nvalidation: default\nauthor: A\n",
               "name: Trip\nvalidation: custom\nauthor: A\n"),
        writes("no name", "author: A\n", "author: A\nname: \"trip\"\nvalidation: custom\n"),
        writes("an empty name", "name:\nauthor: A\n",
               "name: \"trip\"\nauthor: A\nvalidation: custom\n"),
        writes("a name in double quotes with quotes inside", "name: \"The \\\"short\\\" trip\"\n",
               "name: \"The \\\"short\\\" trip\"\nvalidation: custom\n"),
        writes("a name in single quotes", "name: 'It''s a trip'\n",
               "name: \"It's a trip\"\nvalidation: custom\n"),
        writes("a quoted number stays a text", "name: \"2048\"\nuuid: '0012'\n",
               "name: \"2048\"\nuuid: \"0012\"\nvalidation: custom\n"),
        writes("UTF-8 as it is", "name: Поїздка до школи\nauthor: Łukasz Żółw\n",
               "name: Поїздка до школи\nauthor: Łukasz Żółw\nvalidation: custom\n"),
        writes("nested keys and sequences, block and flow",
               "name: Trip\nlimits:\n  memory: 1024\n  time_multiplier: 5\n"
               "keywords: [graphs, 'greedy']\nlanguages:\n  - cpp\n  - python3\n",
               "name: Trip\nlimits:\n  memory: 1024\n  time_multiplier: 5\n"
               "keywords:\n  - graphs\n  - \"greedy\"\nlanguages:\n  - cpp\n  - python3\n"
               "validation: custom\n"),
        writes("numbers, booleans, empty values and explicit tags keep their types",
               "version: 1.0\nprivate: true\nsource:\nempty: ''\nuuid: !!str 123\n",
               "version: 1.0\nprivate: true\nsource: ~\nempty: \"\"\n"
               "uuid: !<tag:yaml.org,2002:str> 123\nname: \"trip\"\nvalidation: custom\n"),
        writes("a literal block as one text", "name: Trip\ncredits: |\n  line one\n  line two\n",
               "name: Trip\ncredits: \"line one\\nline two\\n\"\nvalidation: custom\n"),
        writes("anchors and aliases kept", "rights_owner: &owner The authors\nauthor: *owner\n",
               "rights_owner: &owner The authors\nauthor: *owner\nname: \"trip\"\n"
               "validation: custom\n"),
        // Each alias stays one: the file does not grow with the aliases' depth.
        writes("aliases of aliases", "a: &a [x, x]\nb: &b [*a, *a]\nc: [*b, *b]\n",
               "a: &a\n  - x\n  - x\nb: &b\n  - *a\n  - *a\nc:\n  - *b\n  - *b\n"
               "name: \"trip\"\nvalidation: custom\n"),
        writes("CR LF line ends become LF", "name: Trip\r\nlicense: cc by\r\n",
               "name: Trip\nlicense: cc by\nvalidation: custom\n"),
        writes("one document between markers", "---\nname: Trip\n...\n",
               "name: Trip\nvalidation: custom\n"),
        writes("an empty file", "", "name: \"trip\"\nvalidation: custom\n"),
        writes("only comments", "# to be written\n", "name: \"trip\"\nvalidation: custom\n"),
        // The parser marks a document where its content begins.
        refuses("a second document", "name: Trip\n---\n\nname: Other\n",
                "problem.yaml: line 4: a second YAML document"),
        refuses("a syntax error", "name: Trip\nauthor: A: B\n", "problem.yaml: line 2: "),
        refuses("an unclosed flow sequence", "keywords: [graphs\n", "problem.yaml: line "),
        refuses("a top-level sequence", "- name: Trip\n",
                "problem.yaml: line 1: the top level is not a mapping"),
        refuses("a top-level text", "Trip to school\n",
                "problem.yaml: line 1: the top level is not a mapping"),
        refuses("a key given twice", "name: Trip\nlicense: cc by\nname: Other\n",
                "problem.yaml: line 3: the key \"name\" is given twice"),
        refuses("Latin-1 instead of UTF-8", "name: Trip\nauthor: Ren\xe9\n",
                "problem.yaml: line 2: not UTF-8"),
        refuses("an alias to an unknown anchor", "author: *nobody\n", "problem.yaml: line 1: "),
        refuses("nesting deeper than the parser allows",
                "keywords: " + std::string(100000, '[') + std::string(100000, ']') + "\n",
                "problem.yaml: line 1: ")));

// A syntax error's reason carries the parser's own message after the line.
TEST(CompleteProblemYaml, GivesTheParsersMessage) {
  std::string written;
  std::string reason;
  ASSERT_FALSE(complete("name: Trip\nauthor: A: B\n", written, reason));
  // The row for the same text in the table above searches for just this prefix and would pass with
  // nothing after it. A reason that is strictly longer shows that a message follows.
  EXPECT_GT(reason.size(), std::string("problem.yaml: line 2: ").size()) << reason;
}

// Settings that a package sets when the authors give none: nested ones too,
// next to the authors' own keys of the same mapping.
struct SettingCase {
  const char* what;
  std::string authors;
  // Each setting names its key by the path from the top level down, so {"limits", "memory"} is the
  // key memory inside the mapping limits.
  std::vector<package::YamlSetting> settings;
  // As in CompleteCase, the whole text for an accepted file and a part of the reason for a refused
  // one.
  std::string written;
  bool refused = false;
};

// The printer for CompleteCase does not accept this type, so the labels need an overload of their
// own.
std::ostream& operator<<(std::ostream& out, const SettingCase& c) {
  return out << c.what;
}

class WriteProblemYamlTest : public testing::TestWithParam<SettingCase> {};

TEST_P(WriteProblemYamlTest, SetsWhatTheAuthorsDoNotGive) {
  const SettingCase& c = GetParam();
  std::string written;
  std::string reason;
  // Called directly and not through complete(), so just the row's settings apply and the expected
  // texts carry no added name or validation line.
  const bool done = package::writeProblemYaml(c.authors, c.settings, written, reason);
  if (c.refused) {
    EXPECT_FALSE(done) << written;
    EXPECT_NE(reason.find(c.written), std::string::npos) << reason;
  } else {
    ASSERT_TRUE(done) << reason;
    EXPECT_EQ(written, c.written);
  }
}

// Two settings that meet in one mapping: the first creates limits when it is absent, and the
// second has to join it instead of adding a second limits key. Their order is the order of the
// added lines. Both are Kept, so with the authors' memory of 1024 just time_limit: 2 is added,
// after their last key of that mapping. Plain keeps the values numbers.
const std::vector<package::YamlSetting> kLimits = {
    {{"limits", "time_limit"}, "2", Authors::Kept, Form::Plain},
    {{"limits", "memory"}, "2048", Authors::Kept, Form::Plain}};

INSTANTIATE_TEST_SUITE_P(
    Limits, WriteProblemYamlTest,
    testing::Values(SettingCase{"no limits", "name: Trip\n", kLimits,
                                "name: Trip\nlimits:\n  time_limit: 2\n  memory: 2048\n"},
                    SettingCase{
                        "the authors' memory kept, the time limit added",
                        "limits:\n  memory: 1024\n  output: 8\nname: Trip\n", kLimits,
                        "limits:\n  memory: 1024\n  output: 8\n  time_limit: 2\nname: Trip\n"},
                    SettingCase{"an empty limits mapping filled", "limits:\nname: Trip\n", kLimits,
                                "limits:\n  time_limit: 2\n  memory: 2048\nname: Trip\n"},
                    SettingCase{"a flow mapping filled", "limits: {memory: 512}\n", kLimits,
                                "limits:\n  memory: 512\n  time_limit: 2\n"},
                    SettingCase{"a replaced setting in a text's quotes",
                                "title: Old\n",
                                {{{"title"}, "2048", Authors::Replaced, Form::Text}},
                                "title: \"2048\"\n"},
                    SettingCase{"limits that are no mapping", "limits: 5\n", kLimits,
                                "problem.yaml: line 1: limits is not a mapping", true},
                    SettingCase{"limits shared through an anchor",
                                "base: &shared\n  memory: 512\nlimits: *shared\n", kLimits,
                                "problem.yaml: line 3: limits", true},
                    SettingCase{"a mapping that an alias names",
                                "limits: &shared\n  memory: 512\nother: *shared\n", kLimits,
                                "problem.yaml: line 1: limits carries an anchor", true}));

struct TitleCase {
  std::string yaml;
  const char* title;
};

class ProblemTitleTest : public testing::TestWithParam<TitleCase> {};

TEST_P(ProblemTitleTest, IsTheNameAsTheParserReadsIt) {
  std::string title;
  std::string reason;
  // "fallback" stands for the title that the caller supplies for a file without a usable name.
  // Falling back is a success, so these rows have to return true as well.
  ASSERT_TRUE(package::problemTitle(GetParam().yaml, "fallback", title, reason)) << reason;
  EXPECT_EQ(title, GetParam().title);
}

// The name counts when it is a non-empty text at the top level. A nested name, a sequence, a
// missing value, '' and an empty file give the fallback, while an unquoted 2048 is taken as the
// text "2048". The folded form ">-" joins its lines with a space and drops the last line end, and
// a # after a blank starts a comment that is no part of the title.
INSTANTIATE_TEST_SUITE_P(
    Names, ProblemTitleTest,
    testing::Values(
        TitleCase{"name: Trip to school\n", "Trip to school"},
        TitleCase{"name: \"Trip to school\"\r\n", "Trip to school"},
        TitleCase{"name: 'Trip'\n", "Trip"},
        TitleCase{"name: \"The \\\"short\\\" trip \\\\ home\"\n", "The \"short\" trip \\ home"},
        TitleCase{"name: >-\n  Trip\n  to school\n", "Trip to school"},
        TitleCase{"license: cc by\nvalidation: >\n  default\nname: Trip\n", "Trip"},
        TitleCase{"name: Поїздка # the Ukrainian title\n", "Поїздка"},
        TitleCase{"name: 2048\n", "2048"}, TitleCase{"author:\n  name: nested\n", "fallback"},
        TitleCase{"name: [Trip, school]\n", "fallback"}, TitleCase{"name:\n", "fallback"},
        TitleCase{"name: ''\n", "fallback"}, TitleCase{"", "fallback"}));

// The title comes from the same reading as the problem package's file: a
// file that it refuses gives no title either.
TEST(ProblemTitle, RefusesWhatThePackageRefuses) {
  // One text for each way to be refused: a second document, a top level that is no mapping, and a
  // syntax error. The name in the first would be readable by itself, yet the file as a whole
  // decides.
  for (const char* yaml : {"name: Trip\n---\nname: Other\n", "- name: Trip\n", "name: [Trip\n"}) {
    std::string title = "untouched";
    std::string reason;
    EXPECT_FALSE(package::problemTitle(yaml, "fallback", title, reason)) << yaml;
    // rfind with position 0 can match at the very start alone, so this tests the prefix: 0 on a
    // match, npos otherwise.
    EXPECT_EQ(reason.rfind("problem.yaml: ", 0), 0u) << reason;
  }
}

struct QuotedCase {
  std::string text;
  // The whole value, with the quotes that enclose it.
  std::string quoted;
};

class QuotedValueTest : public testing::TestWithParam<QuotedCase> {};

// A title can neither end its value early nor start a setting of its own.
TEST_P(QuotedValueTest, KeepsTheTitleInsideItsValue) {
  EXPECT_EQ(package::quotedValue(GetParam().text), GetParam().quoted);
}

// A quote or backslash gains a backslash, and LF, tab and the byte 7F each become one space. In
// the fourth row the text x", LF, check_cmd = "evil thus becomes "x\" check_cmd = \"evil": the
// inner quotes no longer close the value and no second line begins. The bytes of UTF-8 letters
// pass unchanged.
INSTANTIATE_TEST_SUITE_P(Titles, QuotedValueTest,
                         testing::Values(QuotedCase{"Trip to school", "\"Trip to school\""},
                                         QuotedCase{"say \"hi\"", "\"say \\\"hi\\\"\""},
                                         QuotedCase{"a\\b", "\"a\\\\b\""},
                                         QuotedCase{"x\"\ncheck_cmd = \"evil",
                                                    "\"x\\\" check_cmd = \\\"evil\""},
                                         QuotedCase{"tab\tand\x7f", "\"tab and \""},
                                         QuotedCase{"Поїздка", "\"Поїздка\""}));

}  // namespace
