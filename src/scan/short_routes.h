// A trip of short routes, taken route by route in vector registers (written
// once in scan/generic/short_routes.h, in the vector forms only): each route
// and the space after it are one to four loads, the digit test one mask, the
// sum of digit differences with the route before one sum of absolute
// differences, and a rearrangement a comparison of the two routes' digit
// counts, gathered in registers and packed into a 64-bit word each, made on
// every route so that the transfer test is one branch. On the short routes of
// real tests this costs a few dozen instructions a route, where the block
// scans (scan/digit_blocks.h), built for routes of any length, cost several
// times that.
#pragma once

#include <cstddef>
#include <cstdint>

#include "scan/scan_form.h"

// The longest routes taken so: four registers of 16 bytes, two of 32, so that
// the digit counts of a pair, at most 63 * 64, fit in 12 bits.
constexpr std::int64_t kShortRouteDigits = 63;
// Longer routes, up to kWeightedRouteDigits digits, are taken by the same
// tests a vector at a time, each compared with the route before where it
// stands in the data (scan/generic/short_routes.h), their digit counts packed
// by weights (an odd digit's weight must fit a byte); on the forms where it
// pays, routes of up to kLongRouteDigits digits too, their digit counts summed
// apart. Longer ones, whose own length outweighs the cost of the block scans'
// start, go through the block scans; so does any route that a form's pass
// gives back at once.
constexpr std::int64_t kWeightedRouteDigits = 254;
constexpr std::int64_t kLongRouteDigits = 400;
// Room for the route before that the passes load: whole vectors of 32 bytes.
constexpr std::size_t kRouteBeforeRoom = 416;

// The kernel (ScanKernels::passShortRoutes): passes over the routes at `data`,
// each `digitCount` digits (1 to kLongRouteDigits) and one space, while the
// bytes left hold a route, its space and whatever the loads take beyond them;
// gives how many it passed over. `previous` (room for kRouteBeforeRoom bytes)
// holds the digits of the route before the first one, and afterwards those of
// the last one passed over. It stops before a route that needs a closer look:
// one that is not digits and a space, one that begins with 0 when
// `stopAtLeadingZero`, one that the route before may not change to when
// `compare`.
