#include <windows.h>

#include "platform/file_commit.h"

namespace platform {

namespace {

std::error_code lastError() {
  return {static_cast<int>(::GetLastError()), std::system_category()};
}

bool moved(const std::filesystem::path& from, const std::filesystem::path& to, DWORD flags = 0) {
  return ::MoveFileExW(from.c_str(), to.c_str(), flags | MOVEFILE_WRITE_THROUGH) != 0;
}

}  // namespace

std::error_code syncToDisk(const std::filesystem::path& path, bool folder) {
  // Windows flushes a folder's entries with the writes that made them.
  if (folder) return {};
  HANDLE file = ::CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return lastError();
  std::error_code error;
  if (!::FlushFileBuffers(file)) error = lastError();
  ::CloseHandle(file);
  return error;
}

std::error_code replaceWith(const std::filesystem::path& staged,
                            const std::filesystem::path& target,
                            const std::filesystem::path& aside) {
  const DWORD attributes = ::GetFileAttributesW(target.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    return moved(staged, target) ? std::error_code() : lastError();
  }
  // A file is replaced in one step; a folder cannot be, so the earlier one
  // is moved aside for the moment between the two renames.
  if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
    return moved(staged, target, MOVEFILE_REPLACE_EXISTING) ? std::error_code() : lastError();
  }
  if (!moved(target, aside)) return lastError();
  if (!moved(staged, target)) {
    const std::error_code error = lastError();
    moved(aside, target);
    return error;
  }
  return moved(aside, staged) ? std::error_code() : lastError();
}

}  // namespace platform
