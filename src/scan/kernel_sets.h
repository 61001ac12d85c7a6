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

// The SSE2 form's pass over short routes, which the AVX2 form takes for the
// routes that one register of 16 bytes holds.
std::size_t passSse2ShortRoutes(const char* data, std::size_t size, std::size_t digitCount,
                                char* previous, bool stopAtLeadingZero, bool compare);
#endif
