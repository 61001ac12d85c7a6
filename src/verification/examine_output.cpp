#include "verification/examine_output.h"

#include <cstring>
#include <optional>

#include "base/decimal_text.h"
#include "reading/integer_text.h"
#include "reading/io_code.h"
#include "reading/text_reader.h"
#include "verification/trip_scanner.h"

namespace {

// Compares line 1, as it streams past, with the decimal text of the count, and
// keeps its start for the verdict's details.
class CountLineMatcher : public LineSink {
 public:
  static constexpr std::size_t kKept = 40;

  explicit CountLineMatcher(std::string expected) : expected_(std::move(expected)) {}

  const char* take(const HeldBytes& held) override {
    const char* stop = held.lineStop();
    gather(held.from, static_cast<std::size_t>(stop - held.from));
    return stop;
  }

  // Once it differs and its start is kept, the rest of the line changes
  // nothing.
  bool settled() const override { return !equalSoFar_ && cut_; }
  bool matches() const { return equalSoFar_ && matched_ == expected_.size(); }
  const std::string& start() const { return start_; }
  bool cut() const { return cut_; }

  // The count that the line holds as plain decimal text (no sign, no leading
  // zero, within 32 bits), if it is one.
  std::optional<std::int32_t> plainCount() const {
    if (cut_) return std::nullopt;
    return plainDecimal(start_);
  }

 private:
  void gather(const char* data, std::size_t size) {
    std::size_t keep = std::min(size, kKept - start_.size());
    start_.append(data, keep);
    cut_ = cut_ || keep < size;
    if (!equalSoFar_) return;
    if (size > expected_.size() - matched_ ||
        std::memcmp(data, expected_.data() + matched_, size) != 0) {
      equalSoFar_ = false;
      return;
    }
    matched_ += size;
  }

  std::string expected_;
  std::size_t matched_ = 0;
  bool equalSoFar_ = true;
  std::string start_;
  bool cut_ = false;
};

// The byte that comes next, -1 at the end of the data; nothing is consumed.
int peekByte(TextFile& file) {
  return file.holdsByte() ? file.nextByte() : -1;
}

Verdict wrongFormat(const FormatFault& fault) {
  Verdict verdict{VerdictKind::WrongFormat};
  verdict.details.format = fault;
  return verdict;
}

Verdict aboutRoute(VerdictKind kind, std::int64_t position, const std::string& route) {
  Verdict verdict{kind};
  verdict.details.routePosition = position;
  verdict.details.route = route;
  return verdict;
}

// The verdict on a trip whose layout is correct: the first step that fails.
Verdict tripVerdict(const TripScanner& trip, std::int32_t transfers) {
  if (std::int64_t position = trip.firstLeadingZero(); position != 0) {
    return aboutRoute(VerdictKind::LeadingZero, position, trip.leadingZeroRoute());
  }
  if (!trip.firstRouteAtHome()) {
    return aboutRoute(VerdictKind::FirstRouteNotAtHome, 1, trip.firstRoute());
  }
  if (!trip.lastRouteAtSchool()) {
    return aboutRoute(VerdictKind::LastRouteNotAtSchool, std::int64_t{transfers} + 1,
                      trip.lastRoute());
  }
  if (std::int32_t t = trip.firstWrongTransfer(); t != 0) {
    Verdict verdict = aboutRoute(VerdictKind::WrongTransfer, t, trip.wrongTransferFrom());
    verdict.details.nextRoute = trip.wrongTransferTo();
    verdict.details.difference = trip.wrongTransferDifference();
    return verdict;
  }
  return {VerdictKind::Accepted};
}

// Line 2 and the end of the output, with `transfers` transfers.
Verdict examineTrip(TextFile& file, std::int32_t digitCount, const RouteLists& lists,
                    std::int32_t transfers, const ExaminationRules& rules) {
  TripScanner trip(lists, digitCount, transfers, file.kernels());
  readLine(file, trip);
  ioTest();
  int stop = peekByte(file);
  ioTest();
  if (const std::optional<FormatFault>& fault =
          trip.lineEnds(file.offset(), stop, rules.lineFeedEndsTrip)) {
    return wrongFormat(*fault);
  }
  // The line break: CR LF, both held, or a line feed alone.
  if (stop == kCarriageReturn) file.consumeByte();
  file.consumeByte();

  // At most one more character may stand before the end of the data.
  unsigned char extra = readChar(file);
  ioTest();
  bool ended = atEnd(file);
  ioTest();
  if (!ended) return wrongFormat(trip.dataGoesOn(extra, file.offset(), file.nextByte()));
  return tripVerdict(trip, transfers);
}

}  // namespace

Verdict examineOutput(TextFile& file, const TaskInput& task, std::int32_t juryTransfers,
                      const ExaminationRules& rules) {
  return examineOutput(file, task.digitCount, HeldRouteLists(task), juryTransfers, rules);
}

Verdict examineOutput(TextFile& file, std::int32_t digitCount, const RouteLists& lists,
                      std::int32_t juryTransfers, const ExaminationRules& rules) {
  CountLineMatcher countLine(decimalText(juryTransfers));
  readLine(file, countLine);
  skipLine(file);
  ioTest();
  if (countLine.matches()) return examineTrip(file, digitCount, lists, juryTransfers, rules);

  Verdict verdict{VerdictKind::WrongTransferCount};
  verdict.details.juryTransfers = juryTransfers;
  verdict.details.countLine = countLine.start();
  verdict.details.countLineCut = countLine.cut();
  if (rules.examineOtherCount) {
    if (std::optional<std::int32_t> own = countLine.plainCount()) {
      verdict.details.contestantTransfers = own;
      verdict.details.contestantTripValid =
          examineTrip(file, digitCount, lists, *own, rules).kind == VerdictKind::Accepted;
    }
  }
  return verdict;
}
