#include "reading/text_reader.h"

#include "base/io_codes.h"
#include "reading/integer_text.h"
#include "reading/io_code.h"
#include "scan/line_stop.h"

namespace {

constexpr std::size_t kMaxTokenLength = 32;

// Moves to where readLine stops without gathering: to the first line feed, or
// the carriage return right before it, or to a code-26 byte. Every carriage
// return on the way is passed over.
void passRestOfLine(TextFile& file) {
  while (file.holdsByte()) {
    const char* start = file.heldBegin();
    const char* end = file.heldEnd();
    const char* stop = file.kernels().findLineEnd(start, end);
    if (stop == end) {
      // A carriage return at the end may begin a CR LF: keep it while the byte
      // after it is fetched. When the data ends after it, it is dropped.
      file.consumeTo(end);
      if (end[-1] != '\r') continue;
      file.ungetByte();
      if (!file.fetch()) {
        file.consumeByte();
        return;
      }
      continue;
    }
    if (*stop == '\n' && stop > start && stop[-1] == '\r') --stop;
    file.consumeTo(stop);
    return;
  }
}

// At a lone carriage return: drops it and every one after it in the bytes held,
// as a block, so that a run of them costs no more than other bytes. The last
// carriage return of the run stays when a line feed follows it, and when it
// ends the bytes held, until the byte after it is fetched.
void passLoneCarriageReturns(TextFile& file) {
  const char* end = file.heldEnd();
  const char* other = file.kernels().passCarriageReturns(file.heldBegin() + 1, end);
  bool lastWaits = other == end || static_cast<unsigned char>(*other) == kLineFeed;
  file.consumeTo(lastWaits ? other - 1 : other);
}

class StringSink : public LineSink {
 public:
  const char* take(const HeldBytes& held) override {
    const char* stop = held.lineStop();
    text.append(held.from, static_cast<std::size_t>(stop - held.from));
    return stop;
  }
  std::string text;
};

}  // namespace

bool openHostFile(TextFile& file, const std::string& name, platform::Handle& handle) {
  platform::Code code =
      name.empty() ? platform::standardInput(handle) : platform::openForReading(name, handle);
  if (code == 0) return true;
  file.unbind();
  recordIoCode(code);
  return false;
}

void openForReading(TextFile& file, const std::string& name, std::size_t standardInputBlockSize) {
  bool standardInput = name.empty();
  platform::Handle handle = 0;
  if (!openHostFile(file, name, handle)) return;
  // The standard input is the process's own: it is never released.
  file.bindForReading(handle, !standardInput,
                      standardInput ? standardInputBlockSize : kFileBlockSize);
}

unsigned char readChar(TextFile& file) {
  if (!file.holdsByte()) return kEndOfData;
  unsigned char c = file.nextByte();
  if (c != kEndOfData) file.consumeByte();
  return c;
}

bool atEnd(TextFile& file) {
  return !file.holdsByte() || file.nextByte() == kEndOfData;
}

std::int32_t readInteger(TextFile& file) {
  for (;;) {
    if (!file.holdsByte()) return 0;
    unsigned char c = file.nextByte();
    if (c == kEndOfData) return 0;
    if (c > ' ') break;
    file.consumeByte();
  }
  char token[kMaxTokenLength];
  std::size_t length = 0;
  while (length < kMaxTokenLength && file.holdsByte()) {
    unsigned char c = file.nextByte();
    if (c <= ' ') break;
    token[length++] = static_cast<char>(c);
    file.consumeByte();
  }
  std::optional<std::int32_t> value = textToInteger(std::string_view(token, length));
  if (!value) {
    recordIoCode(io::kInvalidNumericInput);
    return 0;
  }
  return *value;
}

void readLine(TextFile& file, LineSink& sink) {
  for (;;) {
    if (!file.holdsByte()) return;
    if (sink.settled()) return passRestOfLine(file);
    const char* end = file.heldEnd();
    const char* stop = sink.take({file.heldBegin(), end, file.offset(), &file.kernels()});
    file.consumeTo(stop);
    // Before any other byte the sink has settled: the rest is passed over.
    if (stop == end || !isLineStop(*stop)) continue;
    if (static_cast<unsigned char>(*stop) != '\r') return;
    // A carriage return: the byte after it decides. Fetching more keeps the
    // carriage return, now at the front of the buffer.
    if (stop + 1 == end && !file.fetch()) {
      file.consumeByte();  // the data ends after it: dropped
      return;
    }
    if (file.heldBegin()[1] == '\n') return;
    passLoneCarriageReturns(file);
  }
}

std::string readLine(TextFile& file) {
  StringSink sink;
  readLine(file, sink);
  return std::move(sink.text);
}

void skipLine(TextFile& file) {
  while (file.holdsByte()) {
    const char* end = file.heldEnd();
    const char* stop = file.kernels().findLineEnd(file.heldBegin(), end);
    file.consumeTo(stop);
    if (stop == end) continue;
    if (*stop == '\n') file.consumeByte();
    return;
  }
}
