// What a package is made of: the tests as the organiser gave them, checked,
// and where the package goes.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace package {

namespace fs = std::filesystem;

// One test: its group ("sample" or "secret"), its name without ".in", and its
// task input.
struct TestCase {
  std::string group;
  std::string name;
  fs::path input;
};

struct PackageRequest {
  std::string name;             // the package's short name, [a-z0-9]+
  fs::path tests;               // the organiser's folder: sample/, secret/, ...
  fs::path folder;              // OUT/NAME, written afresh
  fs::path programs;            // the folder that holds the shipped Linux programs
  std::vector<TestCase> cases;  // the samples first, each group sorted by name
  std::string problemYaml;      // the authors' problem.yaml, empty when none
};

// Reads TESTS/sample/*.in and TESTS/secret/*.in in this order: each input
// must pass the task's strict format, and an .ans beside it must hold the
// least count. False with the reason at the first fault.
bool collectTests(const fs::path& tests, std::vector<TestCase>& cases, std::string& reason);

}  // namespace package
