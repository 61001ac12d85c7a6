#pragma once

#include <string>

#include "base/failure.h"

// The two-line diagnostic of a failure, cut to 1023 characters.
std::string failureDiagnostic(const Exception& failure, const std::string& programName);

// Writes the diagnostic to the standard error stream, then CR LF, and ends the
// process with exit status 1.
[[noreturn]] void reportFailure(const Exception& failure, const std::string& programName);
