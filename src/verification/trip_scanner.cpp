#include "verification/trip_scanner.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "reading/trip_length.h"
#include "scan/digit_blocks.h"
#include "scan/line_stop.h"
#include "scan/short_routes.h"
#include "verification/route_excerpt.h"

namespace {

constexpr std::int64_t kRoomReservedWhole = 1 << 20;
// Bytes of a piece that lone carriage returns break are taken this many at a
// time, copied without them into a buffer that stays in the cache.
constexpr std::ptrdiff_t kStretch = 8 << 10;

const char* firstNonDigit(const char* data, std::size_t size) {
  return std::find_if(data, data + size, [](char c) { return c < '0' || c > '9'; });
}

// The byte of `from` that is no carriage return and has `index` such bytes
// before it.
const char* keptByte(const char* from, std::size_t index) {
  for (;; ++from) {
    if (*from == '\r') continue;
    if (index == 0) return from;
    --index;
  }
}

}  // namespace

TripScanner::TripScanner(const RouteLists& lists, std::int32_t digitCount, std::int32_t transfers,
                         const ScanKernels& kernels)
    : lists_(lists),
      kernels_(kernels),
      digitCount_(digitCount),
      transfers_(transfers),
      expectedLength_(tripLineLength(digitCount, transfers)),
      shortRoutes_(kernels.passShortRoutes != nullptr && digitCount_ <= kLongRouteDigits) {
  // The short-route scan loads whole registers from the route before.
  if (shortRoutes_) {
    route_.roomFor(kRouteBeforeRoom);
    previousRoute_.roomFor(kRouteBeforeRoom);
  }
}

FormatFault TripScanner::fault(std::int32_t line, std::uint64_t offset, Expectation expected,
                               int found) {
  return FormatFault{line, offset, expected, found};
}

void TripScanner::faultAt(const char* at, Expectation expected) {
  const char* inPiece = stagedFrom_ != nullptr
                            ? keptByte(stagedFrom_, static_cast<std::size_t>(at - staged_.data()))
                            : at;
  fault_ = fault(kLine, pieceOffset_ + static_cast<std::uint64_t>(inPiece - piece_), expected,
                 static_cast<unsigned char>(*at));
}

const char* TripScanner::take(const HeldBytes& held) {
  const char* to = held.to;
  if (fault_) return held.from;
  piece_ = held.from;
  pieceOffset_ = held.offset;
  const char* stopped = scanWithinLength(held.from, static_cast<std::size_t>(to - held.from));
  // At a carriage return that no line feed follows, the rest of the piece is
  // taken without carriage returns, rather than one return to readLine for
  // each. One at the end of the piece waits for readLine to fetch the byte
  // after it.
  bool lone =
      !fault_ && stopped != to && *stopped == '\r' && stopped + 1 != to && stopped[1] != '\n';
  return lone ? takeDropping(stopped, to) : stopped;
}

const char* TripScanner::scanWithinLength(const char* data, std::size_t size) {
  // Only what the line may still hold is scanned; a byte beyond it is where
  // the line should have ended, unless the line stops there.
  std::int64_t room = std::max<std::int64_t>(expectedLength_ - length_, 0);
  const char* end = data + std::min<std::int64_t>(room, static_cast<std::int64_t>(size));
  const char* stopped = scan(data, end);
  length_ += stopped - data;
  if (!fault_ && stopped == end && end != data + size && !isLineStop(*end)) {
    faultAt(end, Expectation::LineBreak);
  }
  return stopped;
}

const char* TripScanner::takeDropping(const char* from, const char* to) {
  char* staged = staged_.roomFor(kStretch);
  for (;;) {
    const char* stretchEnd = from + std::min<std::ptrdiff_t>(kStretch, to - from);
    // The line stops at a line feed or code 26, or at a carriage return
    // before a line feed or at the end of the piece; every carriage return
    // before that is dropped.
    const char* stop = kernels_.findLineEnd(from, stretchEnd);
    if (stop != from && stop[-1] == '\r' && (stop == to || *stop == '\n')) --stop;
    stagedFrom_ = from;
    scanWithinLength(staged, kernels_.dropCarriageReturns(staged, from, stop));
    stagedFrom_ = nullptr;
    if (fault_) return piece_ + (fault_->offset - pieceOffset_);
    if (stop != stretchEnd || stop == to) return stop;
    from = stop;
  }
}

const std::optional<FormatFault>& TripScanner::lineEnds(std::uint64_t offset, int stop,
                                                        bool lineFeedEnds) {
  if (fault_) return fault_;
  if (length_ != expectedLength_) {
    // Too short: a route number or the space after one was due here.
    bool betweenRoutes = digitsInRoute_ == digitCount_ && length_ > 0;
    fault_ = fault(kLine, offset, betweenRoutes ? Expectation::Space : Expectation::Digit, stop);
  } else if (stop != kCarriageReturn && !(stop == kLineFeed && lineFeedEnds)) {
    fault_ = fault(kLine, offset, Expectation::LineBreak, stop);
  }
  return fault_;
}

