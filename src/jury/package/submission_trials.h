// The wrong solutions tried on a package's tests: each one runs as a child of
// this program on every test in turn, within the package's time limit, and
// is judged as the output validator judges, until a test rejects it. A
// solution goes into the package (submissions/KIND/NAME.cpp) only when the
// tests reject it as its folder says (a wrong answer, or the time limit);
// every other one is named in a note with its mistake, so that a jury learns
// where its tests are weak.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "jury/package/staged_folder.h"

namespace package {

// Each run is held to the package's time limit (processor time) and memory
// limit.
bool writeSubmissions(StagedFolder& folder, const std::vector<StagedTest>& tests,
                      std::uint32_t timeLimitMilliseconds, std::uint32_t memoryLimitMib,
                      std::vector<std::string>& notes, std::string& reason);

// The hidden command that runs one wrong solution in the child:
// verifier-jury run-submission KIND/NAME.
constexpr const char* kRunSubmission = "run-submission";

}  // namespace package
