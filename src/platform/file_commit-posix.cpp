#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/file_commit.h"

namespace platform {

namespace {

std::error_code lastError() {
  return {errno, std::generic_category()};
}

bool entryExists(const std::filesystem::path& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0;
}

}  // namespace

std::error_code syncToDisk(const std::filesystem::path& path, bool folder) {
  const int flags = O_RDONLY | O_CLOEXEC | O_NOFOLLOW | (folder ? O_DIRECTORY : 0);
  const int descriptor = ::open(path.c_str(), flags);
  if (descriptor < 0) return lastError();
  std::error_code error;
  if (::fsync(descriptor) != 0) error = lastError();
  ::close(descriptor);
  return error;
}

std::error_code replaceWith(const std::filesystem::path& staged,
                            const std::filesystem::path& target,
                            const std::filesystem::path& aside) {
  if (!entryExists(target)) {
    // Nothing to replace: a plain rename that refuses to go over anything
    // that appeared in the meantime.
    if (::renameat2(AT_FDCWD, staged.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) {
      return {};
    }
    if (errno != EINVAL && errno != ENOSYS) return lastError();
    return ::rename(staged.c_str(), target.c_str()) == 0 ? std::error_code() : lastError();
  }
  if (::renameat2(AT_FDCWD, staged.c_str(), AT_FDCWD, target.c_str(), RENAME_EXCHANGE) == 0) {
    return {};
  }
  // A file system that cannot exchange: the earlier entry is moved aside for
  // the moment between the two renames.
  if (errno != EINVAL && errno != ENOSYS) return lastError();
  if (::rename(target.c_str(), aside.c_str()) != 0) return lastError();
  if (::rename(staged.c_str(), target.c_str()) != 0) {
    const std::error_code error = lastError();
    ::rename(aside.c_str(), target.c_str());
    return error;
  }
  return ::rename(aside.c_str(), staged.c_str()) == 0 ? std::error_code() : lastError();
}

}  // namespace platform
