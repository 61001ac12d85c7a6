// The organiser's files as a package reads them, each failure given as a
// reason that names the file.
#pragma once

#include <filesystem>
#include <string>
#include <system_error>

namespace package {

namespace fs = std::filesystem;

// When `error` holds a failure: `reason` becomes `what "path": message`, and
// true is returned.
bool failedOn(const std::error_code& error, const std::string& what, const fs::path& path,
              std::string& reason);

// Reads a whole (small) file.
bool readFile(const fs::path& file, std::string& bytes, std::string& reason);

// Copies a text file with every CR LF turned into LF (the task input allows
// either line end; some formats want LF), in blocks, into a new file.
bool copyDroppingCrBeforeLf(const fs::path& from, const fs::path& to, std::string& reason);

}  // namespace package
