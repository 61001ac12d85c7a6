// The kernels of scan/generic/ on AVX2. This file alone is compiled for AVX2
// (CMakeLists.txt), and everything that it gives the linker is an instance
// of a kernel over Avx2, whose name no other file has: no inline function of
// another file can be taken from here (tests/scan/avx2_symbols_test.sh).
#include "scan/avx2/vector.h"
#include "scan/generic/kernel_table.h"
#include "scan/kernel_sets.h"

#ifdef VERIFIER_VECTOR_SCAN
namespace {

// Routes that 16 bytes hold take the SSE2 form's registers: the same kernel
// compiled for AVX2 costs 88 instructions a route of 11 digits against 81
// (callgrind), and a register of 32 bytes only adds to its sums. Longer ones
// take half as many registers of 32 bytes as of 16.
std::size_t passShortRoutes(const char* data, std::size_t size, std::size_t digitCount,
                            char* previous, bool stopAtLeadingZero, bool compare) {
  if (digitCount <= 16) {
    return passSse2ShortRoutes(data, size, digitCount, previous, stopAtLeadingZero, compare);
  }
  return vector_scan::passShortRoutes<Avx2>(data, size, digitCount, previous, stopAtLeadingZero,
                                            compare);
}

}  // namespace

// The carriage-return drop of the SSE2 form: see scan/generic/line_stop.h.
constexpr ScanKernels kAvx2Kernels =
    vector_scan::kernelTable<Avx2, passShortRoutes, dropSse2CarriageReturns>;
constexpr ScanKernels kAvx2BlockKernels =
    vector_scan::kernelTable<Avx2, nullptr, dropSse2CarriageReturns>;
#endif
