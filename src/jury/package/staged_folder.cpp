/*
 * Builds a package beside its place and swaps it in once it is complete. The order is open, then
 * the files, sync, publish and at last forget. A file enters a StagedFolder in three steps:
 * prepare makes its parent folders, a writer fills it, and add sets its mode and records it for
 * files() and sync. publish works on plain staging and target paths, and leaves an earlier package
 * at the staging path, where forget or the destructor removes it.
 */
#include "jury/package/staged_folder.h"

#include <fstream>
#include <system_error>

#include "jury/package/package_files.h"
#include "platform/file_commit.h"

namespace package {

namespace {

// The sibling shares the target's parent folder, so publish can move entries by renaming and needs
// no copy.
fs::path siblingOf(const fs::path& target, const std::string& suffix) {
  return target.parent_path() / ('.' + target.filename().string() + suffix);
}

fs::path asideOf(const fs::path& target) {
  return siblingOf(target, ".old");
}

// Removes a staging entry, a link as the link itself.
bool removeEntry(const fs::path& path, std::string& reason) {
  std::error_code error;
  // A path that does not exist is no error for remove_all, so callers need not check first.
  fs::remove_all(path, error);
  return !failedOn(error, "cannot remove", path, reason);
}

bool setMode(const fs::path& file, Mode mode, std::string& reason) {
  const fs::perms read = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  const fs::perms run = fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
  fs::perms perms = read | fs::perms::owner_write;
  if (mode == Mode::Executable) perms |= run;
  std::error_code error;
  // Replacing the bits gives exactly 644 or 755, whatever the umask or a copied file's own mode
  // left there.
  fs::permissions(file, perms, fs::perm_options::replace, error);
  return !failedOn(error, "cannot set the mode of", file, reason);
}

}  // namespace

fs::path stagingPathOf(const fs::path& target) {
  return siblingOf(target, ".partial");
}

// staging_ is computed from target_, which works because target_ is declared first and so is
// already set.
StagedFolder::StagedFolder(fs::path target)
    : target_(std::move(target)), staging_(stagingPathOf(target_)) {}

StagedFolder::~StagedFolder() {
  std::string ignored;
  if (open_) removeEntry(staging_, ignored);
}

bool StagedFolder::open(std::string& reason) {
  // create_directory accepts a folder that already exists, so files of an earlier run would end up
  // in the new package if they were not removed here.
  if (!removeEntry(staging_, reason) || !removeEntry(asideOf(target_), reason)) return false;
  std::error_code error;
  fs::create_directory(staging_, error);
  if (failedOn(error, "cannot create", staging_, reason)) return false;
  open_ = true;
  return true;
}

bool StagedFolder::prepare(const fs::path& name, std::string& reason) {
  const fs::path file = pathOf(name);
  std::error_code error;
  fs::create_directories(file.parent_path(), error);
  return !failedOn(error, "cannot create the folder of", file, reason);
}

bool StagedFolder::add(const fs::path& name, Mode mode, std::string& reason) {
  // The mode comes first, so that files_ lists no file whose mode could not be set.
  if (!setMode(pathOf(name), mode, reason)) return false;
  files_.push_back({name, mode});
  return true;
}

bool StagedFolder::writeFile(const fs::path& name, const std::string& bytes, Mode mode,
                             std::string& reason) {
  if (!prepare(name, reason)) return false;
  const fs::path file = pathOf(name);
  std::ofstream stream(file, std::ios::binary | std::ios::trunc);
  stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing writes out the buffered bytes, so the check below also catches a disk that fills up at
  // the end, as well as a file that could not be opened.
  stream.close();
  if (!stream) {
    reason = "cannot write \"" + file.generic_string() + "\"";
    return false;
  }
  return add(name, mode, reason);
}

bool StagedFolder::copyFile(const fs::path& from, const fs::path& name, Mode mode,
                            std::string& reason) {
  if (!prepare(name, reason)) return false;
  std::error_code error;
  // Without options copy_file fails when the name is already there, so a second file cannot
  // replace the first.
  fs::copy_file(from, pathOf(name), error);
  if (failedOn(error, "cannot copy", from, reason)) return false;
  return add(name, mode, reason);
}

bool StagedFolder::copyWithLfEnds(const fs::path& from, const fs::path& name, std::string& reason) {
  if (!prepare(name, reason)) return false;
  const fs::path file = pathOf(name);
  if (!copyDroppingCrBeforeLf(from, file, reason)) return false;
  return add(name, Mode::Data, reason);
}

std::uintmax_t StagedFolder::sizeOf(const fs::path& name) const {
  std::error_code error;
  const std::uintmax_t size = fs::file_size(pathOf(name), error);
  // Zero stands for a failed query as well as for an empty file.
  return error ? 0 : size;
}

bool StagedFolder::sync(std::string& reason) const {
  std::vector<fs::path> folders{staging_};
  for (const PackageFile& file : files_) {
    const fs::path path = pathOf(file.name);
    if (failedOn(platform::syncToDisk(path, false), "cannot flush", path, reason)) return false;
    // For data/sample/1.in this adds data/sample and then data. The walk ends because names are
    // relative and the last parent is empty; folders shared by several files are flushed once for
    // each.
    for (fs::path folder = file.name.parent_path(); !folder.empty();
         folder = folder.parent_path()) {
      folders.push_back(staging_ / folder);
    }
  }
  for (const fs::path& folder : folders) {
    if (failedOn(platform::syncToDisk(folder, true), "cannot flush", folder, reason)) return false;
  }
  return true;
}

// Meant for after publish: before it, this would delete the new package itself. Clearing open_
// keeps the destructor from removing the path again.
void StagedFolder::forget() {
  std::string ignored;
  removeEntry(staging_, ignored);
  open_ = false;
}

StagedFile::StagedFile(fs::path target)
    : target_(std::move(target)), staging_(siblingOf(target_, ".partial")) {}

StagedFile::~StagedFile() {
  std::string ignored;
  if (open_) removeEntry(staging_, ignored);
}

bool StagedFile::open(std::string& reason) {
  if (!removeEntry(staging_, reason) || !removeEntry(asideOf(target_), reason)) return false;
  // Set before the caller has made the file, so that the destructor also removes one left half
  // written.
  open_ = true;
  return true;
}

bool StagedFile::sync(std::string& reason) const {
  return !failedOn(platform::syncToDisk(staging_, false), "cannot flush", staging_, reason);
}

void StagedFile::forget() {
  std::string ignored;
  removeEntry(staging_, ignored);
  open_ = false;
}

// `done` counts the entries already swapped in. If the third of three fails, it stays at 2 and the
// loop below undoes index 1, then 0; the failed entry itself is not touched.
bool publish(const std::vector<StagedEntry>& entries, std::string& reason) {
  std::size_t done = 0;
  for (; done < entries.size(); ++done) {
    const StagedEntry& entry = entries[done];
    const std::error_code error =
        platform::replaceWith(entry.staging, entry.target, asideOf(entry.target));
    if (failedOn(error, "cannot put the package in place at", entry.target, reason)) break;
  }
  if (done == entries.size()) {
    if (!entries.empty()) platform::syncToDisk(entries.front().target.parent_path(), true);
    return true;
  }
  // Every entry swapped in so far goes back: the earlier one, at its staging
  // path now, returns to its place, or the place is emptied again.
  while (done-- > 0) {
    const StagedEntry& entry = entries[done];
    std::error_code error;
    // symlink_status looks at a link itself, so even a dangling one counts as an earlier entry.
    // Errors while going back are dropped, and `reason` keeps the failure that started it.
    if (fs::exists(fs::symlink_status(entry.staging, error))) {
      platform::replaceWith(entry.staging, entry.target, asideOf(entry.target));
    } else {
      fs::rename(entry.target, entry.staging, error);
    }
  }
  return false;
}

}  // namespace package
