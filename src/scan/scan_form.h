// The block scans over file data (the search for a line's end, the checks and
// sums over digits, the digit counts of the jury's routes) exist in several
// forms: a plain byte-by-byte form that any compiler takes, and vector forms
// written once over the primitives of an instruction set (scan/generic/) and
// made for each set in a folder of its own (scan/sse2/, scan/avx2/). On a
// vector form, a trip of short routes is taken route by route in registers
// instead of through the block scans (scan/short_routes.h). A form is a table
// of kernels, chosen once: the file being read and the trip scanner are given
// the table when they start. The program uses the widest vector form that the
// host says it runs (platform::hostRunsAvx2); tests and the plain build of the
// program switch to the other forms to hold them against each other.
#pragma once

#include <cstddef>
#include <cstdint>

// The vector forms are written for x86-64, where SSE2 is always there (Linux
// and the mingw-w64 build for Windows alike).
#if defined(__SSE2__) && defined(__x86_64__) && !defined(VERIFIER_NO_VECTOR_SCAN)
#define VERIFIER_VECTOR_SCAN 1
constexpr bool kVectorScanAvailable = true;
#else
constexpr bool kVectorScanAvailable = false;
#endif

// Each vector form with short routes in registers, and its Blocks twin with
// every route through the block scans whatever its length. Chosen: the form
// the program uses, the widest that the host runs, decided at its first use.
enum class ScanForm { Plain, Sse2, Sse2Blocks, Avx2, Avx2Blocks, Chosen };

// The form in use; Chosen by default.
extern ScanForm scanForm;

struct DigitComparison;  // scan/digit_blocks.h

// The kernels of one form (each described at its plain form: scan/line_stop.h,
// scan/digit_blocks.h, scan/short_routes.h, scan/digit_counts.h).
struct ScanKernels {
  const char* (*findLineStop)(const char* from, const char* to);
  const char* (*findLineEnd)(const char* from, const char* to);
  const char* (*passCarriageReturns)(const char* from, const char* to);
  std::size_t (*dropCarriageReturns)(char* into, const char* from, const char* to);
  bool (*copyDigits)(char* into, const char* data, std::size_t size);
  void (*compareDigits)(const char* earlier, const char* later, std::size_t size,
                        DigitComparison& comparison);
  bool (*copyAndCompareDigits)(char* into, const char* data, const char* earlier, std::size_t size,
                               DigitComparison& comparison);
  // Null where short routes are not taken in registers.
  std::size_t (*passShortRoutes)(const char* data, std::size_t size, std::size_t digitCount,
                                 char* previous, bool stopAtLeadingZero, bool compare);
  const char* (*countDigits)(const char* from, const char* to, bool toRouteEnd,
                             std::int64_t* counts);
  std::uint64_t (*differenceSum)(const char* a, const char* b, std::size_t size);
};

// The forms, one row each: the program, its tests and the bench read this.
struct ScanFormRow {
  ScanForm form;
  const char* name;
  // Null where the build lacks the form.
  const ScanKernels* kernels;
  // Whether this processor runs the form, as the host tells.
  bool (*runsHere)();
};
extern const ScanFormRow kScanForms[5];

// The table of a form; a form that the build or the host lacks gives the
// plain one.
const ScanKernels& scanKernels(ScanForm form);
// The form that Chosen stands for on this host.
ScanForm chosenScanForm();
