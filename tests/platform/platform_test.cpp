// The host layer on the host it was built for (natively, and under Wine for
// the Windows build): the codes that the verifier's messages rest on, the
// kinds of files and the reads of at most the size asked for.
#include "platform/platform.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/temporary_directory.h"

namespace fs = std::filesystem;

namespace {

#ifdef _WIN32
constexpr const char* kCharacterDevice = "NUL";
constexpr const char* kProgramName = "unit_tests.exe";
#else
constexpr const char* kCharacterDevice = "/dev/null";
constexpr const char* kProgramName = "unit_tests";
#endif

class PlatformTest : public testing::Test {
 protected:
  void SetUp() override { directory_ = makeTemporaryDirectory("verifier-platform"); }
  void TearDown() override { removeTemporaryDirectory(directory_.string()); }
  std::string path(const std::string& name) const { return (directory_ / name).string(); }

  // Creates a file with the given bytes through the host layer.
  void create(const std::string& name, const std::string& bytes) {
    platform::Handle handle = 0;
    platform::CreatedFile created;
    ASSERT_EQ(platform::createForWriting(path(name), handle, created), 0);
    ASSERT_EQ(platform::write(handle, bytes.data(), bytes.size(), &created), 0);
    ASSERT_EQ(platform::close(handle, &created), 0);
  }

  fs::path directory_;
};

TEST_F(PlatformTest, OpeningFailuresGiveTheVerifiersCodes) {
  fs::create_directories(directory_ / "folder");
  struct Case {
    std::string name;
    platform::Code code;
  };
  for (const Case& c :
       {Case{"missing.txt", 2}, Case{"nowhere/missing.txt", 3}, Case{"folder", 5}}) {
    platform::Handle handle = 0;
    EXPECT_EQ(platform::openForReading(path(c.name), handle), c.code) << c.name;
  }
  platform::Handle handle = 0;
  platform::CreatedFile created;
  EXPECT_EQ(platform::createForWriting(path("nowhere/report"), handle, created), 3);
  EXPECT_EQ(platform::createForWriting(path("folder"), handle, created), 5);
}

TEST_F(PlatformTest, ReadsAtMostTheSizeAskedForThenTheEnd) {
  create("data", std::string(300, 'x'));
  platform::Handle handle = 0;
  ASSERT_EQ(platform::openForReading(path("data"), handle), 0);
  char buffer[128];
  std::size_t counts[4] = {};
  for (std::size_t& count : counts) {
    ASSERT_EQ(platform::read(handle, buffer, sizeof buffer, count), 0);
  }
  EXPECT_EQ(counts[0], 128u);
  EXPECT_EQ(counts[1], 128u);
  EXPECT_EQ(counts[2], 44u);
  EXPECT_EQ(counts[3], 0u);
  EXPECT_EQ(platform::close(handle), 0);
}

TEST_F(PlatformTest, CreatingCutsAnExistingFileToLengthZero) {
  create("report", std::string(1000, 'o'));
  create("report", "new\r\n");
  EXPECT_EQ(fs::file_size(directory_ / "report"), 5u);
}

TEST_F(PlatformTest, TellsADiskFileFromACharacterDevice) {
  platform::Handle handle = 0;
  platform::CreatedFile created;
  ASSERT_EQ(platform::createForWriting(path("report"), handle, created), 0);
  EXPECT_EQ(created.kind, platform::FileKind::Disk);
  EXPECT_EQ(platform::fileKind(handle), platform::FileKind::Disk);
  EXPECT_EQ(platform::close(handle, &created), 0);
  ASSERT_EQ(platform::createForWriting(kCharacterDevice, handle, created), 0);
  EXPECT_EQ(created.kind, platform::FileKind::Character);
  EXPECT_EQ(platform::fileKind(handle), platform::FileKind::Character);
  EXPECT_EQ(platform::close(handle, &created), 0);
}

TEST(PlatformProcessTest, NamesTheProgramFileWithoutItsDirectory) {
  EXPECT_EQ(platform::programFileName(nullptr), kProgramName);
}

TEST(PlatformProcessTest, LeavesAsciiTextUnchangedForTheConsole) {
  const std::string text = "Exception EInOutError in module verifier.exe at 0000ABCD.\r\n";
  EXPECT_EQ(platform::toConsoleCharset(text), text);
}

}  // namespace
