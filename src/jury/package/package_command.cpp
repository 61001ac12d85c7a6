/*
 * Checks a call, makes sure that its output would not replace its own sources, then builds the
 * package in a staging place and publishes it. runPackageCommand drives the rest: readCall fills a
 * Call, the format, name and limits are checked, and a chain of steps does the work, stopping at
 * the first that fails. All of them report through the same message. Wrong arguments end in
 * kWrongCall, while a failure in the chain ends in kCommandFailed. The checks of places must stay
 * ahead of createOut and writePackage, the steps that write.
 */
#include "jury/package/package_command.h"

#include <algorithm>
#include <optional>
#include <system_error>

#include "jury/command_status.h"
#include "jury/package/package_formats.h"
#include "jury/package/zip_writer.h"
#include "platform/platform.h"

namespace package {

namespace {

// Written out this is 1048576, seven digits, which is why mibOf takes texts of up to seven
// characters.
constexpr std::uint32_t kLargestMemoryMib = 1 << 20;
constexpr std::uint32_t kLongestTimeMilliseconds = 3600 * 1000;

// The arguments as typed. An empty text stands for an option that was not given, so an option with
// an empty value counts as left out.
struct Call {
  std::string format, name, programs, timeLimit, memoryLimit;
  std::vector<std::string> paths;
};

// Reads the options and the two paths; false with `message` on a wrong call.
bool readCall(const std::vector<std::string>& arguments, Call& call, std::string& message) {
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    // An option given twice keeps its last value, and the value is taken whatever it looks like:
    // "--name --format" sets the name to "--format". Any other argument, an unknown option too, is
    // kept as a path and so falls under the count of two below.
    std::string* option = argument == "--format"         ? &call.format
                          : argument == "--name"         ? &call.name
                          : argument == "--programs"     ? &call.programs
                          : argument == "--time-limit"   ? &call.timeLimit
                          : argument == "--memory-limit" ? &call.memoryLimit
                                                         : nullptr;
    if (option == nullptr) {
      call.paths.push_back(argument);
    } else if (i + 1 < arguments.size()) {
      *option = arguments[++i];
    } else {
      message = argument + " needs a value";
      return false;
    }
  }
  if (call.format.empty() || call.name.empty() || call.paths.size() != 2) {
    message = "usage: verifier-jury package " + packageArguments();
    return false;
  }
  return true;
}

// The short name rule of the problem package format, kept for every
// format: it is also the folder's name, so no path can be made from it.
bool validName(const std::string& name) {
  // all_of also holds for an empty name, which readCall has already refused.
  return std::all_of(name.begin(), name.end(),
                     [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); });
}

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

// "2", "1.5", "0.25": seconds with at most three decimals, above 0 and at
// most an hour.
std::optional<std::uint32_t> millisecondsOf(const std::string& text) {
  // Without a point, find gives npos and the whole text becomes `whole`.
  const std::size_t point = text.find('.');
  const std::string whole = text.substr(0, point);
  const std::string fraction = point == std::string::npos ? "" : text.substr(point + 1);
  // Four digits at most keep the arithmetic far inside 32 bits: 9999 seconds are 9,999,000
  // milliseconds. A part that is missing beside a point is refused, so neither ".5" nor "2."
  // passes.
  if (whole.empty() || whole.size() > 4 || fraction.size() > 3 ||
      (point != std::string::npos && fraction.empty()) ||
      !std::all_of(whole.begin(), whole.end(), isDigit) ||
      !std::all_of(fraction.begin(), fraction.end(), isDigit)) {
    return std::nullopt;
  }
  std::uint32_t milliseconds = static_cast<std::uint32_t>(std::stoul(whole)) * 1000;
  if (!fraction.empty()) {
    // Padding to three digits turns the decimals into milliseconds: "5" becomes "500", "25"
    // becomes "250", and "125" is cut back to "125". So "1.5" gives 1000 + 500 = 1500.
    milliseconds += static_cast<std::uint32_t>(std::stoul((fraction + "00").substr(0, 3)));
  }
  if (milliseconds == 0 || milliseconds > kLongestTimeMilliseconds) return std::nullopt;
  return milliseconds;
}

