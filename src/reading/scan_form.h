// The block scans over file data (the search for a line's end, the checks and
// sums over digits) exist in two forms: a plain byte-by-byte form that any
// compiler takes, and a vector form written once over the primitives of an
// instruction set (reading/vector_scan.h), here SSE2 where the target has it.
// On the vector form, a trip of short routes is taken route by route in
// registers instead of through the block scans
// (verification/short_routes.h). A form is a table of kernels, chosen once:
// the file being read and the trip scanner are given the table when they
// start. The program uses the vector form with short routes where it exists;
// tests and the plain build of the program switch to the other forms to hold
// them against each other.
#pragma once

#include <cstddef>

// The vector form is written for x86-64, where SSE2 is always there (Linux and
// the mingw-w64 build for Windows alike).
#if defined(__SSE2__) && defined(__x86_64__) && !defined(VERIFIER_NO_VECTOR_SCAN)
#define VERIFIER_VECTOR_SCAN 1
constexpr bool kVectorScanAvailable = true;
#else
constexpr bool kVectorScanAvailable = false;
#endif

// Vector: the vector scans, short routes in registers. VectorBlocks: the
// vector scans, every route through the block scans whatever its length.
enum class ScanForm { Plain, Vector, VectorBlocks };

// The form in use; Vector by default where it is available.
extern ScanForm scanForm;

struct DigitComparison;  // verification/digit_blocks.h

// The kernels of one form (each described at its plain form: line_stop.h,
// verification/digit_blocks.h, verification/short_routes.h).
struct ScanKernels {
  const char* (*findLineStop)(const char* from, const char* to);
  const char* (*findLineEnd)(const char* from, const char* to);
  const char* (*passCarriageReturns)(const char* from, const char* to);
  bool (*copyDigits)(char* into, const char* data, std::size_t size);
  void (*compareDigits)(const char* earlier, const char* later, std::size_t size,
                        DigitComparison& comparison);
  bool (*copyAndCompareDigits)(char* into, const char* data, const char* earlier, std::size_t size,
                               DigitComparison& comparison);
  // Null where short routes are not taken in registers.
  std::size_t (*passShortRoutes)(const char* data, std::size_t size, std::size_t digitCount,
                                 char* previous, bool stopAtLeadingZero, bool compare);
};

// The table of a form; a form the build lacks gives the plain one.
const ScanKernels& scanKernels(ScanForm form);
