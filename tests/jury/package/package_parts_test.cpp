// The package's pure parts, each against its own truth: the limits derived
// from the tests' sizes, the time as the formats write it, the name rule of
// test files, the zip's bytes read back field by field, the largest answer
// that a format takes, and the settings files of each format (CMS's
// task.yaml, ejudge's problem section, the completed problem.yaml).
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "jury/package/package_formats.h"
#include "jury/package/package_limits.h"
#include "jury/package/staged_folder.h"
#include "jury/package/tests_folder.h"
#include "jury/package/zip_writer.h"
#include "support/temporary_directory.h"

namespace {

namespace fs = std::filesystem;
// Typed as the widest unsigned integer, so the sizes built from it in the table, such as 300 *
// kMib, are worked out in the type that the test sizes use.
constexpr std::uintmax_t kMib = 1 << 20;

// One largest test and the limits expected for it.
struct LimitsCase {
  const char* name;
  // Bytes. The second is the input and the answer together, so it must not be below the first: the
  // input's size is found by subtraction, which would wrap round in an unsigned type.
  std::uintmax_t answer, test;
  package::GivenLimits given;
  // The expected limits, in the units that the settings files are given: milliseconds and whole
  // MiB.
  std::uint32_t milliseconds, memoryMib, outputMib;
};

// Holds no state; the sizes are built anew in the test for each row.
class DerivedLimits : public testing::TestWithParam<LimitsCase> {};

// Records the row's test and then a tiny one, and compares the limits derived from the two with
// the hand-worked numbers.
TEST_P(DerivedLimits, FitTheLargestTest) {
  const LimitsCase& c = GetParam();
  package::TestSizes sizes;
  // The input's share comes first, then the answer's: for Tiny, 29 - 11 = 18 bytes of input and 11
  // of answer.
  sizes.add(c.test - c.answer, c.answer);
  // A smaller test added last must not lower the limits: they follow the largest test, not the
  // latest.
  sizes.add(1, 1);
  const package::Limits limits = package::limitsFor(sizes, c.given);
  // Whole blocks of 16 MiB count, rounded down: one byte below 16 MiB still gives 1000, and 16 MiB
  // gives 2000. LargeTask has 300 MiB, which is 18 whole blocks, so 1 + 18 = 19 seconds.
  EXPECT_EQ(limits.timeMilliseconds, c.milliseconds);
  // For LargeTask, 2 x 300 + 64 = 664 MiB, raised to the next multiple of 64, 704. A given limit
  // is taken as it is: 100 stays 100, neither raised to 256 nor rounded to a step.
  EXPECT_EQ(limits.memoryMib, c.memoryMib);
  // Rounded up to a whole MiB: an answer of 4 MiB and one byte doubles to 8 MiB and two bytes, so
  // the limit is 9. The given limits hold no output size, so GivenLimitsWin still gets 2 x 100 =
  // 200.
  EXPECT_EQ(limits.outputMib, c.outputMib);
}

// Worked by hand from the rule: output 2 x answer (at least 8 MiB); memory
// 2 x (input + answer) + 64 MiB in steps of 64 (at least 256); time 1 s plus
// 1 s per 16 MiB of input and answer.
INSTANTIATE_TEST_SUITE_P(
    Sizes, DerivedLimits,
    testing::Values(LimitsCase{"Tiny", 11, 29, {}, 1000, 256, 8},
                    LimitsCase{"AnswerJustAboveFourMib", 4 * kMib + 1, 5 * kMib, {}, 1000, 256, 9},
                    LimitsCase{"NineMegabyteTrip", 9 * 1000 * 1000, 10 * kMib, {}, 1000, 256, 18},
                    LimitsCase{"LargeTask", 100 * kMib, 300 * kMib, {}, 19000, 704, 200},
                    LimitsCase{"JustBelowSixteenMib", kMib, 16 * kMib - 1, {}, 1000, 256, 8},
                    LimitsCase{"SixteenMib", kMib, 16 * kMib, {}, 2000, 256, 8},
                    LimitsCase{
                        "GivenLimitsWin", 100 * kMib, 300 * kMib, {2.5, 100}, 2500, 100, 200}),
    [](const auto& param) { return std::string(param.param.name); });

// The text goes into settings files that take seconds, while the limits are kept in whole
// milliseconds.
TEST(SecondsText, IsTheShortestDecimal) {
  EXPECT_EQ(package::secondsText(1000), "1");
  // Zeros before the point belong to the number; dropping trailing zeros without regard to the
  // point would turn 10 into 1.
  EXPECT_EQ(package::secondsText(10000), "10");
  EXPECT_EQ(package::secondsText(2500), "2.5");
  // A time below one second keeps its 0 before the point.
  EXPECT_EQ(package::secondsText(250), "0.25");
  // The fraction is padded to three places before its trailing zeros go, or 1001 would come out as
  // 1.1.
  EXPECT_EQ(package::secondsText(1001), "1.001");
}

// The accepted names show that a letter, a digit or an underscore can begin a name, and that dots
// and dashes can stand further in; the refused ones fix the borders of that rule.
TEST(PackageFileName, FollowsTheFormatsRule) {
  for (const char* name : {"a", "01-example", "Z_9.in", "_x", "a.b-c", "x.ans"}) {
    EXPECT_TRUE(package::isPackageFileName(name)) << name;
  }
  // A dot or a dash is refused at the beginning though it is accepted later in a name. The
  // accented letter is two bytes of UTF-8, both outside ASCII, and both kinds of slash are refused
  // whatever the host.
  for (const char* name : {"", ".hidden", "-dash", "with space", "caf\xC3\xA9", "a/b", "a\\b",
                           "tab\t", "semi;colon"}) {
    EXPECT_FALSE(package::isPackageFileName(name)) << name;
  }
  // The length limit is inclusive: 255 bytes pass and 256 do not.
  EXPECT_TRUE(package::isPackageFileName(std::string(255, 'a')));
  EXPECT_FALSE(package::isPackageFileName(std::string(256, 'a')));
}

// Reads a little-endian 16-bit field, as zip stores its numbers. The cast to unsigned char
// matters: where char is signed, a byte such as 0xE8 would otherwise become negative and could not
// stand for its value.
std::uint32_t at16(const std::string& bytes, std::size_t i) {
  const auto low = std::uint32_t{static_cast<unsigned char>(bytes[i])};
  const auto high = std::uint32_t{static_cast<unsigned char>(bytes[i + 1])};
  return low | high << 8;
}
// Two 16-bit halves, the low one first: the bytes 50 4B 03 04 give 0x04034b50, the signature of a
// local header.
std::uint32_t at32(const std::string& bytes, std::size_t i) {
  return at16(bytes, i) | at16(bytes, i + 2) << 16;
}

// Gives a test a temporary directory of its own, so the tests can reuse names such as pkg without
// meeting each other's files.
class PackageFolder : public testing::Test {
 protected:
  void SetUp() override { root_ = makeTemporaryDirectory("package-parts"); }
  // Runs after the test body, when the folder objects local to it have already been destroyed.
  void TearDown() override { removeTemporaryDirectory(root_.string()); }
  // The parent of the package folder; zips and inputs are put beside that folder, not inside it.
  fs::path root_;
};

// Writes three files, zips them and walks the bytes from front to back: local headers with their
// data, the central directory, then the end record. The offsets come from the expected names and
// sizes, so stray bytes between the parts show up as a wrong signature.
TEST_F(PackageFolder, ZipHoldsEveryFieldAsPromised) {
  package::StagedFolder folder(root_ / "pkg");
  // Filled in by the calls that can fail, and printed with the assertion so that a failure
  // explains itself.
  std::string reason;
  // The folder has to be opened before files are written into it.
  ASSERT_TRUE(folder.open(reason)) << reason;
  // The files are written in the order run, data, a, which is not the sorted order, so the zip's
  // order cannot simply be that of writing.
  ASSERT_TRUE(folder.writeFile("run", "hello", package::Mode::Executable, reason)) << reason;
  // The name in UTF-8 on every host, as the organiser's file names come.
  const fs::path utf8Name(std::u8string(u8"data/caf\u00e9.txt"));
  // An empty file still has to get an entry, with size 0 and CRC 0. Its directory is not made
  // beforehand and gets no entry of its own.
  ASSERT_TRUE(folder.writeFile(utf8Name, "", package::Mode::Data, reason)) << reason;
  ASSERT_TRUE(folder.writeFile("a", "a", package::Mode::Data, reason));
  const fs::path zip = root_ / "pkg.zip";
  ASSERT_TRUE(package::writeZip(folder, zip, reason)) << reason;
  // Binary, so that no host translates line ends and shifts the offsets.
  std::ifstream in(zip, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};

  // Sorted names: a, data/café.txt, run; each local header then its data.
  struct Expected {
    std::string name, data;
    // The mode is octal: 0100644 is a regular file that its owner may write, and 0100755 is one
    // that can be executed as well.
    std::uint32_t crc, flags, mode;
  };
  // Bit 11 of the flags says that a name is UTF-8; it is set just for the name that is not plain
  // ASCII.
  const std::vector<Expected> expected{
      {"a", "a", 0xE8B7BE43u, 0, 0100644},
      {"data/caf\xC3\xA9.txt", "", 0, 1 << 11, 0100644},
      {"run", "hello", 0x3610A686u, 0, 0100755},
  };
  // Start of the current local header. With names of 1, 14 and 3 bytes and data of 1, 0 and 5, the
  // headers start at 0, 32 and 76, and the walk ends at 114.
  std::size_t local = 0;
  // Kept for the central directory, whose entries must point back to these places.
  std::vector<std::size_t> offsets;
  for (const Expected& e : expected) {
    offsets.push_back(local);
    // ASSERT, because after a wrong signature the fields that follow would be read from the wrong
    // place.
    ASSERT_EQ(at32(bytes, local), 0x04034b50u);
    EXPECT_EQ(at16(bytes, local + 6), e.flags) << e.name;
    EXPECT_EQ(at16(bytes, local + 8), 0u) << "stored, not compressed";
    EXPECT_EQ(at16(bytes, local + 10), 0u) << "00:00";
    // Zip packs a date as years since 1980, month and day, so this is 0, 1 and 1. With a fixed
    // date and time, the hour of packing leaves no trace in the zip.
    EXPECT_EQ(at16(bytes, local + 12), (0u << 9) | (1u << 5) | 1u) << "1980-01-01";
    EXPECT_EQ(at32(bytes, local + 14), e.crc) << e.name;
    // The compressed and the plain size are equal because the data is stored as it is.
    EXPECT_EQ(at32(bytes, local + 18), e.data.size());
    EXPECT_EQ(at32(bytes, local + 22), e.data.size());
    // ASSERT again: the name's length decides where the data and the next header begin.
    ASSERT_EQ(at16(bytes, local + 26), e.name.size());
    EXPECT_EQ(bytes.substr(local + 30, e.name.size()), e.name);
    EXPECT_EQ(bytes.substr(local + 30 + e.name.size(), e.data.size()), e.data);
    // A local header has 30 fixed bytes. Nothing else is added, so an extra field or a data
    // descriptor after the file would break the next signature check.
    local += 30 + e.name.size() + e.data.size();
  }
  // The central directory begins right after the last file's data, at 114 here; local keeps that
  // value for the end record's checks.
  std::size_t central = local;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const Expected& e = expected[i];
    ASSERT_EQ(at32(bytes, central), 0x02014b50u);
    // The high byte names the system that made the entry, and 3 is Unix. Unpackers look at it
    // before they read a Unix mode from the attributes.
    EXPECT_EQ(at16(bytes, central + 4) >> 8, 3u) << "made on Unix, so the modes count";
    EXPECT_EQ(at16(bytes, central + 8), e.flags);
    EXPECT_EQ(at16(bytes, central + 14), (1u << 5) | 1u);
    EXPECT_EQ(at32(bytes, central + 16), e.crc);
    // The upper half of the external attributes carries the Unix mode, file type included.
    EXPECT_EQ(at32(bytes, central + 38) >> 16, e.mode) << e.name;
    EXPECT_EQ(at32(bytes, central + 42), offsets[i]);
    EXPECT_EQ(bytes.substr(central + 46, e.name.size()), e.name);
    // 46 fixed bytes and the name, with no extra field or comment: 114 + 47 + 60 + 49 = 270.
    central += 46 + e.name.size();
  }
  ASSERT_EQ(at32(bytes, central), 0x06054b50u);
  // The end record counts the entries twice, for this disk and for the whole archive; a zip in one
  // piece has the same number in both.
  EXPECT_EQ(at16(bytes, central + 8), 3u);
  EXPECT_EQ(at16(bytes, central + 10), 3u);
  // Size of the central directory, 270 - 114 = 156 bytes, followed by the offset where it starts.
  EXPECT_EQ(at32(bytes, central + 12), central - local);
  EXPECT_EQ(at32(bytes, central + 16), local);
  // The end record has 22 bytes without a comment, so the file ends at 292 and nothing may follow.
  EXPECT_EQ(bytes.size(), central + 22);
}

