// A trip of short routes, taken route by route in vector registers (written
// once in short_routes_vector.h): each route and the space after it are one or
// two loads, the digit test one mask, the sum of digit differences with the
// route before one sum of absolute differences, and a rearrangement a
// comparison of the two routes' digit counts, gathered in registers and packed
// into a 64-bit word each, made on every route so that the transfer test is
// one branch. On the short routes of real tests this costs a few dozen
// instructions a route, where the block scans (digit_blocks.h), built for
// routes of any length, cost several times that.
#pragma once

#include <cstddef>
#include <cstdint>

#include "reading/scan_form.h"

// The longest routes taken so: two registers.
constexpr std::int64_t kShortRouteDigits = 32;

#ifdef VERIFIER_VECTOR_SCAN
namespace sse2 {
// Passes over the routes at `data`, each `digitCount` digits (1 to
// kShortRouteDigits) and one space, while the bytes left hold a route, its
// space and whatever the loads take beyond them; gives how many it passed
// over. `previous` (room for kShortRouteDigits bytes) holds the digits of the
// route before the first one, and afterwards those of the last one passed
// over. It stops before a route that needs a closer look: one that is not
// digits and a space, one that begins with 0 when `stopAtLeadingZero`, one
// that the route before may not change to when `compare`.
std::size_t passShortRoutes(const char* data, std::size_t size, std::size_t digitCount,
                            char* previous, bool stopAtLeadingZero, bool compare);
}  // namespace sse2
#endif
