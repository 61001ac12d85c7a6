// What a writer of whole folders needs of the host beyond the standard
// library: bytes made durable before a rename, and a folder put in the place
// of another in one step where the host can. One implementation per host
// (file_commit-posix.cpp, file_commit-win32.cpp).
#pragma once

#include <filesystem>
#include <system_error>

namespace platform {

// Flushes a written file, or the entries of a folder, to the disk, so that a
// rename made after it never publishes bytes that a crash could still lose.
// A folder is flushed where the host can do it (not on Windows).
std::error_code syncToDisk(const std::filesystem::path& path, bool folder);

// Puts the folder or file `staged` in the place of `target`. When `target`
// exists it ends up at `staged` or is gone (the caller removes what is at
// `staged` afterwards): exchanged in one
// step where the host and its file system can, otherwise moved aside to
// `aside` (which must not exist) just before `staged` moves in. `target`
// itself is never followed when it is a link.
std::error_code replaceWith(const std::filesystem::path& staged,
                            const std::filesystem::path& target,
                            const std::filesystem::path& aside);

}  // namespace platform
