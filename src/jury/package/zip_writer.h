// A zip of a folder, as the problem package systems import it: each file at
// its path relative to the folder, stored uncompressed with its Unix mode
// (755 for a file that may be run, 644 otherwise), the paths in sorted order
// and every file dated 1980-01-01, so that the same folder gives the same
// bytes.
#pragma once

#include <filesystem>
#include <string>

namespace package {

bool writeZip(const std::filesystem::path& folder, const std::filesystem::path& zip,
              std::string& reason);

}  // namespace package
