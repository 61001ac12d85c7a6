// The table of kernels of one instruction set `V`, from the kernels written
// once in this folder; each set's kernels.cpp makes its tables with this.
// `passShortRoutes` is the set's pass over short routes, or nullptr for the
// form that takes every route through the block scans; `drop` the
// carriage-return drop, the set's own unless another set's pays more.
#pragma once

#include "scan/generic/digit_blocks.h"
#include "scan/generic/digit_counts.h"
#include "scan/generic/line_stop.h"
#include "scan/generic/short_routes.h"
#include "scan/scan_form.h"

namespace vector_scan {

template <class V, auto passShortRoutes, auto drop = dropCarriageReturns<V>>
constexpr ScanKernels kernelTable = {
    findLineStop<V>, findLineEnd<V>,   passCarriageReturns<V>,  drop,
    copyDigits<V>,   compareDigits<V>, copyAndCompareDigits<V>, passShortRoutes,
    countDigits<V>,  differenceSum<V>};

}  // namespace vector_scan
