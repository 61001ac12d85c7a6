#include "reading/text_reader.h"

#include <gtest/gtest.h>

#include "base/failure.h"
#include "reading/every_split.h"
#include "reading/io_code.h"
#include "reading/memory_file.h"

namespace {

// Every reading result must be the same however the data is split into reads.
const std::size_t kBlockSizes[] = {1, 2, 3, 5, 128, 65536};

class ReaderTest : public testing::Test {
 protected:
  void SetUp() override { ioCode = 0; }
  void TearDown() override { EXPECT_EQ(ioCode, 0) << "an unexpected failure code is pending"; }
};

struct LineCase {
  const char* name;
  std::string data;
  std::string line;        // what readLine gives
  std::string afterwards;  // what readChar gives next, up to the end of the data
};

std::string readRest(TextFile& file) {
  std::string rest;
  for (unsigned char c; (c = readChar(file)) != kEndOfData;) rest.push_back(static_cast<char>(c));
  return rest;
}

const LineCase kLineCases[] = {
    {"CrLfStaysUnread", "abc\r\ndef", "abc", "\r\ndef"},
    {"LfStaysUnread", "abc\ndef", "abc", "\ndef"},
    {"LoneCrIsDropped", "a\rb\r\nc", "ab", "\r\nc"},
    {"TwoCrsBeforeLf", "ab\r\r\n", "ab", "\r\n"},
    {"CrAtTheEndIsDropped", "ab\r", "ab", ""},
    {"StopsAtCode26",
     "ab\x1a"
     "cd",
     "ab", ""},
    {"CrBeforeCode26IsDropped",
     "a\r\x1a"
     "b",
     "a", ""},
    {"NulIsData", std::string("a\0b\n", 4), std::string("a\0b", 3), "\n"},
    {"HighBytesAreData", "\xff\xb3\n", "\xff\xb3", "\n"},
    {"EmptyFile", "", "", ""},
    {"EmptyLine", "\r\nx", "", "\r\nx"},
    {"LongLine", std::string(1000, '7') + "\n", std::string(1000, '7'), "\n"},
    // Runs of lone carriage returns, dropped as blocks, longer than a block
    // of the vector scans and than most reads.
    {"RunOfLoneCrs", "a" + std::string(200, '\r') + "b\r\nc", "ab", "\r\nc"},
    {"RunOfCrsBeforeLf", "a" + std::string(150, '\r') + "\r\nc", "a", "\r\nc"},
    {"RunOfCrsAtTheEnd", "a" + std::string(100, '\r'), "a", ""},
    {"RunOfCrsBeforeCode26", "a" + std::string(70, '\r') + "\x1a" + "b", "a", ""},
};

TEST_F(ReaderTest, ReadLineStopsAtTheLineBreakAndLeavesIt) {
  for (const LineCase& c : kLineCases) {
    SCOPED_TRACE(c.name);
    forEverySplit(
        [&](std::size_t block) {
          TextFile file;
          openMemory(file, c.data, block);
          EXPECT_EQ(readLine(file), c.line);
          EXPECT_EQ(readRest(file), c.afterwards);
          EXPECT_TRUE(atEnd(file));
        },
        kBlockSizes);
  }
}

// Gathers the first piece that readLine gives, then has settled.
class SettlingSink : public LineSink {
 public:
  explicit SettlingSink(bool settledAtOnce) : settledAtOnce_(settledAtOnce) {}
  const char* take(const HeldBytes& held) override {
    const char* stop = held.lineStop();
    if (stop == held.from) return stop;
    EXPECT_FALSE(settled());
    gathered.append(held.from, static_cast<std::size_t>(stop - held.from));
    ++pieces;
    return stop;
  }
  bool settled() const override { return settledAtOnce_ || pieces > 0; }
  std::string gathered;
  int pieces = 0;

