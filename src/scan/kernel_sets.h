// The tables of the vector forms, one pair per instruction set, each made in
// its set's kernels.cpp; scan_form.cpp lists them.
#pragma once

#include <cstddef>

#include "scan/scan_form.h"

#ifdef VERIFIER_VECTOR_SCAN
extern const ScanKernels kSse2Kernels;
extern const ScanKernels kSse2BlockKernels;
extern const ScanKernels kAvx2Kernels;
extern const ScanKernels kAvx2BlockKernels;

// The SSE2 form's kernels that the AVX2 form takes: the pass over the routes
// that one register of 16 bytes holds, and the carriage-return drop.
std::size_t passSse2ShortRoutes(const char* data, std::size_t size, std::size_t digitCount,
                                char* previous, bool stopAtLeadingZero, bool compare);
std::size_t dropSse2CarriageReturns(char* into, const char* from, const char* to);
#endif
