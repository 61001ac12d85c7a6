// The jury's files through the functions that the package tool calls: the
// answer it writes in either line end, and the refusals with their reasons.
#include "jury/jury_files.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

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

// A route of 40000 digits, more than the reading keeps of each: `start`, then
// 5s with the digits at the given places changed.
std::string farRoute(const std::string& start, std::vector<std::pair<std::size_t, char>> changes) {
  std::string route = start + std::string(40000 - start.size(), '5');
  for (auto [at, digit] : changes) route[at] = digit;
  return route;
}

TEST_F(JuryFiles, CheckLooksTheTripsEndsUpInTheWholeRoutes) {
  // Every route here is a rearrangement of every other (a 1, a 9, a 4, a 6,
  // the rest 5s), so each home route is one transfer from each school route
  // and the least count is 1; only the lists tell a trip's ends apart. Routes
  // of one start differ only far beyond the kept bytes, so their pairs are
  // read whole; a route of a start of its own is decided by its first bytes
  // and stays where the reading left it.
  std::string home1 = farRoute("915", {{30000, '4'}, {39990, '6'}});
  std::string home2 = farRoute("915", {{30000, '6'}, {39990, '4'}});
  std::string home3 = farRoute("195", {{35000, '4'}, {39995, '6'}});
  std::string school1 = farRoute("915", {{31000, '4'}, {39000, '6'}});
  std::string school2 = farRoute("915", {{31000, '6'}, {39000, '4'}});
  std::string school3 = farRoute("519", {{36000, '4'}, {39997, '6'}});
  // Of the start and the digits of home3 and school3, on no list.
  std::string strangerAtHome = farRoute("195", {{35000, '6'}, {39995, '4'}});
  std::string strangerAtSchool = farRoute("519", {{36000, '6'}, {39997, '4'}});
  std::string input = file("in.txt", "40000 3 3\n" + home1 + " " + home2 + " " + home3 + "\n" +
                                         school1 + " " + school2 + " " + school3 + "\n");
  struct Trip {
    const char* name;
    std::string from;
    std::string to;
    bool accepted;
  };
  const Trip trips[] = {
      {"FirstHomeToFirstSchool", home1, school1, true},
      {"SecondHomeToSecondSchool", home2, school2, true},
      {"EndsLeftWhereTheReadingLeftThem", home3, school3, true},
      {"StartOnNoList", strangerAtHome, school1, false},
      {"EndOnNoList", home1, strangerAtSchool, false},
      {"ListsSwapped", school1, home1, false},
  };
  for (const Trip& trip : trips) {
    std::string answer = file("ans.txt", "1\n" + trip.from + " " + trip.to + "\n");
    std::string message;
    EXPECT_EQ(checkAnswerFile(input, answer, message), trip.accepted)
        << trip.name << ": " << message;
    if (!trip.accepted) {
      EXPECT_TRUE(message.starts_with("the jury's trip is refused: "))
          << trip.name << ": " << message;
    }
  }
}

}  // namespace
