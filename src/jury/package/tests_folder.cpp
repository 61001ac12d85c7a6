/*
 * Turns the organiser's folder into a TestsFolder and stops at the first fault. The top level is
 * walked first, which takes the statement and problem.yaml and lists unknown entries as unused;
 * the two groups are read afterwards in a fixed order. Root ties the steps together: a path is
 * resolved and held against the tests folder before its contents are read. Each test is checked as
 * it is found, so on a false return the result may be partly filled.
 */
#include "jury/package/tests_folder.h"

#include <algorithm>
#include <system_error>

#include "jury/jury_files.h"
#include "jury/package/package_files.h"

namespace package {

namespace {

// The order counts: readTestsFolder reads the groups in this order, which puts the samples first
// in `cases`.
constexpr const char* kGroups[] = {"sample", "secret"};
// Folder links inside the statement are followed this deep at most, so that
// a link to a folder above it ends.
constexpr int kDeepestStatementFolder = 16;

std::string quoted(const fs::path& path) {
  return '"' + path.generic_string() + '"';
}

// The folder with its links resolved, against which every path is held.
struct Root {
  // The path as the caller gave it, used for messages and for names under TESTS; `resolved` serves
  // only the comparison.
  fs::path given;
  fs::path resolved;

  // Whether `path`, its links resolved, is the root or lies below it; false
  // with the reason when it does not or cannot be resolved.
  bool holds(const fs::path& path, std::string& reason) const {
    std::error_code error;
    const fs::path target = fs::canonical(path, error);
    if (failedOn(error, "cannot read", path, reason)) return false;
    // Compares whole path components, not characters: /data/tests2/a shares the text /data/tests
    // but differs in its second name, so it is outside. Both ends are passed because the target
    // may be the shorter path.
    auto [rootEnd, targetAt] =
        std::mismatch(resolved.begin(), resolved.end(), target.begin(), target.end());
    if (rootEnd == resolved.end()) return true;
    reason = quoted(path) + " is a link to " + quoted(target) + ", outside " + quoted(given) +
             ": a package takes nothing from outside its tests";
    return false;
  }
};

// The entries of a folder, sorted by name; false when it cannot be read.
bool listFolder(const fs::path& folder, std::vector<fs::directory_entry>& entries,
                std::string& reason) {
  entries.clear();
  std::error_code error;
  // A failed open or step sets `error` and ends the loop, so the one check below covers both.
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    entries.push_back(*it);
  }
  if (failedOn(error, "cannot read the folder", folder, reason)) return false;
  std::sort(entries.begin(), entries.end(),
            [](const auto& a, const auto& b) { return a.path().filename() < b.path().filename(); });
  return true;
}

// The text must be longer than the suffix: a file named just ".in" is no test, and the stems cut
// off later are never empty.
bool endsWith(const std::string& text, const std::string& suffix) {
  return text.size() > suffix.size() &&
         text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Follows links. An entry whose type cannot be told, such as a broken link, is neither folder nor
// file here and so ends up among the unused ones.
bool isFolder(const fs::directory_entry& entry) {
  std::error_code error;
  return entry.is_directory(error);
}

bool isFile(const fs::directory_entry& entry) {
  std::error_code error;
  return entry.is_regular_file(error);
}

// Works on the text of the paths alone, so a link is listed under its own name and not under its
// target's.
std::string underTests(const Root& root, const fs::path& path) {
  return path.lexically_relative(root.given).generic_string();
}

bool checkTest(const TestCase& test, std::string& reason) {
  std::string message;
  if (!validateTaskInput(test.input.string(), message)) {
    reason = test.input.generic_string() + ": " + message;
    return false;
  }
  if (!test.answer.empty() &&
      !checkAnswerFile(test.input.string(), test.answer.string(), message)) {
    reason = test.answer.generic_string() + ": " + message;
    return false;
  }
  return true;
}

bool readGroup(const Root& root, const std::string& group, TestsFolder& folder,
               std::string& reason) {
  const fs::path path = root.given / group;
  std::vector<fs::directory_entry> entries;
  if (!root.holds(path, reason) || !listFolder(path, entries, reason)) return false;
  std::vector<std::string> names;
  for (const auto& entry : entries) names.push_back(entry.path().filename().string());
  for (const auto& entry : entries) {
    const std::string name = entry.path().filename().string();
    const bool input = endsWith(name, ".in") && isFile(entry);
    // An answer beside its input is skipped here because the turn of NAME.in picks it up. A lone
    // 7.ans without 7.in falls through to the unused entries.
    const bool answer =
        endsWith(name, ".ans") && isFile(entry) &&
        std::count(names.begin(), names.end(), name.substr(0, name.size() - 4) + ".in") != 0;
    if (answer) continue;
    if (!input) {
      folder.unused.push_back(underTests(root, entry.path()) + (isFolder(entry) ? "/" : ""));
      continue;
    }
    const std::string stem = name.substr(0, name.size() - 3);
    // Both names are checked even when there is no answer file. A stem of 252 letters gives a
    // valid .in name of 255 characters, but its .ans name has 256 and is refused.
    if (!isPackageFileName(name) || !isPackageFileName(stem + ".ans")) {
      reason = "the test name " + quoted(entry.path()) +
               " breaks the name rule of test files, ^[a-zA-Z0-9_][a-zA-Z0-9_.-]{0,254}$ "
               "for NAME.in and NAME.ans";
      return false;
    }
    TestCase test{group, stem, entry.path(), {}};
    const fs::path answerPath = path / (stem + ".ans");
    if (std::count(names.begin(), names.end(), stem + ".ans") != 0) test.answer = answerPath;
    // Must come before checkTest, which hands both files to the checks that read them.
    if (!root.holds(test.input, reason)) return false;
    if (!test.answer.empty() && !root.holds(test.answer, reason)) return false;
    if (!checkTest(test, reason)) return false;
    folder.cases.push_back(test);
  }
  return true;
}

bool readStatement(const Root& root, TestsFolder& folder, std::string& reason) {
  const fs::path path = root.given / "problem_statement";
  if (!root.holds(path, reason)) return false;
  std::error_code error;
  auto options = fs::directory_options::follow_directory_symlink;
  for (fs::recursive_directory_iterator it(path, options, error), end; !error && it != end;
       it.increment(error)) {
    if (!root.holds(it->path(), reason)) return false;
    // Depth 0 is an entry directly inside problem_statement, so the first one refused lies within
    // sixteen nested folders. A link that leads back up would otherwise repeat the same folders
    // again and again.
    if (it.depth() >= kDeepestStatementFolder) {
      reason = quoted(it->path()) + " lies deeper than " + std::to_string(kDeepestStatementFolder) +
               " folders (a link to a folder above it?)";
      return false;
    }
    if (isFolder(*it)) continue;
    if (!isFile(*it)) {
      folder.unused.push_back(underTests(root, it->path()));
      continue;
    }
    folder.statement.push_back({it->path().lexically_relative(path), it->path()});
  }
  if (failedOn(error, "cannot read the folder", path, reason)) return false;
  // The directory walk has no set order; sorting by the text with '/' makes the list the same on
  // each run.
  std::sort(folder.statement.begin(), folder.statement.end(), [](const auto& a, const auto& b) {
    return a.name.generic_string() < b.name.generic_string();
  });
  return true;
}

}  // namespace

bool isPackageFileName(const std::string& name) {
  const auto allowed = [](char c, bool first) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           (!first && (c == '.' || c == '-'));
  };
  // The first character may be neither a dot nor a dash: "a-1.in" passes, "-a.in" and ".a.in" do
  // not. The test for an empty name must stay ahead of name[0].
  if (name.empty() || name.size() > 255 || !allowed(name[0], true)) return false;
  return std::all_of(name.begin() + 1, name.end(), [&](char c) { return allowed(c, false); });
}

