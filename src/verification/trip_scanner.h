// Judges the trip line (line 2 of the contestant's output) as it streams past,
// keeping only two route numbers, so that a line of any length costs memory of
// the order of the digit count at most.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "reading/byte_buffer.h"
#include "reading/text_reader.h"
#include "scan/digit_blocks.h"
#include "scan/scan_form.h"
#include "verdict/verdict.h"
#include "verification/route_lists.h"

class TripScanner : public LineSink {
 public:
  // The trip line's number in the output, for its faults.
  static constexpr std::int32_t kLine = 2;

  // Routes of `digitCount` digits, looked up in `lists`.
  TripScanner(const RouteLists& lists, std::int32_t digitCount, std::int32_t transfers,
              const ScanKernels& kernels);

  // Every byte of the line is tested, so the stops are found on the way.
  const char* take(const HeldBytes& held) override;
  // A wrong layout is final: the rest of the line is not looked at.
  bool settled() const override { return fault_.has_value(); }

  // Where the line stops: at `offset`, before the byte `stop` (-1 at the end
  // of the data). Gives the first place where the line is not n + 1 route
  // numbers of the digit count with single spaces between them and a line
  // break (CR LF, or a line feed alone when `lineFeedEnds`), if any.
  const std::optional<FormatFault>& lineEnds(std::uint64_t offset, int stop, bool lineFeedEnds);
  // The data goes on after the line break and the one more character
  // `extra`: the fault at `offset`, before the byte `next`.
  FormatFault dataGoesOn(unsigned char extra, std::uint64_t offset, int next) const;

  // These hold for a line whose layout is correct. Positions count routes
  // from 1; 0 is none.
  std::int64_t firstLeadingZero() const { return firstLeadingZero_ + 1; }
  const std::string& leadingZeroRoute() const { return leadingZeroRoute_; }
  bool firstRouteAtHome() const { return firstRouteAtHome_; }
  const std::string& firstRoute() const { return firstRoute_; }
  bool lastRouteAtSchool() const { return lastRouteAtSchool_; }
  const std::string& lastRoute() const { return lastRoute_; }
  // The number of the first disallowed transfer, 0 when all are allowed, and
  // its two routes.
  std::int32_t firstWrongTransfer() const { return firstWrongTransfer_; }
  const std::string& wrongTransferFrom() const { return wrongTransferFrom_; }
  const std::string& wrongTransferTo() const { return wrongTransferTo_; }
  const DigitDifference& wrongTransferDifference() const { return wrongTransferDifference_; }

 private:
  // Each gives back where it stopped: at the end, at a fault, or before a
  // byte where the line stops; takeDigits the number of digits taken.
  const char* scan(const char* data, const char* end);
  // From a carriage return that no line feed follows, takes the rest of the
  // piece to where the line stops with the carriage returns dropped, a
  // stretch at a time.
  const char* takeDropping(const char* from, const char* to);
  // Scans the `size` bytes of the line in `data` as far as the line's length
  // allows; a byte beyond it is a fault.
  const char* scanWithinLength(const char* data, std::size_t size);
  std::size_t takeDigits(const char* data, std::size_t size);
  void finishRoute();
  void faultAt(const char* at, Expectation expected);
  // Every fault of line 2 and after it is made here.
  static FormatFault fault(std::int32_t line, std::uint64_t offset, Expectation expected,
                           int found);

  const RouteLists& lists_;
  const ScanKernels& kernels_;
  std::int64_t digitCount_;
  std::int64_t transfers_;
  std::int64_t expectedLength_;
  bool shortRoutes_;  // routes are taken in registers where they can be
  std::int64_t length_ = 0;
  std::optional<FormatFault> fault_;
  // The piece being scanned and its offset in the file, for a fault's offset.
  const char* piece_ = nullptr;
  std::uint64_t pieceOffset_ = 0;
  // The bytes of a stretch of the piece, carriage returns dropped, while they
  // are scanned; `stagedFrom_` is where the stretch starts in the piece, null
  // while the piece is scanned in place.
  ByteBuffer staged_;
  const char* stagedFrom_ = nullptr;

  std::int64_t routeIndex_ = 0;  // route number being read, from 0
  std::int64_t digitsInRoute_ = 0;
  // The digits of the route being read so far, and all of the one before.
  ByteBuffer route_;
  ByteBuffer previousRoute_;
  DigitComparison comparison_;  // of route_ so far with previousRoute_

  std::int64_t firstLeadingZero_ = -1;  // route index, -1 when none
  bool firstRouteAtHome_ = false;
  bool lastRouteAtSchool_ = false;
  std::int32_t firstWrongTransfer_ = 0;
  // Excerpts of the routes that a verdict may name.
  std::string leadingZeroRoute_;
  std::string firstRoute_;
  std::string lastRoute_;
  std::string wrongTransferFrom_;
  std::string wrongTransferTo_;
  DigitDifference wrongTransferDifference_;
};
