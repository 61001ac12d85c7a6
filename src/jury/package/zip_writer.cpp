#include "jury/package/zip_writer.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <system_error>
#include <vector>

#include "jury/package/package_files.h"

namespace package {

namespace {

std::uint32_t crc32(const std::string& bytes) {
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> entries{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      entries[n] = c;
    }
    return entries;
  }();
  std::uint32_t c = 0xFFFFFFFFu;
  for (char byte : bytes) c = table[(c ^ static_cast<unsigned char>(byte)) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

void put16(std::string& out, std::uint32_t value) {
  out.push_back(static_cast<char>(value & 0xFF));
  out.push_back(static_cast<char>((value >> 8) & 0xFF));
}

void put32(std::string& out, std::uint32_t value) {
  put16(out, value & 0xFFFF);
  put16(out, value >> 16);
}

struct Entry {
  std::string name;
  std::uint32_t crc = 0, size = 0, offset = 0, mode = 0;
};

// The fields that the local header and the central directory share: version
// needed, flags, method (stored), time, date (1980-01-01), CRC and sizes.
void putCommon(std::string& out, const Entry& entry) {
  put16(out, 20);
  put16(out, 0);
  put16(out, 0);
  put16(out, 0);
  put16(out, (1 << 5) | 1);
  put32(out, entry.crc);
  put32(out, entry.size);
  put32(out, entry.size);
  put16(out, static_cast<std::uint32_t>(entry.name.size()));
  put16(out, 0);
}

std::string centralDirectory(const std::vector<Entry>& entries, std::uint32_t start) {
  std::string out;
  for (const Entry& entry : entries) {
    put32(out, 0x02014b50);
    put16(out, (3 << 8) | 20);  // made by Unix, so the modes count
    putCommon(out, entry);
    put16(out, 0);
    put16(out, 0);
    put16(out, 0);
    put32(out, (0100000u | entry.mode) << 16);
    put32(out, entry.offset);
    out += entry.name;
  }
  const auto count = static_cast<std::uint32_t>(entries.size());
  const auto size = static_cast<std::uint32_t>(out.size());
  put32(out, 0x06054b50);
  put32(out, 0);
  put16(out, count);
  put16(out, count);
  put32(out, size);
  put32(out, start);
  put16(out, 0);
  return out;
}

std::vector<fs::path> sortedFiles(const fs::path& folder, std::string& reason) {
  std::vector<fs::path> files;
  std::error_code error;
  for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end;
       it.increment(error)) {
    if (it->is_regular_file()) files.push_back(fs::relative(it->path(), folder));
  }
  if (error) reason = "cannot read the folder \"" + folder.generic_string() + "\"";
  std::sort(files.begin(), files.end(), [](const fs::path& a, const fs::path& b) {
    return a.generic_string() < b.generic_string();
  });
  return files;
}

std::uint32_t modeOf(const fs::path& file) {
  const fs::perms perms = fs::status(file).permissions();
  return (perms & fs::perms::owner_exec) != fs::perms::none ? 0755u : 0644u;
}

bool addEntry(std::string& out, const fs::path& folder, const fs::path& name,
              std::vector<Entry>& entries, std::uint64_t& offset, std::string& reason) {
  std::string bytes;
  if (!readFile(folder / name, bytes, reason)) return false;
  Entry entry{name.generic_string(), crc32(bytes), static_cast<std::uint32_t>(bytes.size()),
              static_cast<std::uint32_t>(offset), modeOf(folder / name)};
  std::string header;
  put32(header, 0x04034b50);
  putCommon(header, entry);
  header += entry.name;
  out += header;
  out += bytes;
  offset += header.size() + bytes.size();
  if (offset > 0xFFFFFFFFu || entries.size() >= 0xFFFF) {
    reason = "the zip would outgrow 4 GiB or 65535 files";
    return false;
  }
  entries.push_back(entry);
  return true;
}

}  // namespace

bool writeZip(const fs::path& folder, const fs::path& zip, std::string& reason) {
  const std::vector<fs::path> files = sortedFiles(folder, reason);
  if (!reason.empty()) return false;
  // Built whole in memory, so that a failure leaves no part of a zip behind.
  std::string out;
  std::vector<Entry> entries;
  std::uint64_t offset = 0;
  for (const fs::path& name : files) {
    if (!addEntry(out, folder, name, entries, offset, reason)) return false;
  }
  out += centralDirectory(entries, static_cast<std::uint32_t>(offset));
  return writeFile(zip, out, Mode::Data, reason);
}

}  // namespace package
