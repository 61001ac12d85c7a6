/*
 * Builds a list of planned tests in one of two ways: defaultPlan derives it from the kSecretTests
 * table, a seed and a digit bound, and parseList reads it from text. listText writes the form that
 * parseList accepts, so both must change together: field order, key spellings and single spaces
 * all matter. Parsing stops at the first bad line, and parseList puts that line's number before
 * the problem that parseLine reports.
 */
#include "jury/generate/test_plan.h"

#include <algorithm>
#include <charconv>
#include <string_view>

namespace generate {

namespace {

// The digits are an upper wish: defaultPlan lowers them to maxDigits and to the family's own
// bound, while homes and schools are used unchanged.
struct Entry {
  const char* family;
  std::size_t digits, homes, schools;
};

// K as large as --max-digits allows (and the family).
constexpr std::size_t kMostAllowed = 0;

// The default set's secret tests, in order: the small branch tests first,
// the large ones last.
constexpr Entry kSecretTests[] = {
    {"shared-route", 4, 10, 10},        {"single-digit", 1, 5, 4},
    {"in-place-wins", 6, 20, 20},       {"in-place-both-ways", 6, 10, 10},
    {"rearrangement-wins", 6, 20, 20},  {"rearrangement-cycle", 7, 5, 5},
    {"tie-second-pair", 6, 5, 5},       {"tie-first-pair", 6, 5, 5},
    {"zero-after-steps", 5, 3, 3},      {"zero-before-steps", 5, 3, 3},
    {"nine-beside-zero", 8, 5, 5},      {"duplicates", 5, 30, 30},
    {"best-pair-last", 8, 100, 100},    {"past-64-bits", 19, 10, 10},
    {"past-64-bits", 20, 10, 10},       {"beyond-search", 9, 100, 100},
    {"widest", kMostAllowed, 100, 100}, {"longest-trip", kMostAllowed, 1, 1},
};

std::string twoDigits(std::size_t n) {
  std::string text = std::to_string(n);
  if (text.size() < 2) text.insert(text.begin(), '0');
  return text;
}

// Accepts one spelling per value: "0" passes, while "007", "+5", "12x" and numbers past 64 bits
// fail.
bool number(std::string_view text, std::uint64_t& value) {
  if (text.empty() || (text.size() > 1 && text[0] == '0')) return false;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

// Splits at every single space, so a doubled, leading or trailing space yields an empty word of
// its own.
std::vector<std::string_view> words(std::string_view line) {
  std::vector<std::string_view> result;
  std::size_t start = 0;
  while (true) {
    std::size_t space = line.find(' ', start);
    result.push_back(line.substr(start, space - start));
    if (space == std::string_view::npos) return result;
    start = space + 1;
  }
}

// sample/NAME.in or secret/NAME.in, NAME of letters, digits, '-', '_' and '.'.
bool testFile(std::string_view file) {
  std::string_view name;
  for (std::string_view folder : {"sample/", "secret/"}) {
    if (file.substr(0, folder.size()) == folder) name = file.substr(folder.size());
  }
  // A file outside both folders leaves the name empty and fails the length test, which must come
  // before the suffix is cut. "a.in" has the shortest length that passes.
  if (name.size() < 4 || name.substr(name.size() - 3) != ".in" || name[0] == '.') return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || c == '.';
  });
}

bool parseLine(std::string_view line, PlannedTest& test, std::string& reason) {
  std::vector<std::string_view> fields = words(line);
  if (fields.size() != 6) {
    reason = "expected FILE FAMILY digits=K homes=A schools=B seed=S";
    return false;
  }
  if (!testFile(fields[0])) {
    reason = "the file must be sample/NAME.in or secret/NAME.in";
    return false;
  }
  test.file = fields[0];
  if (findFamily(fields[1]) == nullptr) {
    reason = "no family \"" + std::string(fields[1]) + "\"";
    return false;
  }
  test.family = fields[1];
  const std::string_view keys[] = {"digits=", "homes=", "schools=", "seed="};
  std::uint64_t values[4] = {};
  for (std::size_t i = 0; i < 4; ++i) {
    std::string_view field = fields[i + 2];
    // The key is compared first, so the cut after it stays within the field.
    if (field.substr(0, keys[i].size()) != keys[i] ||
        !number(field.substr(keys[i].size()), values[i])) {
      reason = "expected " + std::string(keys[i]) + " and a decimal number";
      return false;
    }
  }
  // Only the three sizes are bounded; the seed may be any 64-bit number.
  for (std::size_t i = 0; i < 3; ++i) {
    if (values[i] > 1000000) {
      reason = std::string(keys[i]) + " is too large";
      return false;
    }
  }
  test.size = {static_cast<std::size_t>(values[0]), static_cast<std::size_t>(values[1]),
               static_cast<std::size_t>(values[2])};
  test.seed = values[3];
  return true;
}

}  // namespace

