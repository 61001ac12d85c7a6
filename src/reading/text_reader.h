// Reading a text file: bytes as they are, code 26 ends the data, failures go to
// ioCode and the operation finishes as at the end of the data.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "reading/byte_codes.h"
#include "reading/text_file.h"

// Host files are read in blocks of this size; the standard input in blocks of
// 128 bytes, so that each opening of it goes on where the last one stopped.
// A program that opens the standard input only once may ask for larger blocks.
constexpr std::size_t kFileBlockSize = 1 << 16;
constexpr std::size_t kStandardInputBlockSize = 128;

// Binds the file to a host file and opens it for reading; the empty name is
// the standard input, read in blocks of `standardInputBlockSize` bytes. On
// failure the host's code is recorded and the file is left closed.
void openForReading(TextFile& file, const std::string& name,
                    std::size_t standardInputBlockSize = kStandardInputBlockSize);

// The next byte, consumed; kEndOfData at the end of the data, consuming nothing.
unsigned char readChar(TextFile& file);

// True at the end of the file or before a code-26 byte.
bool atEnd(TextFile& file);

// Skips blanks (codes 0 to 32), then converts a token of at most 32 bytes above
// 32. Gives 0 at the end of the data; records 106 when the token is no integer.
std::int32_t readInteger(TextFile& file);

// Receives the characters of a line as readLine gathers them, in pieces.
class LineSink {
 public:
  // `offset`: how many bytes of the file stand before data[0].
  virtual void take(const char* data, std::size_t size, std::uint64_t offset) = 0;
  // True once the rest of the line cannot change what the sink makes of it;
  // readLine then only looks for where the line stops, giving it nothing more.
  virtual bool settled() const { return false; }
  // A sink that tests every byte anyway may find where the line stops itself,
  // sparing readLine's own search: it is then given the bytes held, stops and
  // all, takes those before the first line feed, carriage return or code-26
  // byte, and gives back where it stopped taking: at that byte, at `to`, or
  // before the byte where it became settled.
  virtual bool findsLineStops() const { return false; }
  virtual const char* takeToLineStop(const char* from, const char* /*to*/,
                                     std::uint64_t /*offset*/) {
    return from;
  }

 protected:
  ~LineSink() = default;
};

// Gathers the rest of the current line into `sink`. Stops before a line feed,
// before a carriage return that a line feed follows, and before a code-26 byte;
// a carriage return that no line feed follows is dropped.
void readLine(TextFile& file, LineSink& sink);
std::string readLine(TextFile& file);

// Consumes characters up to and including the next line feed, or to the end of
// the data.
void skipLine(TextFile& file);
