// A package as it is written: every file goes into a new folder beside the
// package's place (OUT/.NAME.partial for OUT/NAME), with the mode that the
// package gives it recorded as data, and the folder takes the package's
// place only when it is whole (Publication). Until then the place is
// untouched; a folder that is never published is removed.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace package {

namespace fs = std::filesystem;

// Whether a file may be run: a script or a program is 755 in the package,
// data 644. The mode travels with the file's name, not with the disk's bits,
// so that a package made on a host without modes is the same.
enum class Mode { Data, Executable };

struct PackageFile {
  fs::path name;  // relative to the package's folder, such as data/sample/1.in
  Mode mode;
};

// One test as the package holds it: its input and answer inside the folder.
struct StagedTest {
  fs::path input;
  fs::path answer;
};

// The sibling in which `target` is made: OUT/.NAME.partial.
fs::path stagingPathOf(const fs::path& target);

class StagedFolder {
 public:
  explicit StagedFolder(fs::path target);
  StagedFolder(const StagedFolder&) = delete;
  StagedFolder& operator=(const StagedFolder&) = delete;
  ~StagedFolder();

  // Creates the staging folder afresh (a leftover of a killed run is
  // removed first).
  bool open(std::string& reason);

  const fs::path& target() const { return target_; }
  const fs::path& staging() const { return staging_; }
  // Where the package's file `name` is written for now.
  fs::path pathOf(const fs::path& name) const { return staging_ / name; }

  // Writes a file of the package.
  bool writeFile(const fs::path& name, const std::string& bytes, Mode mode, std::string& reason);
  // Copies a file into the package byte for byte.
  bool copyFile(const fs::path& from, const fs::path& name, Mode mode, std::string& reason);
  // Copies a text file with every CR LF turned into LF.
  bool copyWithLfEnds(const fs::path& from, const fs::path& name, std::string& reason);
  // Creates the folders in which `name` will lie, for a writer of its own.
  bool prepare(const fs::path& name, std::string& reason);
  // Takes a file that a writer of its own left at pathOf(name) into the package.
  bool add(const fs::path& name, Mode mode, std::string& reason);

  // The package's files in the order they were added.
  const std::vector<PackageFile>& files() const { return files_; }
  // The size of a file of the package.
  std::uintmax_t sizeOf(const fs::path& name) const;

  // Flushes every file and folder to the disk.
  bool sync(std::string& reason) const;

  // After the staging folder has been put in the target's place it holds
  // the earlier package, or nothing; either way it is removed.
  void forget();

 private:
  fs::path target_;
  fs::path staging_;
  bool open_ = false;
  std::vector<PackageFile> files_;
};

// One file written beside its place (OUT/.NAME.zip.partial), then published.
class StagedFile {
 public:
  explicit StagedFile(fs::path target);
  StagedFile(const StagedFile&) = delete;
  StagedFile& operator=(const StagedFile&) = delete;
  ~StagedFile();

  // Removes a leftover of a killed run; the caller then creates staging().
  bool open(std::string& reason);
  const fs::path& target() const { return target_; }
  const fs::path& staging() const { return staging_; }
  bool sync(std::string& reason) const;
  void forget();

 private:
  fs::path target_;
  fs::path staging_;
  bool open_ = false;
};

// Puts staged entries in their places together: each is swapped in, and
// when one cannot be, those before it are swapped back, so that either every
// place holds its new entry or every place holds what it held before.
struct StagedEntry {
  fs::path staging;
  fs::path target;
};
bool publish(const std::vector<StagedEntry>& entries, std::string& reason);

}  // namespace package
