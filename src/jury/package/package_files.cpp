/*
 * Puts a package's files on disk and reports a failure as false with a sentence in `reason`. A
 * file goes through three steps: its folders are created, its bytes land, then its mode is set, so
 * callers may name paths in folders that do not exist yet. The line-end copy is built on the read
 * and the write here, the folder copy on the single file copy. Listing by suffix is the exception:
 * an error there just ends the list.
 */
#include "jury/package/package_files.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

namespace package {

namespace {

// True means failure, the reverse of its callers' results, hence their `return !failed(...)`.
// `reason` changes only when the error is set.
bool failed(const std::error_code& error, const std::string& what, const fs::path& path,
            std::string& reason) {
  if (!error) return false;
  reason = what + " \"" + path.generic_string() + "\": " + error.message();
  return true;
}

bool setMode(const fs::path& file, Mode mode, std::string& reason) {
  const fs::perms read = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  const fs::perms run = fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
  fs::perms perms = read | fs::perms::owner_write;
  if (mode == Mode::Executable) perms |= run;
  std::error_code error;
  // Replacing the bits makes the mode independent of the umask and of a copied source: Data gives
  // 644 even when the source could be run.
  fs::permissions(file, perms, fs::perm_options::replace, error);
  return !failed(error, "cannot set the mode of", file, reason);
}

}  // namespace

bool makeFolderOf(const fs::path& file, std::string& reason) {
  std::error_code error;
  // A bare name such as "task.yaml" has no parent path: nothing is created, and the clear error
  // counts as success.
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), error);
  return !failed(error, "cannot create the folder of", file, reason);
}

bool writeFile(const fs::path& file, const std::string& bytes, Mode mode, std::string& reason) {
  if (!makeFolderOf(file, reason)) return false;
  std::ofstream stream(file, std::ios::binary | std::ios::trunc);
  stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the buffered bytes, so a disk that fills up only now still shows in the test
  // below, as does a failed open.
  stream.close();
  if (!stream) {
    reason = "cannot write \"" + file.generic_string() + "\"";
    return false;
  }
  return setMode(file, mode, reason);
}

bool readFile(const fs::path& file, std::string& bytes, std::string& reason) {
  std::ifstream stream(file, std::ios::binary);
  bytes.assign(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
  // A file that did not open also yields no bytes; `is_open` tells it from an empty one.
  if (!stream.is_open() || stream.bad()) {
    reason = "cannot read \"" + file.generic_string() + "\"";
    return false;
  }
  return true;
}

bool copyFile(const fs::path& from, const fs::path& to, Mode mode, std::string& reason) {
  if (!makeFolderOf(to, reason)) return false;
  std::error_code error;
  fs::copy_file(from, to, fs::copy_options::overwrite_existing, error);
  if (failed(error, "cannot copy", from, reason)) return false;
  return setMode(to, mode, reason);
}

bool copyWithLfEnds(const fs::path& from, const fs::path& to, std::string& reason) {
  std::string bytes;
  if (!readFile(from, bytes, reason)) return false;
  std::string lf;
  lf.reserve(bytes.size());
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // Only a CR right before an LF goes: "1\r\n" becomes "1\n", while a lone CR stays, also as the
    // last byte.
    if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
    lf.push_back(bytes[i]);
  }
  return writeFile(to, lf, Mode::Data, reason);
}

bool copyFolder(const fs::path& from, const fs::path& to, std::string& reason) {
  std::error_code error;
  for (fs::recursive_directory_iterator it(from, error), end; !error && it != end;
       it.increment(error)) {
    if (!it->is_regular_file()) continue;
    // The relative path keeps the tree: from/a/b.txt lands in to/a/b.txt. Empty folders are not
    // carried over.
    if (!copyFile(it->path(), to / fs::relative(it->path(), from), Mode::Data, reason)) {
      return false;
    }
  }
  return !failed(error, "cannot read the folder", from, reason);
}

std::vector<fs::path> filesEndingWith(const fs::path& folder, const std::string& suffix) {
  std::vector<fs::path> files;
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    // The name must be longer than the suffix, which also keeps the subtraction from wrapping; a
    // file named just ".pdf" does not match ".pdf".
    if (it->is_regular_file() && name.size() > suffix.size() &&
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0) {
      files.push_back(it->path());
    }
  }
  std::sort(files.begin(), files.end());
  return files;
}

bool makeEmptyFolder(const fs::path& folder, std::string& reason) {
  std::error_code error;
  // A missing folder is no error here, so a first run passes too.
  fs::remove_all(folder, error);
  if (failed(error, "cannot remove", folder, reason)) return false;
  fs::create_directories(folder, error);
  return !failed(error, "cannot create", folder, reason);
}

}  // namespace package
