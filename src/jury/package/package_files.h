// The files of a package on disk: written, copied and listed through the
// standard library's file system interface, each failure given as a reason.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace package {

namespace fs = std::filesystem;

// Whether a written file may be run: a script or a program gets mode 755,
// data mode 644.
enum class Mode { Data, Executable };

// Writes `bytes` into `file`, creating its folders.
bool writeFile(const fs::path& file, const std::string& bytes, Mode mode, std::string& reason);

// Reads a whole file.
bool readFile(const fs::path& file, std::string& bytes, std::string& reason);

// Copies `from` to `to` byte for byte, creating the folders of `to`.
bool copyFile(const fs::path& from, const fs::path& to, Mode mode, std::string& reason);

// Copies a text file with every CR LF turned into LF (the task input allows
// either line end; some formats want LF).
bool copyWithLfEnds(const fs::path& from, const fs::path& to, std::string& reason);

// Copies a folder and all it holds, as data.
bool copyFolder(const fs::path& from, const fs::path& to, std::string& reason);

// The regular files directly in `folder` whose names end with `suffix`,
// sorted by name; none when the folder does not exist.
std::vector<fs::path> filesEndingWith(const fs::path& folder, const std::string& suffix);

// Creates the folders that `file` lies in.
bool makeFolderOf(const fs::path& file, std::string& reason);

// Removes `folder` with all it holds, then creates it empty.
bool makeEmptyFolder(const fs::path& folder, std::string& reason);

}  // namespace package
