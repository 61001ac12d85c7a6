#include "reading/text_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reading/memory_file.h"
#include "reading/text_reader.h"

namespace {

// Serves `data` as the host would, keeping the size of every read asked for.
class RecordingSource final : public ByteSource {
 public:
  explicit RecordingSource(std::string data) : data_(std::move(data)), source_(data_) {}
  platform::Code read(char* into, std::size_t capacity, std::size_t& count) override {
    asked.push_back(capacity);
    return source_.read(into, capacity, count);
  }
  std::vector<std::size_t> asked;

 private:
  std::string data_;
  MemorySource source_;
};

struct BlockCase {
  const char* name;
  std::size_t blockSize;
  std::size_t fileSize;
  std::size_t firstBlocks;  // what each read asks for while the file is small
};

constexpr std::size_t kKiB = 1024;

// Files are read in blocks of at most 16 KiB until they have given 256 KiB,
// then in blocks of the binding's size; a binding of small blocks (the
// standard input's, which another opening goes on reading) never asks for
// more than its size.
const BlockCase kBlockCases[] = {
    {"SmallFile", 64 * kKiB, 600, 16 * kKiB},
    {"TypicalFile", 64 * kKiB, 184 * kKiB, 16 * kKiB},
    {"LargeFileGrowsItsBlocks", 64 * kKiB, 1000 * kKiB, 16 * kKiB},
    {"StandardInputBlocks", 128, 300 * kKiB, 128},
    {"BlocksBelowTheFirstSize", 4 * kKiB, 300 * kKiB, 4 * kKiB},
};

TEST(TextFileTest, ReadsSmallBlocksUntilTheFileProvesLarge) {
  for (const BlockCase& c : kBlockCases) {
    RecordingSource source(std::string(c.fileSize, '7'));
    TextFile file;
    file.bindForReading(source, c.blockSize);
    std::size_t read = 0;
    while (file.holdsByte()) {
      read += static_cast<std::size_t>(file.heldEnd() - file.heldBegin());
      file.consumeTo(file.heldEnd());
    }
    EXPECT_EQ(read, c.fileSize) << c.name;
    std::size_t given = 0;
    for (std::size_t asked : source.asked) {
      std::size_t expected = given >= 256 * kKiB ? c.blockSize : c.firstBlocks;
      ASSERT_EQ(asked, expected) << c.name << ", after " << given << " bytes";
      given += std::min(asked, c.fileSize - given);
    }
  }
}

// The buffer grows while the carriage return at the end of a small block is
// kept for the byte after it.
TEST(TextFileTest, AKeptCarriageReturnOutlivesTheBuffersGrowth) {
  struct Case {
    const char* after;  // the byte after the carriage return
    std::string line, rest;
  };
  std::string digits(256 * kKiB - 1, '5');
  for (const Case& c : {Case{"\n", digits, "\r\n9"}, Case{"x", digits + "x9", ""}}) {
    TextFile file;
    openMemory(file, digits + "\r" + c.after + "9", 64 * kKiB);
    EXPECT_EQ(readLine(file), c.line) << "after the CR: " << c.after;
    std::string rest;
    for (unsigned char b; (b = readChar(file)) != kEndOfData;) rest.push_back(static_cast<char>(b));
    EXPECT_EQ(rest, c.rest) << "after the CR: " << c.after;
  }
}

}  // namespace
