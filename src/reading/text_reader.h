// Reading a text file: bytes as they are, code 26 ends the data, failures go to
// ioCode and the operation finishes as at the end of the data.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/platform.h"
#include "reading/text_file.h"
#include "scan/byte_codes.h"

// Host files are read in blocks of this size; the standard input in blocks of
// 128 bytes, so that each opening of it goes on where the last one stopped.
// A program that opens the standard input only once may ask for larger blocks.
constexpr std::size_t kFileBlockSize = 1 << 16;
constexpr std::size_t kStandardInputBlockSize = 128;

// Opens the named file for reading, or takes the standard input for the empty
// name; false on failure, with the host's code recorded and the file left
// closed. The file is not yet bound to the handle.
bool openHostFile(TextFile& file, const std::string& name, platform::Handle& handle);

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

// The bytes held when a sink is given them, line stops and all.
struct HeldBytes {
  const char* from;
  const char* to;
  std::uint64_t offset;  // how many bytes of the file stand before `from`
  const ScanKernels* kernels;

  // The first line feed, carriage return or code-26 byte, or `to`.
  const char* lineStop() const { return kernels->findLineStop(from, to); }
};

// Receives the characters of a line as readLine gathers them, in pieces.
class LineSink {
 public:
  // Takes the bytes held up to the first line stop at most, and gives back
  // where it stopped taking: at that stop, at `to`, or before the byte where
  // it became settled. A sink that tests every byte anyway finds the stop on
  // the way; others ask lineStop().
  virtual const char* take(const HeldBytes& held) = 0;
  // True once the rest of the line cannot change what the sink makes of it;
  // readLine then only looks for where the line stops, giving it nothing more.
  virtual bool settled() const { return false; }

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