std::vector<PlannedTest> defaultPlan(std::uint64_t seed, std::size_t maxDigits) {
  std::vector<PlannedTest> plan;
  plan.push_back({"sample/01-example.in", "example", {2, 2, 2}, testSeed(seed, 0)});
  std::size_t index = 0;
  for (const Entry& entry : kSecretTests) {
    // The result is dereferenced at once, so every family named in kSecretTests must be known to
    // findFamily.
    const Family& family = *findFamily(entry.family);
    // With maxDigits 5, an entry of 20 digits becomes 5. kMostAllowed is 0 and must be replaced
    // before a minimum is taken.
    std::size_t digits =
        entry.digits == kMostAllowed ? maxDigits : std::min(entry.digits, maxDigits);
    if (family.mostDigits != 0) digits = std::min(digits, family.mostDigits);
    // A skipped entry takes no number, so file names have no gaps, but each later test then gets
    // another index and with it another seed.
    if (digits < family.leastDigits) continue;
    ++index;
    plan.push_back({"secret/" + twoDigits(index) + "-" + entry.family + ".in",
                    entry.family,
                    {digits, entry.homes, entry.schools},
                    testSeed(seed, index)});
  }
  return plan;
}

std::string listText(const std::vector<PlannedTest>& plan) {
  std::string text =
      "# FILE FAMILY SIZE SEED, one test a line: verifier-jury generate --from this file remakes "
      "them\n";
  for (const PlannedTest& test : plan) {
    text += test.file + " " + test.family + " digits=" + std::to_string(test.size.digits) +
            " homes=" + std::to_string(test.size.homes) +
            " schools=" + std::to_string(test.size.schools) + " seed=" + std::to_string(test.seed) +
            "\n";
  }
  return text;
}

// Appends to plan without clearing it: tests already there count in the duplicate check and the
// final emptiness test, and on failure the tests read before the bad line remain.
bool parseList(const std::string& text, std::vector<PlannedTest>& plan, std::string& reason) {
  std::size_t start = 0, lineNumber = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    // A last line without a newline is still read; start then passes the end and the loop stops.
    if (end == std::string::npos) end = text.size();
    std::string_view line(text.data() + start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    start = end + 1;
    // Counted before the skip, so that reported numbers include blank and comment lines.
    ++lineNumber;
    if (line.empty() || line[0] == '#') continue;
    PlannedTest test;
    std::string problem;
    if (!parseLine(line, test, problem)) {
      reason = "line " + std::to_string(lineNumber) + ": " + problem;
      return false;
    }
    for (const PlannedTest& earlier : plan) {
      if (earlier.file == test.file) {
        reason = "line " + std::to_string(lineNumber) + ": " + test.file + " is listed twice";
        return false;
      }
    }
    plan.push_back(test);
  }
  if (plan.empty()) reason = "no test is listed";
  return !plan.empty();
}

}  // namespace generate
