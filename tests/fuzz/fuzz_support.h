// What the fuzz targets share: running a reading step over bytes in memory,
// served in blocks of a chosen size and optionally refused from an offset on,
// and stopping with a message at the first broken property.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/failure.h"
#include "reading/io_code.h"
#include "reading/memory_file.h"
#include "reading/text_reader.h"

namespace fuzz {

// The code that the injected read failure records: none of the verifier's own.
constexpr int kInjectedReadFailure = 1005;

[[noreturn]] inline void fail(const std::string& what) {
  std::fprintf(stderr, "broken property: %s\n", what.c_str());
  std::abort();
}

inline void require(bool holds, const std::string& what) {
  if (!holds) fail(what);
}

// Block sizes under which every result must be the same: one byte per read,
// the 128 bytes of the original reader, an odd size that depends on the data,
// and the program's own block size for files.
inline std::vector<std::size_t> blockSizes(std::string_view data) {
  return {1, 128, 2 + data.size() % 125, kFileBlockSize};
}

// The value of a reading step, or the code of the EInOutError that ended it.
template <typename T>
struct StepResult {
  std::optional<T> value;
  int code = 0;
};

// Opens the file over `data` and runs `step` on it. Any failure other than
// EInOutError breaks a property, and so does a code left pending afterwards.
template <typename T, typename Step>
StepResult<T> runOverMemory(std::string_view data, std::size_t blockSize, Step step,
                            std::size_t failureOffset = std::string_view::npos) {
  TextFile file;
  MemorySource source(data, failureOffset, kInjectedReadFailure);
  file.bindForReading(source, blockSize);
  StepResult<T> outcome;
  try {
    outcome.value = step(file);
  } catch (const EInOutError& failure) {
    outcome.code = failure.code();
  } catch (const std::exception& failure) {
    fail(std::string("unexpected failure: ") + failure.what());
  } catch (const Exception& failure) {
    fail(std::string("unexpected failure: ") + failure.kindName() + " " + failure.message());
  } catch (...) {
    fail("unexpected failure of an unknown kind");
  }
  require(ioCode == 0, "a failure code was left pending: " + std::to_string(ioCode));
  return outcome;
}

// An offset inside the data at which reads start to fail, taken from the data
// so that each input is reproducible.
inline std::size_t failureOffsetFor(std::string_view data) {
  std::size_t hash = 0;
  for (char c : data) hash = hash * 31 + static_cast<unsigned char>(c);
  return data.empty() ? 0 : hash % data.size();
}

}  // namespace fuzz
