// The run's one text file. It is bound to one file at a time (task input, jury
// answer, contestant output, then the verdict file) and is either closed, open
// for reading or open for writing. Every binding starts it afresh.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/platform.h"
#include "reading/byte_buffer.h"
#include "reading/byte_source.h"
#include "scan/scan_form.h"

class TextFile {
 public:
  enum class Mode { Closed, Input, Output };

  TextFile() = default;
  // Releases the host file it holds, if any, without writing what is buffered:
  // a file still open here was left by a failure.
  ~TextFile() { release(); }
  TextFile(const TextFile&) = delete;
  TextFile& operator=(const TextFile&) = delete;

  Mode mode() const { return mode_; }
  // The scan kernels of the form in use when the file was bound, for
  // whatever reads it.
  const ScanKernels& kernels() const { return *kernels_; }

  // Binds the file for reading from a host file, asking the host for at most
  // `blockSize` bytes at a time (16 KiB at most until the file has given 256
  // KiB). A file that the run did not open (the standard input) is never
  // released by a close.
  void bindForReading(platform::Handle handle, bool releaseAtClose, std::size_t blockSize);
  // Binds the file for reading from bytes that another source serves.
  void bindForReading(ByteSource& source, std::size_t blockSize);
  // Binds the file for writing to a host file that createForWriting opened
  // and described in `created`, which the file keeps from now on. On a
  // character device every line break writes the buffered bytes out.
  void bindForWriting(platform::Handle handle, const platform::CreatedFile& created);
  // Starts the file afresh, closed: after a failed opening, or to leave the
  // file it held (released without writing what is buffered).
  void unbind();

  // Closes whatever the file is open for. A file open for writing writes its
  // buffered bytes first; if that write fails, the bytes are dropped and the
  // file stays open, so a later close only releases it. Closing a closed file
  // records 103.
  void close();

  // Reading. The bytes held and not yet read are [heldBegin(), heldEnd()).
  const char* heldBegin() const { return input_.data() + position_; }
  const char* heldEnd() const { return input_.data() + end_; }
  bool holdsByte() { return position_ < end_ || fetch(); }
  unsigned char nextByte() const { return static_cast<unsigned char>(input_.data()[position_]); }
  // How many bytes of the file lie before heldBegin(), and before a place in
  // the held bytes.
  std::uint64_t offset() const { return dropped_ + position_; }
  std::uint64_t offsetOf(const char* at) const {
    return dropped_ + static_cast<std::uint64_t>(at - input_.data());
  }
  // Consumes the held bytes before `to`, a place in [heldBegin(), heldEnd()].
  void consumeTo(const char* to) { position_ = static_cast<std::size_t>(to - input_.data()); }
  void consumeByte() { ++position_; }
  // Gives back the byte consumed last, which is still held.
  void ungetByte() { --position_; }
  // Fetches more bytes behind the held ones. Gives false when none came: at
  // the end of the file, which stays, or after a failure, which is recorded
  // and tried again by the next fetch. A file not open for reading records
  // 104.
  bool fetch();

  // Writing: the text goes into the output buffer of 128 bytes, written out
  // whenever it fills. A file not open for writing records 105.
  void write(std::string_view text);
  // CR LF; on a character device the buffer is written out as well.
  void writeLineBreak();

 private:
  // Every binding comes here: what was held released, nothing buffered, no
  // end seen.
  void startAfresh(Mode mode, std::size_t blockSize);
  // Releases the host file, if the file holds one that the run opened.
  void release();
  bool flushOutput();

  // The host file behind a binding for reading, as a byte source: the file's
  // own handle.
  class HostSource : public ByteSource {
   public:
    explicit HostSource(const platform::Handle& handle) : handle_(handle) {}
    platform::Code read(char* into, std::size_t capacity, std::size_t& count) override {
      return platform::read(handle_, into, capacity, count);
    }

   private:
    const platform::Handle& handle_;
  };

  Mode mode_ = Mode::Closed;
  const ScanKernels* kernels_ = &scanKernels(scanForm);
  platform::Handle handle_ = 0;
  bool releaseAtClose_ = false;

  // How many bytes the next read asks for: small blocks first, blocks of
  // `blockSize_` once the file has proved large.
  std::size_t nextBlockSize() const;

  // Reading: bytes [position_, end_) of `input_` are held and unread. The
  // source is asked for at most `blockSize_` bytes at a time (fewer at
  // first, nextBlockSize); the buffer has one byte more, for a carriage
  // return kept while the byte after it is fetched.
  HostSource hostSource_{handle_};
  ByteSource* source_ = nullptr;
  ByteBuffer input_;
  std::size_t blockSize_ = 0;
  std::size_t position_ = 0;
  std::size_t end_ = 0;
  std::uint64_t dropped_ = 0;  // bytes read and no longer in the buffer
  bool endOfFile_ = false;

  // Writing: written out when full, at a close, and at every line break on a
  // character device.
  static constexpr std::size_t kOutputCapacity = 128;
  char output_[kOutputCapacity];
  std::size_t outputSize_ = 0;
  bool flushAtLineBreak_ = false;
  platform::CreatedFile created_;
};