 private:
  bool settledAtOnce_;
};

TEST_F(ReaderTest, ASettledSinkLeavesTheLineWhereAGatheringOneDoes) {
  std::vector<LineCase> cases(std::begin(kLineCases), std::end(kLineCases));
  std::string crs, digits;
  for (int i = 0; i < 40; ++i) {
    crs += "1234567\r";
    digits += "1234567";
  }
  cases.push_back({"ManyLoneCrs", crs + "\r\nz", digits, "\r\nz"});
  cases.push_back(
      {"CrBeforeLfAfterAVector", std::string(70, 'a') + "\r\n", std::string(70, 'a'), "\r\n"});
  for (const LineCase& c : cases) {
    for (bool atOnce : {true, false}) {
      SCOPED_TRACE(testing::Message() << c.name << (atOnce ? ", settled at once" : ""));
      forEverySplit(
          [&](std::size_t block) {
            TextFile file;
            openMemory(file, c.data, block);
            SettlingSink sink(atOnce);
            readLine(file, sink);
            EXPECT_EQ(readRest(file), c.afterwards);
            // What it gathered before it settled is the start of the line.
            EXPECT_EQ(c.line.substr(0, sink.gathered.size()), sink.gathered);
            if (atOnce) {
              EXPECT_EQ(sink.pieces, 0);
            }
          },
          kBlockSizes);
    }
  }
}

// Takes the bytes held up to the first line stop itself, as a sink that tests
// every byte does; with `settleAt`, it settles before the first byte of that
// value, as on a fault.
class StopFindingSink : public LineSink {
 public:
  explicit StopFindingSink(int settleAt) : settleAt_(settleAt) {}
  bool settled() const override { return settled_; }
  const char* take(const HeldBytes& held) override {
    const char* from = held.from;
    const char* to = held.to;
    EXPECT_FALSE(settled_);
    for (; from != to; ++from) {
      int c = static_cast<unsigned char>(*from);
      if (c == '\n' || c == '\r' || c == kEndOfData) return from;
      if (c == settleAt_) {
        settled_ = true;
        return from;
      }
      gathered.push_back(*from);
    }
    return to;
  }
  std::string gathered;