std::optional<std::uint32_t> mibOf(const std::string& text) {
  // Refusing a leading zero also refuses 0 itself, and the bound on the length keeps stoul from
  // overflowing. A text such as "9999999" passes here and fails against the largest value below.
  if (text.empty() || text.size() > 7 || text[0] == '0' ||
      !std::all_of(text.begin(), text.end(), isDigit)) {
    return std::nullopt;
  }
  const auto mib = static_cast<std::uint32_t>(std::stoul(text));
  if (mib > kLargestMemoryMib) return std::nullopt;
  return mib;
}

// A limit that was not given leaves its field of `given` untouched, which is how limitsFor can
// tell it apart from a given one.
bool readLimits(const Call& call, GivenLimits& given, std::string& message) {
  if (!call.timeLimit.empty()) {
    const auto milliseconds = millisecondsOf(call.timeLimit);
    if (!milliseconds) {
      message = "--time-limit \"" + call.timeLimit +
                "\" is no time in seconds (above 0, at most 3600, at most three decimals)";
      return false;
    }
    given.timeSeconds = *milliseconds / 1000.0;
  }
  if (!call.memoryLimit.empty()) {
    const auto mib = mibOf(call.memoryLimit);
    if (!mib) {
      message = "--memory-limit \"" + call.memoryLimit + "\" is no whole number of MiB from 1 to " +
                std::to_string(kLargestMemoryMib);
      return false;
    }
    given.memoryMib = *mib;
  }
  return true;
}

// The shipped programs lie beside the running one unless --programs says
// otherwise (the packages want the Linux programs, so on Windows it is
// needed).
fs::path programsFolder(const std::string& given) {
  if (!given.empty()) return given;
  // When the host cannot tell the program's path the folder stays empty, and checkPrograms turns
  // that into a message asking for --programs.
  const std::string self = platform::programPath();
  return self.empty() ? fs::path() : fs::path(self).parent_path();
}

bool checkPrograms(const PackageFormat& format, const fs::path& folder, std::string& message) {
  for (const char* program : format.programs) {
    std::error_code error;
    // An empty folder is refused by itself, because joined with a program's name it would mean the
    // current folder. An error from the host counts as a missing program.
    if (folder.empty() || !fs::is_regular_file(folder / program, error)) {
      message = std::string("no ") + program + " in \"" + folder.generic_string() +
                "\": give the folder of the Linux programs with --programs";
      return false;
    }
  }
  return true;
}

// Whether `inner` is `outer` or lies below it, compared as files on the
// disk (a link, a second name of a folder, a relative path all count).
bool liesWithin(const fs::path& inner, const fs::path& outer) {
  std::error_code error;
  // The weak form resolves links in the part of the path that exists and accepts a rest that does
  // not, as for a package not yet written.
  fs::path path = fs::weakly_canonical(fs::absolute(inner, error), error);
  if (error) return false;
  // Climbs from `inner` towards the root and compares each step with `outer`: /a/b/c against /a
  // tries /a/b/c, /a/b and then /a. A step that does not exist makes equivalent report an error
  // and return false, and the climb goes on.
  for (;;) {
    std::error_code different;
    if (fs::equivalent(path, outer, different)) return true;
    // The root is its own parent, so without this test the loop would not end.
    if (path == path.parent_path() || path.empty()) return false;
    path = path.parent_path();
  }
}

// Every path that the command writes or removes, which must not hold or lie
// in what it reads.
std::vector<fs::path> writtenPaths(const fs::path& target, bool zipped) {
  // Each place brings its staging path and the hidden ".old" name beside it. For out/sum with a
  // zip that makes six paths, among them out/.sum.old and out/.sum.zip.old. A change to the names
  // used in publishing must be followed here, or checkPlaces misses a path.
  std::vector<fs::path> paths;
  std::vector<fs::path> places{target};
  if (zipped) places.push_back(target.parent_path() / (target.filename().string() + ".zip"));
  for (const fs::path& place : places) {
    paths.push_back(place);
    paths.push_back(stagingPathOf(place));
    paths.push_back(place.parent_path() / ('.' + place.filename().string() + ".old"));
  }
  return paths;
}

