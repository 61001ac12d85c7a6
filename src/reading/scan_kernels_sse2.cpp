// The vector kernels on SSE2: the generic kernels over the SSE2 primitives.
#include "reading/line_stop_vector.h"
#include "reading/vector_sse2.h"
#include "verification/digit_blocks_vector.h"
#include "verification/short_routes_vector.h"

#ifdef VERIFIER_VECTOR_SCAN
namespace sse2 {

const char* findLineStop(const char* from, const char* to) {
  return vector_scan::findLineStop<Sse2>(from, to);
}

const char* findLineEnd(const char* from, const char* to) {
  return vector_scan::findLineEnd<Sse2>(from, to);
}

const char* passCarriageReturns(const char* from, const char* to) {
  return vector_scan::passCarriageReturns<Sse2>(from, to);
}

bool copyDigits(char* into, const char* data, std::size_t size) {
  return vector_scan::copyDigits<Sse2>(into, data, size);
}

void compareDigits(const char* earlier, const char* later, std::size_t size,
                   DigitComparison& comparison) {
  vector_scan::compareDigits<Sse2>(earlier, later, size, comparison);
}

bool copyAndCompareDigits(char* into, const char* data, const char* earlier, std::size_t size,
                          DigitComparison& comparison) {
  return vector_scan::copyAndCompareDigits<Sse2>(into, data, earlier, size, comparison);
}

std::size_t passShortRoutes(const char* data, std::size_t size, std::size_t digitCount,
                            char* previous, bool stopAtLeadingZero, bool compare) {
  return vector_scan::passShortRoutes<Sse2>(data, size, digitCount, previous, stopAtLeadingZero,
                                            compare);
}

}  // namespace sse2
#endif
