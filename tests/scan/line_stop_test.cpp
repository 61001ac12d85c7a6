#include "scan/line_stop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "scan/scan_forms.h"

namespace {

std::size_t expectedStop(const std::string& data, std::size_t from, bool carriageReturnStops) {
  auto stops = [&](char c) {
    return c == '\n' || c == '\x1a' || (carriageReturnStops && c == '\r');
  };
  return static_cast<std::size_t>(
      std::find_if(data.begin() + static_cast<std::ptrdiff_t>(from), data.end(), stops) -
      data.begin());
}

// Every form against the plain definition, from every start in `data`.
void expectBothFormsFind(const std::string& data) {
  const char* base = data.data();
  const char* end = base + data.size();
  for (ScanForm form : scanForms()) {
    const ScanKernels& kernels = scanKernels(form);
    for (std::size_t from = 0; from <= data.size(); ++from) {
      std::size_t stop = expectedStop(data, from, true);
      std::size_t lineEnd = expectedStop(data, from, false);
      EXPECT_EQ(kernels.findLineStop(base + from, end) - base, stop)
          << "from " << from << ", " << scanFormName(form);
      EXPECT_EQ(kernels.findLineEnd(base + from, end) - base, lineEnd)
          << "from " << from << ", " << scanFormName(form);
    }
  }
}

TEST(LineStopTest, FindsEachStopByteInEveryPlaceOfAVector) {
  // Each stop byte, and a near miss, at every offset of 0..130 bytes, so that
  // it falls in the 64-byte loop, the 16-byte loop and the tail.
  for (char stop : {'\n', '\r', '\x1a', '\x0b', '\x1b', '\x8a'}) {
    for (std::size_t at = 0; at < 130; ++at) {
      std::string data(130, '7');
      data[at] = stop;
      SCOPED_TRACE(testing::Message() << "byte " << int(stop) << " at " << at);
      expectBothFormsFind(data);
    }
  }
}

TEST(LineStopTest, NoStopGivesTheEnd) {
  for (std::size_t size : {0u, 1u, 15u, 16u, 63u, 64u, 65u, 200u}) {
    expectBothFormsFind(std::string(size, 'x'));
  }
}

TEST(LineStopTest, RandomBytesAgreeWithThePlainDefinition) {
  std::mt19937 random(5);
  const char alphabet[] = {'\n', '\r', '\x1a', '0', ' ', '\0', '\xff', '\x8d', '\x9a'};
  for (int round = 0; round < 300; ++round) {
    std::string data(random() % 300, 'a');
    for (char& c : data) {
      if (random() % 40 == 0) c = alphabet[random() % sizeof alphabet];
    }
    expectBothFormsFind(data);
  }
}

TEST(LineStopTest, PassesARunOfCarriageReturnsToTheFirstOtherByte) {
  // Runs that end in the 64-byte loop, the vector loop and the tail, before
  // another byte (a line feed among them) or at the end.
  for (std::size_t run = 0; run < 140; ++run) {
    for (const char* after : {"", "\n", "x", "\x1a", "\r\x8d"}) {
      std::string data = std::string(run, '\r') + after + "\r\r";
      const char* end = data.data() + data.size();
      std::size_t expected = std::strlen(after) == 0 ? data.size() : run + (after[0] == '\r');
      for (ScanForm form : scanForms()) {
        EXPECT_EQ(scanKernels(form).passCarriageReturns(data.data(), end) - data.data(), expected)
            << run << ", " << scanFormName(form);
      }
    }
  }
}

// Both forms keep every byte that is no carriage return, in order, and write
// nothing beyond what they keep.
void expectBothFormsDrop(const std::string& data) {
  std::string expected;
  for (char c : data) {
    if (c != '\r') expected += c;
  }
  for (ScanForm form : scanForms()) {
    std::string into(data.size() + 1, '#');
    std::size_t kept =
        scanKernels(form).dropCarriageReturns(into.data(), data.data(), data.data() + data.size());
    EXPECT_EQ(into.substr(0, kept), expected) << scanFormName(form);
    EXPECT_EQ(into.back(), '#') << scanFormName(form);
  }
}

TEST(LineStopTest, DropsCarriageReturnsWhereverTheyStand) {
  // One, two apart and a run of them at every place of 0..130 bytes (the
  // vector loop and the tail), then a vector of them only, one after every
  // byte, and none.
  for (std::size_t at = 0; at < 130; ++at) {
    for (const char* returns : {"\r", "\rx\r", "\r\r\r\r\r\r\r\r\r\r\r\r\r\r\r\r\r"}) {
      std::string data(130, '7');
      data.replace(at, std::strlen(returns), returns);
      data.resize(130);
      SCOPED_TRACE(testing::Message() << "at " << at << ", " << std::strlen(returns));
      expectBothFormsDrop(data);
    }
  }
  std::string alternating;
  for (int i = 0; i < 100; ++i) alternating += i % 2 == 0 ? "5" : "\r";
  for (const std::string& data :
       {std::string(64, '\r'), alternating, std::string(100, 'x'), std::string()}) {
    expectBothFormsDrop(data);
  }
}

TEST(LineStopTest, DropsACarriageReturnAfterOrBeforeEveryByte) {
  // Both places of the carriage returns, at every length to past three
  // vectors of 32 bytes, whole and with the pattern broken at each place: a
  // carriage return made a digit, a digit made a carriage return.
  for (std::size_t first : {std::size_t{0}, std::size_t{1}}) {
    for (std::size_t size = 0; size <= 100; ++size) {
      std::string data(size, '\r');
      for (std::size_t i = 1 - first; i < size; i += 2) data[i] = static_cast<char>('0' + i % 10);
      SCOPED_TRACE(testing::Message() << "from " << first << ", " << size << " bytes");
      expectBothFormsDrop(data);
      for (std::size_t at = 0; at < size; ++at) {
        std::string broken = data;
        broken[at] = broken[at] == '\r' ? '8' : '\r';
        SCOPED_TRACE(testing::Message() << "broken at " << at);
        expectBothFormsDrop(broken);
      }
    }
  }
}

TEST(LineStopTest, DropsRandomCarriageReturnsAsThePlainDefinition) {
  std::mt19937 random(9);
  for (int round = 0; round < 300; ++round) {
    std::string data(random() % 300, '4');
    std::uint32_t share = 1 + random() % 8;
    for (char& c : data) {
      if (random() % share == 0) c = random() % 4 == 0 ? '\n' : '\r';
    }
    expectBothFormsDrop(data);
  }
}

}  // namespace
