/*
 * Reads and copies files through streams and turns a failure into a text in `reason`. The results
 * point opposite ways: failedOn returns true for a failure, readFile and copyDroppingCrBeforeLf
 * return true for success. Files are opened in binary mode, so the host changes no line ends on
 * the way.
 */
#include "jury/package/package_files.h"

#include <fstream>
#include <iterator>
#include <vector>

namespace package {

bool failedOn(const std::error_code& error, const std::string& what, const fs::path& path,
              std::string& reason) {
  if (!error) return false;
  reason = what + " \"" + path.generic_string() + "\": " + error.message();
  return true;
}

bool readFile(const fs::path& file, std::string& bytes, std::string& reason) {
  std::ifstream stream(file, std::ios::binary);
  bytes.assign(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
  // A file that could not be opened also yields no bytes, and only this test tells it from an
  // empty one.
  if (!stream.is_open() || stream.bad()) {
    reason = "cannot read \"" + file.generic_string() + "\"";
    return false;
  }
  return true;
}

bool copyDroppingCrBeforeLf(const fs::path& from, const fs::path& to, std::string& reason) {
  std::ifstream in(from, std::ios::binary);
  if (!in.is_open()) {
    reason = "cannot read \"" + from.generic_string() + "\"";
    return false;
  }
  std::ofstream out(to, std::ios::binary | std::ios::trunc);
  std::vector<char> block(1 << 16);
  std::string kept;
  // A CR at the end of a block waits for the block after it.
  bool heldCr = false;
  while (in) {
    in.read(block.data(), static_cast<std::streamsize>(block.size()));
    const auto count = static_cast<std::size_t>(in.gcount());
    kept.clear();
    for (std::size_t i = 0; i < count; ++i) {
      const char c = block[i];
      // Only the CR directly before an LF is dropped: "a", CR, CR, LF comes out as "a", CR, LF,
      // because the second CR releases the first.
      if (heldCr && c != '\n') kept.push_back('\r');
      heldCr = c == '\r';
      if (!heldCr) kept.push_back(c);
    }
    out.write(kept.data(), static_cast<std::streamsize>(kept.size()));
  }
  // A CR that ends the file has no LF after it and is kept.
  if (heldCr) out.put('\r');
  // Closing flushes the last bytes, so a failure to write them shows in the test of `out` below.
  out.close();
  if (in.bad()) {
    reason = "cannot read \"" + from.generic_string() + "\"";
    return false;
  }
  if (!out) {
    reason = "cannot write \"" + to.generic_string() + "\"";
    return false;
  }
  return true;
}

}  // namespace package