 private:
  int settleAt_;
  bool settled_ = false;
};

TEST_F(ReaderTest, ASinkThatFindsTheStopsGetsTheLineAndLeavesItAsAGatheringOne) {
  std::vector<LineCase> cases(std::begin(kLineCases), std::end(kLineCases));
  cases.push_back({"ManyLoneCrs", "12\r34\r56\r7b8\r\r\nz", "1234567b8", "\r\nz"});
  cases.push_back({"SettlesBeforeTheLastByte", std::string(70, 'a') + "b\r\n",
                   std::string(70, 'a') + "b", "\r\n"});
  cases.push_back({"SettlesBeforeALoneCr", "ab\rc\r\n", "abc", "\r\n"});
  for (const LineCase& c : cases) {
    for (int settleAt : {-1, static_cast<int>('b')}) {
      SCOPED_TRACE(testing::Message() << c.name << ", settling at " << settleAt);
      forEverySplit(
          [&](std::size_t block) {
            TextFile file;
            openMemory(file, c.data, block);
            StopFindingSink sink(settleAt);
            readLine(file, sink);
            EXPECT_EQ(readRest(file), c.afterwards);
            if (settleAt < 0) {
              EXPECT_EQ(sink.gathered, c.line);
            } else {
              EXPECT_EQ(sink.gathered, c.line.substr(0, c.line.find('b')));
            }
          },
          kBlockSizes);
    }
  }
}

TEST_F(ReaderTest, ReadLineAgainBeforeTheLineBreakGivesNothing) {
  TextFile file;
  openMemory(file, "ab\r\ncd");
  EXPECT_EQ(readLine(file), "ab");
  EXPECT_EQ(readLine(file), "");
  EXPECT_EQ(readChar(file), '\r');
}

TEST_F(ReaderTest, TheEndOfTheDataStays) {
  for (const char* data : {"", "\x1a",
                           "\x1a"
                           "abc"}) {
    TextFile file;
    openMemory(file, data);
    for (int i = 0; i < 3; ++i) {
      EXPECT_TRUE(atEnd(file));
      EXPECT_EQ(readChar(file), kEndOfData);
      EXPECT_EQ(readInteger(file), 0);
      EXPECT_EQ(readLine(file), "");
      skipLine(file);
    }
  }
}

TEST_F(ReaderTest, ReadIntegerSkipsEveryBlankAndEndsTokensAtBlanks) {
  forEverySplit(
      [](std::size_t block) {
        TextFile file;
        openMemory(file,
                   " \t12\r\n\n-3\x01$1F\x0b"
                   "7",
                   block);
        EXPECT_EQ(readInteger(file), 12);
        EXPECT_EQ(readInteger(file), -3);
        EXPECT_EQ(readInteger(file), 31);
        EXPECT_EQ(readInteger(file), 7);
        EXPECT_EQ(readInteger(file), 0);
      },
      kBlockSizes);
}

TEST_F(ReaderTest, ReadIntegerTakesAtMost32Bytes) {
  forEverySplit(
      [](std::size_t block) {
        TextFile file;
        openMemory(file, std::string(32, '0') + "7 9", block);
        EXPECT_EQ(readInteger(file), 0);
        EXPECT_EQ(readInteger(file), 7);
        EXPECT_EQ(readInteger(file), 9);
      },
      kBlockSizes);
}

TEST_F(ReaderTest, ReadIntegerStopsAtCode26) {
  TextFile file;
  openMemory(file,
             "5\x1a"
             "6");
  EXPECT_EQ(readInteger(file), 5);
  EXPECT_TRUE(atEnd(file));
  EXPECT_EQ(readInteger(file), 0);
}

TEST_F(ReaderTest, ReadIntegerRecords106ForATokenThatIsNoInteger) {
  for (const char* data : {"7x", "3.5",
                           "\xEF\xBB\xBF"
                           "3",
                           "2147483648", "-"}) {
    TextFile file;
    openMemory(file, data);
    readInteger(file);
    EXPECT_EQ(ioCode, 106) << data;
    ioCode = 0;
  }
}

TEST_F(ReaderTest, SkipLineEndsAtALineFeedOnly) {
  struct {
    std::string data;
    std::string rest;
  } cases[] = {
      {"ab\r\ncd", "cd"}, {"ab\ncd", "cd"}, {"ab\rcd\nef", "ef"}, {"ab", ""}, {"ab\x1a\ncd", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.data);
    forEverySplit(
        [&](std::size_t block) {
          TextFile file;
          openMemory(file, c.data, block);
          skipLine(file);
          EXPECT_EQ(readRest(file), c.rest);
        },
        kBlockSizes);
  }
}

TEST_F(ReaderTest, AFailedReadIsRecordedAndEndsTheOperationAsAtTheEnd) {
  TextFile file;
  openMemory(file, "abcdef\n", 2, 3, 1005);
  EXPECT_EQ(readLine(file), "abc");
  EXPECT_EQ(ioCode, 1005);
  EXPECT_THROW(ioTest(), EInOutError);
  // The next operation tries the read again, and fails again.
  EXPECT_EQ(readChar(file), kEndOfData);
  EXPECT_EQ(ioCode, 1005);
  ioCode = 0;
}

TEST_F(ReaderTest, CloseRecords103WhenNothingIsOpen) {
  TextFile file;
  file.close();
  EXPECT_EQ(ioCode, 103);
  ioCode = 0;
  openMemory(file, "x");
  file.close();
  EXPECT_EQ(ioCode, 0);
  file.close();
  EXPECT_EQ(ioCode, 103);
  ioCode = 0;
}

TEST_F(ReaderTest, ReadingAFileNotOpenForReadingRecords104) {
  TextFile never;
  TextFile closed;
  openMemory(closed, "x");
  closed.close();
  for (TextFile* file : {&never, &closed}) {
    ioCode = 0;
    EXPECT_EQ(readChar(*file), kEndOfData);
    EXPECT_EQ(ioCode, 104);
    ioCode = 0;
    EXPECT_EQ(readInteger(*file), 0);
    EXPECT_EQ(ioCode, 104);
    ioCode = 0;
    EXPECT_EQ(readLine(*file), "");
    EXPECT_EQ(ioCode, 104);
  }
  ioCode = 0;
}

TEST(IoTestTest, RaisesThePendingCodeOnceAndTheLastCodeWins) {
  recordIoCode(2);
  recordIoCode(106);
  try {
    ioTest();
    FAIL() << "ioTest did not raise";
  } catch (const EInOutError& failure) {
    EXPECT_EQ(failure.code(), 106);
    EXPECT_EQ(failure.message(), "Invalid numeric input");
  }
  EXPECT_EQ(ioCode, 0);
  EXPECT_NO_THROW(ioTest());
}

}  // namespace