// A file's mode in the zip is the one given to writeFile; what the disk reports, which differs
// between hosts, must not reach the package.
TEST_F(PackageFolder, ModesComeFromThePackageNotTheDisk) {
  package::StagedFolder folder(root_ / "pkg");
  std::string reason;
  ASSERT_TRUE(folder.open(reason));
  ASSERT_TRUE(folder.writeFile("script", "x", package::Mode::Data, reason));
  fs::permissions(folder.pathOf("script"), fs::perms::all);  // as a careless disk would
  ASSERT_TRUE(package::writeZip(folder, root_ / "z.zip", reason));
  std::ifstream in(root_ / "z.zip", std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // The single local entry takes 30 header bytes, 6 for the name "script" and 1 for the data, so
  // the central directory starts at 37.
  const std::size_t central = 30 + 6 + 1;
  EXPECT_EQ(at32(bytes, central + 38) >> 16, 0100644u);
}

// Writes one test twice, first with a limit equal to its answer's size, then with a limit one byte
// lower. The limit is inclusive, so the first is written and the second is refused.
TEST_F(PackageFolder, AnswerLargerThanTheFormatTakesIsRefused) {
  const fs::path input = root_ / "01.in";
  // 18 bytes on every host, as binary mode keeps the LF ends; the sum at the end of the test
  // relies on this size.
  std::ofstream(input, std::ios::binary) << "2 2 2\n12 34\n31 56\n";
  package::PackageRequest request{"trip", {}, {}, {}};
  // The input exists on disk, but no answer is supplied: the 11 bytes come from solving the task.
  request.tests.cases.push_back({"sample", "01", input, {}});
  package::StagedFolder folder(root_ / "pkg");
  std::string reason;
  ASSERT_TRUE(folder.open(reason));
  package::TestSizes sizes;
  // The answer "2\n12 13 31\n" has 11 bytes.
  for (const std::uintmax_t largest : {11u, 10u}) {
    // The files are named after the limit, 11.in and 11.ans, then 10.in and 10.ans, so the second
    // round does not meet the first round's files in the same folder.
    const package::TestLayout layout{[largest](std::size_t, const package::TestCase&) {
                                       return std::pair{fs::path(std::to_string(largest) + ".in"),
                                                        fs::path(std::to_string(largest) + ".ans")};
                                     },
                                     true, LineEnds::Lf, largest};
    const bool written = package::writeTests(request, folder, layout, sizes, reason);
    EXPECT_EQ(written, largest == 11) << reason;
  }
  // The loop ends with the limit of 10, so the reason left here is that of the refusal.
  EXPECT_NE(reason.find("its answer of 11 bytes is larger than the format takes (10 bytes)"),
            std::string::npos)
      << reason;
  // The same sizes object goes through both rounds, and the largest values stay those of this one
  // test: 11 for the answer, 11 + 18 = 29 with the input.
  EXPECT_EQ(sizes.largestAnswer, 11u);
  EXPECT_EQ(sizes.largestTest, 11u + 18u);
}

// The folder is opened and filled but not published. Leaving the inner block destroys it, which
// must remove the nested directories and whatever it staged under the parent.
TEST_F(PackageFolder, UnpublishedFolderLeavesNothing) {
  {
    package::StagedFolder folder(root_ / "pkg");
    std::string reason;
    ASSERT_TRUE(folder.open(reason));
    ASSERT_TRUE(folder.writeFile("a/b/c", "x", package::Mode::Data, reason));
  }
  // Has to stand after the block, since the cleaning is done by the destructor.
  EXPECT_TRUE(fs::is_empty(root_));
}

}  // namespace

