// The strict form of a task input, as a jury's test should have it: the form
// that the checker reads as it is meant, and nothing more.
#pragma once

#include <string>
#include <string_view>

// The most transfers a trip may need for the checker to examine it.
constexpr std::int64_t kMostTransfers = 9000;

// Empty when `bytes` is a task input of the strict form, else the fault:
// line 1 "K A B" (plain decimals, single spaces, K >= 1, 1 <= A, B <= 100),
// line 2 A routes and line 3 B routes of exactly K digits without a leading
// 0 and single spaces, every line ended by LF or every line by CR LF, nothing
// after; and a least count of at most kMostTransfers.
std::string taskFormatFault(std::string_view bytes);