FormatFault TripScanner::dataGoesOn(unsigned char extra, std::uint64_t offset, int next) const {
  // The one more character stands on the next line, or ends it.
  std::int32_t line = kLine + (extra == kLineFeed ? 2 : 1);
  return fault(line, offset, Expectation::EndOfData, next);
}

const char* TripScanner::scan(const char* data, const char* end) {
  while (data != end) {
    if (shortRoutes_ && digitsInRoute_ == 0 && routeIndex_ > 0) {
      // Whole routes in registers; the first route, the tail of a piece and
      // every route that may decide a verdict or stop the line take the way
      // below.
      std::size_t passed = kernels_.passShortRoutes(
          data, static_cast<std::size_t>(end - data), static_cast<std::size_t>(digitCount_),
          previousRoute_.data(), firstLeadingZero_ < 0, firstWrongTransfer_ == 0);
      routeIndex_ += static_cast<std::int64_t>(passed);
      data += passed * static_cast<std::size_t>(digitCount_ + 1);
      if (data == end) break;
    }
    if (digitsInRoute_ == digitCount_) {
      // Between two route numbers: exactly one space.
      if (*data != ' ') {
        if (!isLineStop(*data)) faultAt(data, Expectation::Space);
        return data;
      }
      ++data;
      ++routeIndex_;
      digitsInRoute_ = 0;
      continue;
    }
    std::size_t piece =
        static_cast<std::size_t>(std::min<std::int64_t>(digitCount_ - digitsInRoute_, end - data));
    std::size_t taken = takeDigits(data, piece);
    data += taken;
    if (taken < piece) return data;  // at a fault or where the line stops
  }
  return data;
}

std::size_t TripScanner::takeDigits(const char* data, std::size_t size) {
  std::size_t kept = static_cast<std::size_t>(digitsInRoute_);
  // A route of up to 1 MiB gets its whole room at its first digits: grown
  // piece by piece, each copy would leave pages behind. A longer one grows
  // with its digits, so that a short line costs little whatever the digit
  // count.
  std::size_t whole = static_cast<std::size_t>(std::min(digitCount_, kRoomReservedWhole));
  char* digits = route_.roomFor(std::max(kept + size, whole), kept) + kept;
  // Compared with the same positions of the route before while the digits
  // are at hand; only the first disallowed transfer counts.
  bool comparing = routeIndex_ > 0 && firstWrongTransfer_ == 0;
  DigitComparison before = comparison_;
  bool allDigits = comparing ? kernels_.copyAndCompareDigits(
                                   digits, data, previousRoute_.data() + kept, size, comparison_)
                             : kernels_.copyDigits(digits, data, size);
  if (!allDigits) {
    // A byte that is no digit: a fault, or where the line stops, which ends
    // this piece of the route; the digits before it are taken again.
    const char* other = firstNonDigit(data, size);
    if (!isLineStop(*other)) {
      faultAt(other, Expectation::Digit);
      return static_cast<std::size_t>(other - data);
    }
    size = static_cast<std::size_t>(other - data);
    comparison_ = before;
    std::memcpy(digits, data, size);
    if (comparing) kernels_.compareDigits(previousRoute_.data() + kept, digits, size, comparison_);
    if (size == 0) return 0;
  }
  if (kept == 0 && data[0] == '0' && firstLeadingZero_ < 0) firstLeadingZero_ = routeIndex_;
  digitsInRoute_ += static_cast<std::int64_t>(size);
  if (digitsInRoute_ == digitCount_) finishRoute();
  return size;
}

void TripScanner::finishRoute() {
  std::string_view route(route_.data(), static_cast<std::size_t>(digitCount_));
  if (routeIndex_ == 0) {
    firstRouteAtHome_ = lists_.homeHolds(route);
    firstRoute_ = routeExcerpt(route);
  }
  if (routeIndex_ == transfers_) {
    lastRouteAtSchool_ = lists_.schoolHolds(route);
    lastRoute_ = routeExcerpt(route);
  }
  if (routeIndex_ == firstLeadingZero_) leadingZeroRoute_ = routeExcerpt(route);
  if (routeIndex_ > 0 && firstWrongTransfer_ == 0 && !comparison_.allowsTransfer()) {
    firstWrongTransfer_ = static_cast<std::int32_t>(routeIndex_);
    std::string_view previous(previousRoute_.data(), static_cast<std::size_t>(digitCount_));
    wrongTransferFrom_ = routeExcerpt(previous);
    wrongTransferTo_ = routeExcerpt(route);
    if (routesExcerpted(route.size())) wrongTransferDifference_ = firstDifference(previous, route);
  }
  comparison_ = {};
  std::swap(previousRoute_, route_);
}
