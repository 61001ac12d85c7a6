// The scans over the jury's route numbers, in their plain form (the vector
// forms are written once in scan/generic/digit_counts.h; see scan/scan_form.h).
#pragma once

#include <cstddef>
#include <cstdint>

namespace plain {
// Adds to counts[v] (v = 0 to 9) how many bytes of [from, stop) are the digit
// v, where stop is `to`, or with `toRouteEnd` the first space or code-26 byte
// before it; gives stop.
const char* countDigits(const char* from, const char* to, bool toRouteEnd, std::int64_t* counts);
// The sum over j < size of |a[j] - b[j]|, the bytes taken as unsigned.
std::uint64_t differenceSum(const char* a, const char* b, std::size_t size);
}  // namespace plain
