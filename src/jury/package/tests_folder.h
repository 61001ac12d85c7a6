// The organiser's folder of tests as a package reads it: TESTS/sample/*.in,
// TESTS/secret/*.in (each with an optional .ans), TESTS/problem.yaml and
// TESTS/problem_statement/. Nothing outside TESTS is read: a link whose
// target lies outside it is refused, one inside is read as the file it
// names. Every entry that the package does not use is named, so that a test
// left out (a Secret/ folder, a .txt) does not go unnoticed.
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace package {

namespace fs = std::filesystem;

// One test: its group ("sample" or "secret"), its name without ".in", its
// task input and the organiser's answer beside it (empty when there is none).
struct TestCase {
  std::string group;
  std::string name;
  fs::path input;
  fs::path answer;
};

// A file of the authors' statement: its name inside problem_statement/ and
// where it is read from.
struct StatementFile {
  fs::path name;
  fs::path source;
};

struct TestsFolder {
  std::vector<TestCase> cases;  // the samples first, each group sorted by name
  bool hasProblemYaml = false;
  std::string problemYaml;               // the authors' problem.yaml
  std::vector<StatementFile> statement;  // sorted by name
  std::vector<std::string> unused;       // the entries left out, as paths under TESTS
};

// The name rule of the problem package format for a file or folder, kept by
// every format's test names.
bool isPackageFileName(const std::string& name);

// Reads the folder and checks every test: each input must pass the task's
// strict format, and an .ans beside it must hold the least count. False with
// the reason at the first fault.
bool readTestsFolder(const fs::path& tests, TestsFolder& folder, std::string& reason);

}  // namespace package
