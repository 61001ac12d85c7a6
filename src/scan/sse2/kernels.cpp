// The kernels of scan/generic/ on SSE2.
#include "scan/generic/kernel_table.h"
#include "scan/kernel_sets.h"
#include "scan/sse2/vector.h"

#ifdef VERIFIER_VECTOR_SCAN
constexpr ScanKernels kSse2Kernels =
    vector_scan::kernelTable<Sse2, vector_scan::passShortRoutes<Sse2>>;
constexpr ScanKernels kSse2BlockKernels = vector_scan::kernelTable<Sse2, nullptr>;

std::size_t passSse2ShortRoutes(const char* data, std::size_t size, std::size_t digitCount,
                                char* previous, bool stopAtLeadingZero, bool compare) {
  return vector_scan::passShortRoutes<Sse2>(data, size, digitCount, previous, stopAtLeadingZero,
                                            compare);
}

std::size_t dropSse2CarriageReturns(char* into, const char* from, const char* to) {
  return vector_scan::dropCarriageReturns<Sse2>(into, from, to);
}
#endif
