#include "verifier/report_failure.h"

#include <cstdint>
#include <cstdio>

#include "platform/platform.h"

namespace {

constexpr std::size_t kMaxDiagnosticLength = 1023;

// The location printed in the diagnostic: a hash of the failure's kind and
// message, so that the same failure always shows the same eight digits.
std::uint32_t failureLocation(const Exception& failure) {
  std::uint32_t hash = 2166136261u;
  auto mix = [&hash](const std::string& text) {
    for (char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    hash = (hash ^ 0u) * 16777619u;
  };
  mix(failure.kindName());
  mix(failure.message());
  return hash;
}

}  // namespace

std::string failureDiagnostic(const Exception& failure, const std::string& programName) {
  char location[9];
  std::snprintf(location, sizeof location, "%08X", static_cast<unsigned>(failureLocation(failure)));
  std::string diagnostic = std::string("Exception ") + failure.kindName() + " in module " +
                           programName + " at " + location + ".\r\n" + sentenceOf(failure) + "\r\n";
  if (diagnostic.size() > kMaxDiagnosticLength) diagnostic.resize(kMaxDiagnosticLength);
  return diagnostic;
}

void reportFailure(const Exception& failure, const std::string& programName) {
  std::string diagnostic = platform::toConsoleCharset(failureDiagnostic(failure, programName));
  platform::writeStandardError(diagnostic.data(), diagnostic.size());
  platform::writeStandardError("\r\n", 2);
  platform::exitProcess(1);
}
