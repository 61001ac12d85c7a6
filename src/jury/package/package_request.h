// What a package is made of: the tests as the organiser gave them, checked,
// the shipped programs, and the limits that the organiser gave.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "jury/package/tests_folder.h"

namespace package {

namespace fs = std::filesystem;

// Limits given on the command line; each one left out is derived from the
// tests (package_limits.h).
struct GivenLimits {
  std::optional<double> timeSeconds;
  std::optional<std::uint32_t> memoryMib;
};

struct PackageRequest {
  std::string name;   // the package's short name, [a-z0-9]+
  TestsFolder tests;  // the organiser's tests, read and checked
  fs::path programs;  // the folder that holds the shipped Linux programs
  GivenLimits given;
};

}  // namespace package
