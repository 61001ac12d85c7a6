#include "reading/text_file.h"

#include <algorithm>
#include <cstring>

#include "base/io_codes.h"
#include "reading/io_code.h"

void TextFile::release() {
  if (mode_ == Mode::Closed || !releaseAtClose_) return;
  releaseAtClose_ = false;
  platform::close(handle_, mode_ == Mode::Output ? &created_ : nullptr);
}

namespace {

// A file is read in blocks of at most 16 KiB until it has given 256 KiB, and
// then in blocks of the binding's size. Nearly every file of a run is small,
// and each fresh page of the buffer costs a page fault in the read that
// first fills it, more than a further read into a block that stays in the
// cache; a large file is read faster in larger blocks.
constexpr std::size_t kFirstBlockSize = 16 << 10;
constexpr std::uint64_t kLargeFileSize = 256 << 10;

}  // namespace

std::size_t TextFile::nextBlockSize() const {
  if (dropped_ + end_ >= kLargeFileSize) return blockSize_;
  return std::min(blockSize_, kFirstBlockSize);
}

void TextFile::startAfresh(Mode mode, std::size_t blockSize) {
  release();
  mode_ = mode;
  kernels_ = &scanKernels(scanForm);
  handle_ = 0;
  releaseAtClose_ = false;
  source_ = nullptr;
  blockSize_ = std::max<std::size_t>(blockSize, 1);
  position_ = 0;
  end_ = 0;
  dropped_ = 0;
  endOfFile_ = false;
  outputSize_ = 0;
  flushAtLineBreak_ = false;
  created_ = {};
  if (mode == Mode::Input) input_.roomFor(nextBlockSize() + 1);
}

void TextFile::bindForReading(platform::Handle handle, bool releaseAtClose, std::size_t blockSize) {
  startAfresh(Mode::Input, blockSize);
  handle_ = handle;
  releaseAtClose_ = releaseAtClose;
  source_ = &hostSource_;
}

void TextFile::bindForReading(ByteSource& source, std::size_t blockSize) {
  startAfresh(Mode::Input, blockSize);
  source_ = &source;
}

void TextFile::bindForWriting(platform::Handle handle, const platform::CreatedFile& created) {
  startAfresh(Mode::Output, 0);
  handle_ = handle;
  releaseAtClose_ = true;
  created_ = created;
  flushAtLineBreak_ = created.kind == platform::FileKind::Character;
}

void TextFile::unbind() {
  startAfresh(Mode::Closed, 0);
}

bool TextFile::fetch() {
  if (mode_ != Mode::Input) {
    recordIoCode(io::kFileNotOpenForInput);
    return false;
  }
  if (endOfFile_) return false;
  std::size_t kept = end_ - position_;
  if (kept > 0) std::memmove(input_.data(), input_.data() + position_, kept);
  dropped_ += position_;
  position_ = 0;
  end_ = kept;
  std::size_t got = 0;
  std::size_t block = nextBlockSize();
  char* into = input_.roomFor(kept + block + 1, kept) + kept;
  if (platform::Code code = source_->read(into, block, got); code != 0) {
    recordIoCode(code);
    return false;
  }
  if (got == 0) {
    endOfFile_ = true;
    return false;
  }
  end_ += got;
  return true;
}

bool TextFile::flushOutput() {
  std::size_t size = outputSize_;
  outputSize_ = 0;
  if (size == 0) return true;
  platform::Code code = platform::write(handle_, output_, size, &created_);
  if (code == 0) return true;
  recordIoCode(code);
  return false;
}

void TextFile::write(std::string_view text) {
  if (mode_ != Mode::Output) {
    recordIoCode(io::kFileNotOpenForOutput);
    return;
  }
  while (!text.empty()) {
    if (outputSize_ == kOutputCapacity && !flushOutput()) return;
    std::size_t piece = std::min(text.size(), kOutputCapacity - outputSize_);
    std::memcpy(output_ + outputSize_, text.data(), piece);
    outputSize_ += piece;
    text.remove_prefix(piece);
  }
}

void TextFile::writeLineBreak() {
  write("\r\n");
  if (mode_ == Mode::Output && flushAtLineBreak_) flushOutput();
}

void TextFile::close() {
  const Mode was = mode_;
  switch (mode_) {
    case Mode::Closed:
      recordIoCode(io::kFileNotOpen);
      return;
    case Mode::Input:
      mode_ = Mode::Closed;
      break;
    case Mode::Output:
      if (!flushOutput()) return;
      mode_ = Mode::Closed;
      break;
  }
  if (!releaseAtClose_) return;
  releaseAtClose_ = false;
  platform::CreatedFile* created = was == Mode::Output ? &created_ : nullptr;
  if (platform::Code code = platform::close(handle_, created); code != 0) recordIoCode(code);
}
