// A zip of a package's files, as the problem package systems import it: each
// file at its name in the package, stored uncompressed with the mode that
// the package gives it (755 or 644, whatever the disk says), the names in
// sorted order, the UTF-8 flag on a name with a byte above 127, and every
// file dated 1980-01-01: the same files give the same bytes on every host.
// The files are read and written in blocks, never held whole.
#pragma once

#include <filesystem>
#include <string>

#include "jury/package/staged_folder.h"

namespace package {

// Writes the zip of the folder's files into the new file `zip`. Refuses,
// before writing, files that a zip without its 64-bit extension cannot hold
// (more than 65535 entries, 4 GiB or more in all).
bool writeZip(const StagedFolder& folder, const std::filesystem::path& zip, std::string& reason);

}  // namespace package
