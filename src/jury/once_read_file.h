// A file that the jury's program reads once, from its start to its end, and
// yet can look at again: a pipe, a terminal or the standard input as well as
// a file on disk. What a later step reads again comes from the file itself
// when it is a disk file opened by name, and otherwise from a spool that
// keeps every byte as it goes by (in memory up to 1 MiB, beyond that in a
// temporary file that the host removes).
#pragma once

#include <cstdint>
#include <string>

#include "platform/platform.h"
#include "reading/byte_source.h"
#include "reading/text_file.h"

class Spool {
 public:
  Spool() = default;
  Spool(const Spool&) = delete;
  Spool& operator=(const Spool&) = delete;
  ~Spool();

  platform::Code append(const char* data, std::size_t size);
  std::uint64_t size() const { return size_; }
  // Exactly `size` bytes from `offset`, which lie below size().
  platform::Code readAt(std::uint64_t offset, char* into, std::size_t size) const;

 private:
  static constexpr std::size_t kMemoryBytes = std::size_t{1} << 20;
  std::string memory_;
  platform::Handle file_ = 0;
  bool hasFile_ = false;
  std::uint64_t size_ = 0;
};

class OnceReadFile : public ByteSource {
 public:
  // Which bytes a later step may read again.
  enum class Keep {
    Places,  // bytes at places: a disk file is read there again, others spooled
    All,     // every byte spooled, whatever the file
  };

  OnceReadFile() = default;
  OnceReadFile(const OnceReadFile&) = delete;
  OnceReadFile& operator=(const OnceReadFile&) = delete;
  ~OnceReadFile();

  // Opens the named file (the empty name: the standard input) and binds
  // `file` to it for reading; a failure is recorded as openForReading
  // records it, the text file left closed.
  void open(const std::string& name, Keep keep, TextFile& file);
  // Binds `file` to the bytes from the start again: the spooled ones, then
  // the rest of the file as it comes (spooled too). Only after Keep::All.
  void rewind(TextFile& file);
  // Releases the host file; a failure raises EInOutError.
  void close();

  platform::Code read(char* into, std::size_t capacity, std::size_t& count) override;
  // Exactly `size` bytes from `offset` of what has been read; a failure (or
  // a file that has become shorter) raises EInOutError.
  void readAt(std::uint64_t offset, char* into, std::size_t size) const;

 private:
  platform::Handle handle_ = 0;
  bool open_ = false;
  bool release_ = false;
  bool spooling_ = false;
  std::uint64_t replayAt_ = 0;  // where the next read stands in the bytes
  Spool spool_;
};
