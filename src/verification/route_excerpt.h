#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "verdict/verdict.h"

// A route number as messages show it: whole up to 24 digits, else its first
// and last 10 digits around "...", so that a message stays short whatever the
// digit count.
std::string routeExcerpt(std::string_view digits);

// True when routes of the digit count are shown by excerpts.
bool routesExcerpted(std::size_t digitCount);

// The first position where two routes of one digit count differ, and their
// digits there; position 0 when they are the same.
DigitDifference firstDifference(std::string_view from, std::string_view to);