// Tests are compared in both directions, since a place inside TESTS would land among the
// organiser's files and a place around TESTS would replace them. With TESTS work/sum, OUT work and
// NAME sum, the target is the tests folder itself and the call is refused.
bool checkPlaces(const Call& call, const fs::path& programs, const std::vector<fs::path>& written,
                 std::string& message) {
  const fs::path tests = call.paths[0];
  for (const fs::path& place : written) {
    // The package may lie beside the programs, but must not replace their folder.
    const bool overTests = liesWithin(place, tests) || liesWithin(tests, place);
    if (!overTests && !liesWithin(programs, place)) continue;
    message = '"' + place.generic_string() + "\" would be written over what the package reads, \"" +
              (overTests ? tests : programs).generic_string() +
              "\": give an OUT outside TESTS and a NAME that holds neither TESTS nor the programs";
    return false;
  }
  return true;
}

bool createOut(const fs::path& out, std::string& message) {
  std::error_code error;
  fs::create_directories(out, error);
  // The error is tested and not the returned value, which is false also when the folder already
  // exists.
  if (!error) return true;
  message = "cannot create \"" + out.generic_string() + "\": " + error.message();
  return false;
}

// Writes the package beside its place, then puts it and its zip in place
// together.
bool writePackage(const PackageFormat& format, const PackageRequest& request,
                  const fs::path& target, std::vector<std::string>& notes, std::string& message) {
  StagedFolder folder(target);
  if (!folder.open(message) || !format.write(request, folder, notes, message)) return false;
  std::vector<StagedEntry> entries{{folder.staging(), target}};
  std::optional<StagedFile> zip;
  // The zip is made from the staged folder, after the format has written all of it, so both hold
  // the same files.
  if (format.zipped) {
    zip.emplace(target.parent_path() / (request.name + ".zip"));
    if (!zip->open(message) || !writeZip(folder, zip->staging(), message) || !zip->sync(message)) {
      return false;
    }
    entries.push_back({zip->staging(), zip->target()});
  }
  // Both entries go to publish in one call, and only after the folder and the zip have been
  // synced.
  if (!folder.sync(message) || !publish(entries, message)) return false;
  // Reached only after a successful publish; on every earlier return `folder` and `zip` still hold
  // their staged entries when they go out of scope.
  folder.forget();
  if (zip) zip->forget();
  return true;
}

}  // namespace

// Joins the names in the table's order, which gives "problem-package|cms|ejudge".
std::string packageArguments() {
  std::string formats;
  for (const PackageFormat& format : packageFormats()) {
    if (!formats.empty()) formats += '|';
    formats += format.name;
  }
  return "--format " + formats +
         " --name NAME [--time-limit SECONDS] [--memory-limit MIB] [--programs DIR] TESTS OUT";
}

std::string packageFormatsHelp() {
  std::string text;
  for (const PackageFormat& format : packageFormats()) {
    text += "  --format " + std::string(format.name) + ": for " + format.system + "\n";
  }
  return text;
}

int runPackageCommand(const std::vector<std::string>& arguments, std::string& message,
                      std::vector<std::string>& notes) {
  Call call;
  if (!readCall(arguments, call, message)) return kWrongCall;
  const PackageFormat* format = findFormat(call.format);
  if (format == nullptr) {
    message = "unknown format \"" + call.format + "\"; usage: verifier-jury package " +
              packageArguments();
    return kWrongCall;
  }
  if (!validName(call.name)) {
    message = "the name \"" + call.name + "\" must be lower-case letters and digits only";
    return kWrongCall;
  }
  // The tests and the given limits start empty; readLimits fills the latter and readTestsFolder
  // the former.
  PackageRequest request{call.name, {}, programsFolder(call.programs), {}};
  if (!readLimits(call, request.given, message)) return kWrongCall;
  const fs::path out = call.paths[1];
  const fs::path target = out / call.name;
  std::vector<std::string> packageNotes;
  // The order matters: places and programs are checked and the tests read before createOut makes
  // the first change on the disk.
  const bool written =
      checkPlaces(call, request.programs, writtenPaths(target, format->zipped), message) &&
      checkPrograms(*format, request.programs, message) &&
      readTestsFolder(call.paths[0], request.tests, message) && createOut(out, message) &&
      writePackage(*format, request, target, packageNotes, message);
  // Runs after a failure too, so the organiser learns of entries left out even when no package was
  // written.
  for (const std::string& entry : request.tests.unused) {
    notes.push_back("not in the package: \"" + (fs::path(call.paths[0]) / entry).generic_string() +
                    "\"");
  }
  notes.insert(notes.end(), packageNotes.begin(), packageNotes.end());
  return written ? kCommandDone : kCommandFailed;
}

}  // namespace package