namespace {

// A test brings an input and an answer, and a zip's end record counts entries in 16 bits. 32736
// tests are 65472 files, which with the package's other files is too many, while 32735 still fit.
// The number is judged before a test is read, so no real inputs are needed.
TEST_F(PackageFolder, TooManyTestsForTheZipAreRefusedBeforeAnyIsWritten) {
  for (const std::size_t count : {std::size_t{32735}, std::size_t{32736}}) {
    package::PackageRequest request{"trip", {}, {}, {}};
    for (std::size_t i = 0; i < count; ++i) {
      // The same absent input for the whole list: opening it fails, which shows whether the writer
      // got as far as the tests.
      request.tests.cases.push_back({"secret", std::to_string(i), root_ / "absent.in", {}});
    }
    package::StagedFolder folder(root_ / "pkg");
    std::string reason;
    ASSERT_TRUE(folder.open(reason));
    std::vector<std::string> notes;
    // False in both rounds, so the reason has to tell the two refusals apart.
    EXPECT_FALSE(package::writeProblemPackage(request, folder, notes, reason));
    if (count == 32735) {
      // Let through to the tests, whose first input is missing.
      EXPECT_NE(reason.find("absent.in"), std::string::npos) << reason;
    } else {
      EXPECT_NE(reason.find("more than its zip can"), std::string::npos) << reason;
      // Refused before writing: the staging folder holds no file, not even a settings file.
      EXPECT_TRUE(fs::is_empty(folder.staging()));
    }
  }
}

}  // namespace