bool readTestsFolder(const fs::path& tests, TestsFolder& folder, std::string& reason) {
  // Drops what an earlier call left in the caller's object.
  folder = TestsFolder{};
  std::error_code error;
  Root root{tests, fs::canonical(tests, error)};
  if (failedOn(error, "cannot read the tests folder", tests, reason)) return false;
  std::vector<fs::directory_entry> entries;
  if (!listFolder(tests, entries, reason)) return false;
  for (const auto& entry : entries) {
    const std::string name = entry.path().filename().string();
    const bool folderEntry = isFolder(entry);
    // Left for the loop below, since the sorted listing also holds other entries. Only folders are
    // skipped: a plain file named "sample" is listed as unused, and then readGroup fails on it.
    if (folderEntry && (name == kGroups[0] || name == kGroups[1])) continue;
    if (folderEntry && name == "problem_statement") {
      if (!readStatement(root, folder, reason)) return false;
    } else if (name == "problem.yaml" && isFile(entry)) {
      if (!root.holds(entry.path(), reason) || !readFile(entry.path(), folder.problemYaml, reason))
        return false;
      folder.hasProblemYaml = true;
    } else {
      folder.unused.push_back(name + (folderEntry ? "/" : ""));
    }
  }
  for (const char* group : kGroups) {
    std::error_code missing;
    // An absent group is allowed. When the lookup itself fails, readGroup is still called, so that
    // the fault is reported and not taken for absence.
    if (!fs::exists(tests / group, missing) && !missing) continue;
    if (!readGroup(root, group, folder, reason)) return false;
  }
  // Also reached when the group folders exist but hold no input.
  if (folder.cases.empty()) {
    reason = "no test in " + quoted(tests) + ": sample/*.in or secret/*.in";
    return false;
  }
  return true;
}

}  // namespace package
