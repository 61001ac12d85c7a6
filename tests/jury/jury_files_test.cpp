// The jury's files through the functions that the package tool calls: the
// answer it writes in either line end, and the refusals with their reasons.
#include "jury/jury_files.h"

#include <gtest/gtest.h>

#include <fstream>

#include "frontends/verdict_details.h"
#include "support/temporary_directory.h"
#include "support/whole_file.h"

namespace {

class JuryFiles : public testing::Test {
 protected:
  void SetUp() override { directory_ = makeTemporaryDirectory("jury-files"); }
  void TearDown() override { removeTemporaryDirectory(directory_); }

  std::string file(const std::string& name, const std::string& bytes) {
    std::string path = directory_ + "/" + name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  std::string path(const std::string& name) const { return directory_ + "/" + name; }

 private:
  std::string directory_;
};

const std::string kExample = "2 2 2\r\n12 34\r\n31 56\r\n";

TEST_F(JuryFiles, AnswerInEitherLineEndPassesTheCheck) {
  std::string input = file("in.txt", kExample);
  for (auto [ends, expected] :
       {std::pair{LineEnds::CrLf, "2\r\n12 13 31\r\n"}, std::pair{LineEnds::Lf, "2\n12 13 31\n"}}) {
    std::string reason;
    ASSERT_TRUE(writeAnswerFile(input, path("ans.txt"), ends, reason)) << reason;
    EXPECT_EQ(readWholeFile(path("ans.txt")), expected);
    std::string message;
    EXPECT_TRUE(checkAnswerFile(input, path("ans.txt"), message)) << message;
  }
}

TEST_F(JuryFiles, AnswerReplacesALongerFile) {
  std::string input = file("in.txt", kExample);
  file("ans.txt", std::string(100, 'x'));
  std::string reason;
  ASSERT_TRUE(writeAnswerFile(input, path("ans.txt"), LineEnds::Lf, reason)) << reason;
  EXPECT_EQ(readWholeFile(path("ans.txt")), "2\n12 13 31\n");
}

TEST_F(JuryFiles, NoAnswerWithoutATripAndNoFileWritten) {
  std::string input = file("in.txt", "2 1 1\n12\n05\n");
  std::string reason;
  EXPECT_FALSE(writeAnswerFile(input, path("ans.txt"), LineEnds::Lf, reason));
  EXPECT_EQ(reason, "no trip is possible: no school route has 2 digits without a leading 0");
  EXPECT_FALSE(readWholeFile(path("ans.txt")));
}

TEST_F(JuryFiles, AnswerThatCannotBeCreated) {
  std::string input = file("in.txt", kExample);
  std::string reason;
  std::string target = path("missing/ans.txt");
  EXPECT_FALSE(writeAnswerFile(input, target, LineEnds::Lf, reason));
  EXPECT_EQ(reason, "Check failed: answer file " + quotedBytes(target) +
                        ": EInOutError: Invalid filename.");
}

TEST_F(JuryFiles, ValidationOfAFileAndOfAMissingOne) {
  std::string message;
  EXPECT_TRUE(validateTaskInput(file("in.txt", kExample), message)) << message;
  EXPECT_FALSE(validateTaskInput(path("none.txt"), message));
  EXPECT_EQ(message, "Check failed: task input file " + quotedBytes(path("none.txt")) +
                         ": EInOutError: File not found.");
}

}  // namespace
