#include "jury/package/package_command.h"

#include <algorithm>
#include <system_error>

#include "jury/package/package_files.h"
#include "jury/package/package_formats.h"

namespace package {

namespace {

struct Call {
  std::string format, name, programs;
  std::vector<std::string> paths;
};

// Reads the options and the two paths; false with `message` on a wrong call.
bool readCall(const std::vector<std::string>& arguments, Call& call, std::string& message) {
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    std::string* option = argument == "--format"     ? &call.format
                          : argument == "--name"     ? &call.name
                          : argument == "--programs" ? &call.programs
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
    message = "usage: " + packageUsage();
    return false;
  }
  return true;
}

// The short name rule of the problem package format, kept for every
// format: it is also the folder's name, so no path can be made from it.
bool validName(const std::string& name) {
  return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
  });
}

// The shipped programs lie beside the running one unless --programs says
// otherwise. The path of the running program is the Linux kernel's link;
// elsewhere --programs is needed (the packages want the Linux programs).
fs::path programsFolder(const std::string& given) {
  if (!given.empty()) return given;
  std::error_code error;
  const fs::path self = fs::read_symlink("/proc/self/exe", error);
  return error ? fs::path() : self.parent_path();
}

bool checkPrograms(const PackageFormat& format, const fs::path& folder, std::string& message) {
  for (const char* program : format.programs) {
    std::error_code error;
    if (folder.empty() || !fs::is_regular_file(folder / program, error)) {
      message = std::string("no ") + program + " in \"" + folder.generic_string() +
                "\": give the folder of the Linux programs with --programs";
      return false;
    }
  }
  return true;
}

bool readAuthorsYaml(PackageRequest& request, std::string& message) {
  const fs::path yaml = request.tests / "problem.yaml";
  std::error_code error;
  return !fs::exists(yaml, error) || readFile(yaml, request.problemYaml, message);
}

}  // namespace

std::string packageUsage() {
  std::string formats;
  for (const PackageFormat& format : packageFormats()) {
    if (!formats.empty()) formats += '|';
    formats += format.name;
  }
  return "verifier-jury package --format " + formats + " --name NAME [--programs DIR] TESTS OUT";
}

int runPackageCommand(const std::vector<std::string>& arguments, std::string& message) {
  Call call;
  if (!readCall(arguments, call, message)) return 2;
  const PackageFormat* format = findFormat(call.format);
  if (format == nullptr) {
    message = "unknown format \"" + call.format + "\"; usage: " + packageUsage();
    return 2;
  }
  if (!validName(call.name)) {
    message = "the name \"" + call.name + "\" must be lower-case letters and digits only";
    return 2;
  }
  PackageRequest request{call.name,
                         call.paths[0],
                         fs::path(call.paths[1]) / call.name,
                         programsFolder(call.programs),
                         {},
                         {}};
  const bool written = checkPrograms(*format, request.programs, message) &&
                       collectTests(request.tests, request.cases, message) &&
                       readAuthorsYaml(request, message) &&
                       makeEmptyFolder(request.folder, message) && format->write(request, message);
  return written ? 0 : 1;
}

}  // namespace package
