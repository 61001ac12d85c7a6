// The searches by which readLine finds where a line stops, in a plain form
// and a vector one (reading/scan_form.h).
#pragma once

#include "reading/byte_codes.h"
#include "reading/scan_form.h"

namespace plain {
// The first line feed, carriage return or code-26 byte in [from, to), or `to`.
const char* findLineStop(const char* from, const char* to);
// The first line feed or code-26 byte in [from, to), or `to`.
const char* findLineEnd(const char* from, const char* to);
// The first byte in [from, to) that is no carriage return, or `to`.
const char* passCarriageReturns(const char* from, const char* to);
}  // namespace plain

#ifdef VERIFIER_VECTOR_SCAN
namespace sse2 {
const char* findLineStop(const char* from, const char* to);
const char* findLineEnd(const char* from, const char* to);
const char* passCarriageReturns(const char* from, const char* to);
}  // namespace sse2
#endif
