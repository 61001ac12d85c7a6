// The kernels of scan/generic/ on AVX2. Only the code of this folder and of
// scan/generic/ is compiled for AVX2 here: the headers of the library and of
// the rest of the program come first, outside the region, so that an inline
// function of theirs that this file emits (std::min, say, where the compiler
// does not inline it) is code for any processor, whichever copy the linker
// keeps (tests/scan/avx2_symbols_test.sh checks the object).
#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <type_traits>

#include "scan/byte_codes.h"
#include "scan/digit_blocks.h"
#include "scan/digit_counts.h"
#include "scan/kernel_sets.h"
#include "scan/line_stop.h"
#include "scan/scan_form.h"
#include "scan/short_routes.h"

#ifdef VERIFIER_VECTOR_SCAN
#if defined(__clang__)
#pragma clang attribute push(__attribute__((target("avx2"))), apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("avx2")
#endif

#include "scan/avx2/vector.h"
#include "scan/generic/kernel_table.h"
#include "scan/generic/lane_routes.h"
#include "scan/generic/register_routes.h"

namespace {

// Route by route: routes of up to 16 digits through the SSE2 form's
// registers (the same kernel compiled for AVX2 costs 88 instructions a route
// of 11 digits against 81, callgrind), longer ones through half as many
// registers of 32 bytes as of 16.
std::size_t passRouteByRoute(const char* data, std::size_t size, std::size_t digitCount,
                             char* previous, bool stopAtLeadingZero, bool compare) {
  if (digitCount <= 16) {
    return passSse2ShortRoutes(data, size, digitCount, previous, stopAtLeadingZero, compare);
  }
  return vector_scan::passShortRoutes<Avx2>(data, size, digitCount, previous, stopAtLeadingZero,
                                            compare);
}

// The pass over routes of kVectors registers, two at a time, while the
// transfers are compared (scan/generic/register_routes.h).
template <std::size_t kVectors>
std::size_t passInRegisters(const char* data, std::size_t size, std::size_t digitCount,
                            char* previous, bool stopAtLeadingZero) {
  return vector_scan::passRegisterRoutes<Avx2, kVectors, passRouteByRoute>(
      data, size, digitCount, previous, stopAtLeadingZero);
}

// By the number of registers that a route and its space fill.
constexpr std::size_t (*kRegisterPasses[])(const char*, std::size_t, std::size_t, char*, bool) = {
    nullptr,
    passInRegisters<1>,
    passInRegisters<2>,
    passInRegisters<3>,
    passInRegisters<4>,
    passInRegisters<5>,
    passInRegisters<6>,
    passInRegisters<7>,
    passInRegisters<8>};

// While the transfers are compared: routes of up to 15 digits two a vector,
// one a lane, a block of four at a time (scan/generic/lane_routes.h: 13.5
// instructions a route of 11 digits); routes of 16 to 255 digits in as few
// vectors as hold them and their space, a block of two at a time (42
// instructions a route of one vector, 71 of two, 137 of four). The block that
// stops them goes route by route, as does every route once the transfers are
// no longer compared.
std::size_t passShortRoutes(const char* data, std::size_t size, std::size_t digitCount,
                            char* previous, bool stopAtLeadingZero, bool compare) {
  if (compare && digitCount <= vector_scan::kLaneRouteDigits) {
    return vector_scan::passLaneRoutes<Avx2, passSse2ShortRoutes>(data, size, digitCount, previous,
                                                                  stopAtLeadingZero);
  }
  const std::size_t vectors = (digitCount + Avx2::kWidth) / Avx2::kWidth;
  if (compare && vectors < std::size(kRegisterPasses)) {
    return kRegisterPasses[vectors](data, size, digitCount, previous, stopAtLeadingZero);
  }
  return passRouteByRoute(data, size, digitCount, previous, stopAtLeadingZero, compare);
}

}  // namespace

// The carriage-return drop of the SSE2 form: see scan/generic/line_stop.h.
constexpr ScanKernels kAvx2Kernels =
    vector_scan::kernelTable<Avx2, passShortRoutes, dropSse2CarriageReturns>;
constexpr ScanKernels kAvx2BlockKernels =
    vector_scan::kernelTable<Avx2, nullptr, dropSse2CarriageReturns>;

#if defined(__clang__)
#pragma clang attribute pop
#else
#pragma GCC pop_options
#endif
#endif
