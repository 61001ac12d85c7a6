/*
 * Carries one generate command from its arguments to files on disk. The arguments become a
 * Request, which yields a plan of tests and the text of its list: the default plan, or one parsed
 * from an existing list. Each planned test is then built, written under a temporary name,
 * validated there and renamed. A step that fails returns false with a reason, which travels up to
 * become the command's message.
 */
#include "jury/generate/generate_command.h"

#include <charconv>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "jury/command_status.h"
#include "jury/generate/families.h"
#include "jury/generate/test_plan.h"
#include "jury/jury_files.h"

namespace generate {

namespace {

namespace fs = std::filesystem;

// Bounds the flag only; sizes read through --from are not compared with it here.
constexpr std::size_t kMostDigitsFlag = 100000;
constexpr const char* kListName = "generators.txt";

struct Request {
  std::uint64_t seed = kDefaultSeed;
  std::size_t maxDigits = kDefaultMostDigits;
  std::string list;  // --from; empty: the default set
  std::string out;
};

// Accepts one spelling per number: "0" and "17" pass, "017", "-1" and "17x" do not. A value above
// 64 bits fails through from_chars' error.
bool decimal(const std::string& text, std::uint64_t& value) {
  if (text.empty() || (text.size() > 1 && text[0] == '0')) return false;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

// `reason` must be empty on entry, because success is judged at the end by its still being empty.
bool parseRequest(const std::vector<std::string>& arguments, Request& request,
                  std::string& reason) {
  // Kept apart from the values, since a flag that repeats the default could not be told from one
  // left out.
  bool seedGiven = false, maxGiven = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    bool flag = argument == "--seed" || argument == "--max-digits" || argument == "--from";
    // Checked once here so that each ++i below stays inside the arguments.
    if (flag && i + 1 == arguments.size()) {
      reason = argument + " needs a value";
      return false;
    }
    std::uint64_t value = 0;
    if (argument == "--seed") {
      if (!decimal(arguments[++i], value)) {
        reason = "--seed takes a decimal number below 2^64";
        return false;
      }
      request.seed = value;
      seedGiven = true;
    } else if (argument == "--max-digits") {
      if (!decimal(arguments[++i], value) || value < 1 || value > kMostDigitsFlag) {
        reason = "--max-digits takes a number from 1 to " + std::to_string(kMostDigitsFlag);
        return false;
      }
      request.maxDigits = static_cast<std::size_t>(value);
      maxGiven = true;
    } else if (argument == "--from") {
      // An empty value leaves the list empty, which selects the default set.
      request.list = arguments[++i];
    } else if (argument.size() > 1 && argument[0] == '-') {
      reason = "unknown flag \"" + argument + "\"";
      return false;
    } else if (request.out.empty() && !argument.empty()) {
      request.out = argument;
    } else {
      reason = "one output folder, not \"" + argument + "\"";
      return false;
    }
  }
  if (request.out.empty()) reason = "no output folder";
  // Tested after the whole loop, so the conflict is found whichever flag comes first.
  if (!request.list.empty() && (seedGiven || maxGiven)) {
    reason = "--from takes the seeds and sizes from its list, not --seed or --max-digits";
  }
  return reason.empty();
}

bool readList(const std::string& name, std::string& text, std::string& reason) {
  std::ifstream stream(fs::path(name), std::ios::binary);
  text.assign(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
  // An empty file is not a failure here; is_open tells it from one that could not be opened.
  if (!stream.is_open() || stream.bad()) {
    reason = "cannot read \"" + name + "\"";
    return false;
  }
  return true;
}

// Writes `bytes` into a new sibling of `file` and renames it into place, so
// that the file is either whole or untouched. `check`, when given, judges
// the sibling before it takes the file's place.
bool writeWhole(const fs::path& file, const std::string& bytes, std::string& reason,
                bool (*check)(const fs::path&, std::string&) = nullptr) {
  std::error_code error;
  fs::create_directories(file.parent_path(), error);
  if (error) {
    reason = "cannot create \"" + file.parent_path().generic_string() + "\": " + error.message();
    return false;
  }
  // The suffix is appended to the full name, which keeps the sibling in the same folder, so the
  // rename stays within one directory.
  fs::path partial = file;
  partial += ".partial";
  std::ofstream stream(partial, std::ios::binary | std::ios::trunc);
  stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the buffered bytes, so a late write error shows in the stream's state and
  // `check` reads the complete file.
  stream.close();
  bool written = static_cast<bool>(stream);
  if (!written) reason = "cannot write \"" + partial.generic_string() + "\"";
  if (written && check != nullptr) written = check(partial, reason);
  if (written) {
    fs::rename(partial, file, error);
    if (error) {
      // A host whose rename keeps an existing file: that file goes first.
      fs::remove(file, error);
      fs::rename(partial, file, error);
    }
    if (error) {
      reason = "cannot rename \"" + partial.generic_string() + "\": " + error.message();
      written = false;
    }
  }
  // `reason` is already filled, so `error` can be reused and the outcome of this removal is
  // ignored.
  if (!written) fs::remove(partial, error);
  return written;
}

// Has the signature of writeWhole's `check`, so a test that fails validation never gets its final
// name.
bool validTest(const fs::path& file, std::string& reason) {
  std::string message;
  if (validateTaskInput(file.string(), message)) return true;
  reason = "the generated test does not pass validate: " + message;
  return false;
}

// The tests of the plan, then the list, which is written last: a set with
// its list is whole.
bool writeSet(const Request& request, const std::vector<PlannedTest>& plan, const std::string& list,
              std::string& reason) {
  fs::path out(request.out);
  // Stops at the first failure and leaves the tests already written in place.
  for (const PlannedTest& test : plan) {
    GeneratedTask task;
    std::string problem;
    // The family must be one findFamily knows, as its result is dereferenced at once. The || keeps
    // taskText from running on a task that makeTask failed to build.
    if (!makeTask(*findFamily(test.family), test.size, test.seed, task, problem) ||
        !writeWhole(out / test.file, taskText(task), problem, validTest)) {
      reason = test.file + ": " + problem;
      return false;
    }
  }
  return writeWhole(out / kListName, list, reason);
}

}  // namespace

int runGenerateCommand(const std::vector<std::string>& arguments, std::string& message) {
  Request request;
  if (!parseRequest(arguments, request, message)) return kWrongCall;
  std::vector<PlannedTest> plan;
  std::string text;
  if (request.list.empty()) {
    plan = defaultPlan(request.seed, request.maxDigits);
    text = listText(plan);
  } else {
    std::error_code error;
    // Compares the files themselves, so another spelling of the same path is caught too. When the
    // output folder has no list yet, the result is false and the run goes on.
    if (fs::equivalent(fs::path(request.list), fs::path(request.out) / kListName, error)) {
      message = "\"" + request.list + "\" would be written over: give another output folder";
      return kCommandFailed;
    }
    if (!readList(request.list, text, message)) return kCommandFailed;
    if (!parseList(text, plan, message)) {
      message = request.list + ": " + message;
      return kCommandFailed;
    }
  }
  // A list made by hand keeps its own lines and comments.
  return writeSet(request, plan, text, message) ? kCommandDone : kCommandFailed;
}

}  // namespace generate
