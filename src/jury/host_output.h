// A file that the jury's program writes, in large blocks: an answer's trip
// line can be gigabytes long.
#pragma once

#include <string>
#include <string_view>

#include "jury/trip_writer.h"
#include "platform/platform.h"

class HostOutput : public TextSink {
 public:
  // Creates the named file afresh; the empty name is the standard output.
  // A failure raises EInOutError.
  explicit HostOutput(const std::string& name);
  HostOutput(const HostOutput&) = delete;
  HostOutput& operator=(const HostOutput&) = delete;
  ~HostOutput();

  void put(std::string_view text) override;
  // Writes what is buffered and releases the file; a failure raises.
  void close();

 private:
  void flush();
  // What createForWriting learnt of a named file; none for the standard output.
  platform::CreatedFile* created() { return release_ ? &created_ : nullptr; }

  static constexpr std::size_t kCapacity = 1 << 16;
  platform::Handle handle_ = 0;
  bool open_ = false;
  bool release_ = false;
  platform::CreatedFile created_;
  std::string buffer_;
};
