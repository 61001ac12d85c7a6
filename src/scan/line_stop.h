// The searches by which readLine finds where a line stops, in their plain
// form; the vector forms are written once in scan/generic/line_stop.h (see
// scan/scan_form.h).
#pragma once

#include <cstddef>

#include "scan/byte_codes.h"
#include "scan/scan_form.h"

namespace plain {
// The first line feed, carriage return or code-26 byte in [from, to), or `to`.
const char* findLineStop(const char* from, const char* to);
// The first line feed or code-26 byte in [from, to), or `to`.
const char* findLineEnd(const char* from, const char* to);
// The first byte in [from, to) that is no carriage return, or `to`.
const char* passCarriageReturns(const char* from, const char* to);
// Copies the bytes of [from, to) that are no carriage return to `into`, which
// has room for all of them, and gives how many it copied.
std::size_t dropCarriageReturns(char* into, const char* from, const char* to);
}  // namespace plain
