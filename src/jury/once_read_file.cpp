/*
 * Feeds a TextFile from a host file and keeps a copy of the bytes that could not be fetched a
 * second time. open chooses whether to spool and binds the text file to this source; read then
 * hands out spooled bytes first and fresh host bytes after them, adding the fresh ones to the
 * spool. readAt goes by the same choice and takes earlier bytes from the spool or from the disk
 * file. Host failures leave read and Spool as codes, but leave close and readAt as EInOutError.
 */
#include "jury/once_read_file.h"

#include <algorithm>
#include <cstring>

#include "base/failure.h"
#include "base/io_codes.h"
#include "reading/text_reader.h"

namespace {

// A byte that should be there is not: the file has become shorter.
constexpr platform::Code kGone = io::kReadBeyondEnd;

}  // namespace

Spool::~Spool() {
  if (hasFile_) platform::close(file_);
}

platform::Code Spool::append(const char* data, std::size_t size) {
  // Once the file exists this branch is closed for good, so the bytes never lie in two places.
  // With 1,048,000 bytes held, 576 more still fit in memory, while 577 move everything to the
  // file.
  if (!hasFile_ && memory_.size() + size <= kMemoryBytes) {
    memory_.append(data, size);
    size_ += size;
    return 0;
  }
  if (!hasFile_) {
    if (platform::Code code = platform::createTemporaryFile(file_); code != 0) return code;
    hasFile_ = true;
    if (platform::Code code = platform::write(file_, memory_.data(), memory_.size()); code != 0)
      return code;
    // The swap gives the buffer back, which clear() need not do.
    std::string().swap(memory_);
  }
  if (platform::Code code = platform::write(file_, data, size); code != 0) return code;
  size_ += size;
  return 0;
}

platform::Code Spool::readAt(std::uint64_t offset, char* into, std::size_t size) const {
  if (!hasFile_) {
    std::memcpy(into, memory_.data() + offset, size);
    return 0;
  }
  while (size > 0) {
    std::size_t got = 0;
    if (platform::Code code = platform::readAt(file_, offset, into, size, got); code != 0)
      return code;
    // A read that succeeds with no bytes would otherwise repeat this loop for ever.
    if (got == 0) return kGone;
    into += got;
    offset += got;
    size -= got;
  }
  return 0;
}

OnceReadFile::~OnceReadFile() {
  if (open_ && release_) platform::close(handle_);
}

void OnceReadFile::open(const std::string& name, Keep keep, TextFile& file) {
  bool standardInput = name.empty();
  if (!openHostFile(file, name, handle_)) return;
  open_ = true;
  release_ = !standardInput;
  // The standard input may stand anywhere in its file: its places are not
  // those of the bytes read.
  spooling_ =
      keep == Keep::All || standardInput || platform::fileKind(handle_) != platform::FileKind::Disk;
  replayAt_ = 0;
  file.bindForReading(*this, kFileBlockSize);
}

void OnceReadFile::rewind(TextFile& file) {
  replayAt_ = 0;
  file.bindForReading(*this, kFileBlockSize);
}

void OnceReadFile::close() {
  if (!open_) return;
  // Cleared before the host is asked, so that the destructor does not close the handle again when
  // this close fails and throws.
  open_ = false;
  if (!release_) return;
  if (platform::Code code = platform::close(handle_); code != 0) throw EInOutError(code);
}

platform::Code OnceReadFile::read(char* into, std::size_t capacity, std::size_t& count) {
  count = 0;
  // After a rewind the spool is served up to its end and not mixed with host bytes in one call:
  // with 5000 bytes spooled, 4096 of them replayed and a capacity of 4096, this call gives 904 and
  // the next one reads the host.
  if (replayAt_ < spool_.size()) {
    auto size =
        static_cast<std::size_t>(std::min<std::uint64_t>(capacity, spool_.size() - replayAt_));
    if (platform::Code code = spool_.readAt(replayAt_, into, size); code != 0) return code;
    replayAt_ += size;
    count = size;
    return 0;
  }
  if (platform::Code code = platform::read(handle_, into, capacity, count); code != 0) return code;
  if (!spooling_) return 0;
  if (platform::Code code = spool_.append(into, count); code != 0) {
    count = 0;
    return code;
  }
  // Keeps replayAt_ level with the spool's end; otherwise the next call would hand out these same
  // bytes again.
  replayAt_ += count;
  return 0;
}

void OnceReadFile::readAt(std::uint64_t offset, char* into, std::size_t size) const {
  if (spooling_) {
    if (offset + size > spool_.size()) throw EInOutError(kGone);
    if (platform::Code code = spool_.readAt(offset, into, size); code != 0) throw EInOutError(code);
    return;
  }
  while (size > 0) {
    std::size_t got = 0;
    if (platform::Code code = platform::readAt(handle_, offset, into, size, got); code != 0)
      throw EInOutError(code);
    if (got == 0) throw EInOutError(kGone);
    into += got;
    offset += got;
    size -= got;
  }
}