namespace {

// A request for `name` with tests of the groups given, in that order; the
// settings files read no test, only their number and groups.
package::PackageRequest requestOf(const std::string& name, const std::vector<std::string>& groups) {
  package::PackageRequest request{name, {}, {}, {}};
  // The index serves as the test's name, and a group's place in the list becomes its test's place,
  // from 0, which the CMS rows rely on for the public tests.
  for (std::size_t i = 0; i < groups.size(); ++i) {
    request.tests.cases.push_back({groups[i], std::to_string(i), {}, {}});
  }
  return request;
}

// Shared by the CMS and the ejudge tests, since both settings files are made from the same
// request, title and limits.
struct SettingsCase {
  const char* name;
  std::string taskName;
  // One entry per test; its length is the number of tests.
  std::vector<std::string> groups;
  std::string title;
  package::Limits limits;
  // The whole file, so a key that is missing, added or moved fails the case.
  std::string written;
};

// GoogleTest uses this operator to print a parameter, so a failure shows the case's name instead
// of a dump of the object.
std::ostream& operator<<(std::ostream& out, const SettingsCase& c) {
  return out << c.name;
}

class CmsTaskYaml : public testing::TestWithParam<SettingsCase> {};

// Compares the text as a whole, without touching the disk. Samples at places 0 and 1 give "0,1",
// and 2500 milliseconds become 2.5. In a title, quotes get a backslash and a line break becomes a
// blank, so the value stays on its line.
TEST_P(CmsTaskYaml, HoldsTheTaskForTheLoader) {
  const SettingsCase& c = GetParam();
  EXPECT_EQ(package::cmsTaskYaml(requestOf(c.taskName, c.groups), c.title, c.limits), c.written);
}

// Written by hand from what CMS's loader reads: the samples' places (from 0)
// are the public tests, standard input and output are the empty file names,
// the time in seconds, the memory in MiB, no output limit (CMS has none), no
// tokens.
INSTANTIATE_TEST_SUITE_P(
    Tasks, CmsTaskYaml,
    testing::Values(
        SettingsCase{"TheExample",
                     "schooltrip",
                     {"sample", "secret", "secret", "secret"},
                     "Trip to school",
                     {1000, 256, 8},
                     "name: schooltrip\ntitle: \"Trip to school\"\nn_input: 4\n"
                     "public_testcases: \"0\"\ninfile: \"\"\noutfile: \"\"\ntime_limit: 1\n"
                     "memory_limit: 256\ntoken_mode: disabled\nscore_mode: max\n"
                     "primary_language: en\n"},
        SettingsCase{"TwoSamplesAndTheOrganisersLimits",
                     "trip",
                     {"sample", "sample", "secret"},
                     "trip",
                     {2500, 100, 8},
                     "name: trip\ntitle: \"trip\"\nn_input: 3\npublic_testcases: \"0,1\"\n"
                     "infile: \"\"\noutfile: \"\"\ntime_limit: 2.5\nmemory_limit: 100\n"
                     "token_mode: disabled\nscore_mode: max\nprimary_language: en\n"},
        SettingsCase{"NoSampleAndALargeTest",
                     "t9",
                     {"secret", "secret"},
                     "Nine",
                     {19000, 704, 200},
                     "name: t9\ntitle: \"Nine\"\nn_input: 2\npublic_testcases: \"\"\n"
                     "infile: \"\"\noutfile: \"\"\ntime_limit: 19\nmemory_limit: 704\n"
                     "token_mode: disabled\nscore_mode: max\nprimary_language: en\n"},
        SettingsCase{"ATitleWithQuotesAndALineBreak",
                     "trip",
                     {"sample"},
                     "The \"short\" trip\nhome",
                     {250, 256, 8},
                     "name: trip\ntitle: \"The \\\"short\\\" trip home\"\nn_input: 1\n"
                     "public_testcases: \"0\"\ninfile: \"\"\noutfile: \"\"\ntime_limit: 0.25\n"
                     "memory_limit: 256\ntoken_mode: disabled\nscore_mode: max\n"
                     "primary_language: en\n"}),
    [](const auto& param) { return std::string(param.param.name); });

class EjudgeProblemSection : public testing::TestWithParam<SettingsCase> {};

// Takes the same arguments as the CMS test but other units: the time stays in milliseconds, and
// sizes carry an M. The memory limit is written twice, for the process and for its stack, so 704
// gives 704M in both keys.
TEST_P(EjudgeProblemSection, HoldsTheProblemForServeCfg) {
  const SettingsCase& c = GetParam();
  EXPECT_EQ(package::ejudgeProblemSection(requestOf(c.taskName, c.groups), c.title, c.limits),
            c.written);
}

// Written by hand from ejudge's keys: the tests NNN.dat with their answers
// NNN.ans beside them for the checker, the time in milliseconds, the memory
// for the whole process and for its stack, the output's size, each in MiB.
INSTANTIATE_TEST_SUITE_P(
    Problems, EjudgeProblemSection,
    testing::Values(
        SettingsCase{"TheExample",
                     "schooltrip",
                     {"sample", "secret"},
                     "Trip to school",
                     {1000, 256, 8},
                     "[problem]\nshort_name = \"schooltrip\"\nlong_name = \"Trip to school\"\n"
                     "use_stdin = 1\nuse_stdout = 1\ntest_sfx = \".dat\"\nuse_corr = 1\n"
                     "corr_sfx = \".ans\"\ncheck_cmd = \"verifier-ejudge\"\nscoring_checker = 0\n"
                     "time_limit_millis = 1000\nmax_vm_size = 256M\nmax_stack_size = 256M\n"
                     "max_file_size = 8M\n"},
        SettingsCase{"ALargeTest",
                     "t9",
                     {"secret"},
                     "Nine",
                     {19000, 704, 200},
                     "[problem]\nshort_name = \"t9\"\nlong_name = \"Nine\"\nuse_stdin = 1\n"
                     "use_stdout = 1\ntest_sfx = \".dat\"\nuse_corr = 1\ncorr_sfx = \".ans\"\n"
                     "check_cmd = \"verifier-ejudge\"\nscoring_checker = 0\n"
                     "time_limit_millis = 19000\nmax_vm_size = 704M\nmax_stack_size = 704M\n"
                     "max_file_size = 200M\n"},
        // A title cannot end its value and start a key of its own.
        SettingsCase{"ATitleThatTriesToAddAKey",
                     "trip",
                     {"sample"},
                     "a\\b \"c\"\ncheck_cmd = \"x",
                     {2500, 100, 9},
                     "[problem]\nshort_name = \"trip\"\n"
                     "long_name = \"a\\\\b \\\"c\\\" check_cmd = \\\"x\"\nuse_stdin = 1\n"
                     "use_stdout = 1\ntest_sfx = \".dat\"\nuse_corr = 1\ncorr_sfx = \".ans\"\n"
                     "check_cmd = \"verifier-ejudge\"\nscoring_checker = 0\n"
                     "time_limit_millis = 2500\nmax_vm_size = 100M\nmax_stack_size = 100M\n"
                     "max_file_size = 9M\n"}),
    [](const auto& param) { return std::string(param.param.name); });

// A case for the settings file that starts from the authors' own text instead of from a request.
struct ProblemYamlCase {
  const char* name;
  // The full text of the authors' file; empty stands for authors who give none.
  std::string authors;
  package::Limits limits;
  std::string written;
};

std::ostream& operator<<(std::ostream& out, const ProblemYamlCase& c) {
  return out << c.name;
}

class ProblemPackageYaml : public testing::TestWithParam<ProblemYamlCase> {};

// Feeds the authors' text through the completion and compares the whole result. Where they set
// memory to 1024 and the derived limit is 256, 1024 stays and only the output limit of 8 is added
// under the same key. Comment lines of theirs are not carried over.
TEST_P(ProblemPackageYaml, IsTheAuthorsFileCompleted) {
  const ProblemYamlCase& c = GetParam();
  std::string written;
  std::string reason;
  // The name "trip" is used where the authors' text has none; a name of theirs, such as Trip,
  // wins. ASSERT, because the text is worth comparing only when the call succeeds.
  ASSERT_TRUE(package::problemPackageYaml(c.authors, "trip", c.limits, written, reason)) << reason;
  EXPECT_EQ(written, c.written);
}

// Written by hand: the package's output validator judges every output, so
// `validation: custom` stands in place of the authors' own (one key, where
// theirs stood); the name and the memory and output limits are added at the
// end of their mapping where the authors give none, and the authors' own are
// kept. The time limit goes to .timelimit, not here.
INSTANTIATE_TEST_SUITE_P(
    AuthorsFiles, ProblemPackageYaml,
    testing::Values(
        ProblemYamlCase{
            "NoAuthorsFile",
            "",
            {1000, 256, 8},
            "name: \"trip\"\nvalidation: custom\nlimits:\n  memory: 256\n  output: 8\n"},
        ProblemYamlCase{"TheExamplesSettings",
                        "# The authors' settings.\nname: Trip to school\n"
                        "author: The verifier authors\nlicense: cc by\n",
                        {1000, 256, 8},
                        "name: Trip to school\nauthor: The verifier authors\nlicense: cc by\n"
                        "validation: custom\nlimits:\n  memory: 256\n  output: 8\n"},
        ProblemYamlCase{"TheAuthorsValidationReplacedWhereItStands",
                        "name: Trip\nvalidation: default\nauthor: A\n",
                        {1000, 256, 8},
                        "name: Trip\nvalidation: custom\nauthor: A\n"
                        "limits:\n  memory: 256\n  output: 8\n"},
        ProblemYamlCase{"TheAuthorsValidationWithItsFlags",
                        "validation: custom score\nvalidator_flags: float_tolerance 1e-6\n",
                        {1000, 256, 8},
                        "validation: custom\nvalidator_flags: float_tolerance 1e-6\n"
                        "name: \"trip\"\nlimits:\n  memory: 256\n  output: 8\n"},
        ProblemYamlCase{"TheAuthorsMemoryKeptTheOutputAdded",
                        "name: Trip\nlimits:\n  memory: 1024\n",
                        {1000, 256, 8},
                        "name: Trip\nlimits:\n  memory: 1024\n  output: 8\nvalidation: custom\n"},
        ProblemYamlCase{"TheAuthorsLimitsAndValidation",
                        "limits:\n  time_multiplier: 5\n  memory: 2048\n  output: 64\n"
                        "validation: default\n",
                        {19000, 704, 200},
                        "limits:\n  time_multiplier: 5\n  memory: 2048\n  output: 64\n"
                        "validation: custom\nname: \"trip\"\n"},
        ProblemYamlCase{"ALargeTestsLimits",
                        "name: Trip\n",
                        {19000, 704, 200},
                        "name: Trip\nvalidation: custom\nlimits:\n  memory: 704\n  output: 200\n"}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
