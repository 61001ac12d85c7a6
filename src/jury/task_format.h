// The strict form of a task input, as a jury's test should have it: the form
// that the checker reads as it is meant, and nothing more.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "jury/jury_task.h"
#include "reading/text_file.h"

// The most transfers a trip may need for the checker to examine it.
constexpr std::int64_t kMostTransfers = 9000;

// Reads a task input of the strict form from `file`, open for reading, as
// its bytes come: line 1 "K A B" (plain decimals, single spaces, K >= 1,
// 1 <= A, B <= 100), line 2 A routes and line 3 B routes of exactly K digits
// without a leading 0 and single spaces, every line ended by LF or every line
// by CR LF, nothing after. Each route goes into `records` with its first
// `keptBytes` bytes. Empty when the input has the form, else its first
// fault: line, byte offset, expected, found. A failed read raises.
std::string readStrictTask(TextFile& file, std::size_t keptBytes, TaskRecords& records);

// The fault of a solved task of the strict form, or empty: a least count
// above kMostTransfers, or one whose trip line the checker could not examine.
std::string leastCountFault(const JuryTask& task);

// The strict form and the least count of a whole task input in memory.
std::string taskFormatFault(std::string_view bytes);
