#include "jury/package/zip_writer.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace package {

namespace {

constexpr std::uint32_t kLocalHeader = 0x04034b50;
constexpr std::uint32_t kCentralHeader = 0x02014b50;
constexpr std::uint32_t kEndOfCentralDirectory = 0x06054b50;
constexpr std::uint32_t kVersion = 20;         // 2.0: folders, stored files
constexpr std::uint32_t kMadeByUnix = 3 << 8;  // the external attributes are Unix modes
constexpr std::uint32_t kUtf8Names = 1 << 11;  // general purpose flag bit 11
constexpr std::uint32_t kDosDate = (0 << 9) | (1 << 5) | 1;  // 1980-01-01
constexpr std::uint32_t kRegularFile = 0100000;
constexpr std::uint64_t kLargestZip = 0xFFFFFFFFu;
constexpr std::size_t kLargestEntryCount = 0xFFFF;
constexpr std::size_t kBlockBytes = 1 << 16;

class Crc32 {
 public:
  void update(const char* data, std::size_t size) {
    static const std::array<std::uint32_t, 256> table = [] {
      std::array<std::uint32_t, 256> entries{};
      for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        entries[n] = c;
      }
      return entries;
    }();
    for (std::size_t i = 0; i < size; ++i) {
      c_ = table[(c_ ^ static_cast<unsigned char>(data[i])) & 0xFF] ^ (c_ >> 8);
    }
  }
  std::uint32_t value() const { return c_ ^ 0xFFFFFFFFu; }

 private:
  std::uint32_t c_ = 0xFFFFFFFFu;
};

void put16(std::string& out, std::uint32_t value) {
  out.push_back(static_cast<char>(value & 0xFF));
  out.push_back(static_cast<char>((value >> 8) & 0xFF));
}

void put32(std::string& out, std::uint32_t value) {
  put16(out, value & 0xFFFF);
  put16(out, value >> 16);
}

struct Entry {
  fs::path file;     // the file's name in the package, to read it
  std::string name;  // the same in UTF-8 with '/' between folders, as the zip holds it
  std::uint32_t mode = 0;
  std::uint32_t size = 0;
  std::uint32_t crc = 0;
  std::uint32_t offset = 0;
};

std::uint32_t flagsOf(const Entry& entry) {
  const bool beyondAscii = std::any_of(entry.name.begin(), entry.name.end(),
                                       [](char c) { return static_cast<unsigned char>(c) > 127; });
  return beyondAscii ? kUtf8Names : 0;
}

// The fields that the local header and the central directory share: version
// needed, flags, method (stored), time, date, CRC, sizes and the name's length.
void putCommon(std::string& out, const Entry& entry) {
  put16(out, kVersion);
  put16(out, flagsOf(entry));
  put16(out, 0);
  put16(out, 0);
  put16(out, kDosDate);
  put32(out, entry.crc);
  put32(out, entry.size);
  put32(out, entry.size);
  put16(out, static_cast<std::uint32_t>(entry.name.size()));
  put16(out, 0);
}

std::string localHeader(const Entry& entry) {
  std::string out;
  put32(out, kLocalHeader);
  putCommon(out, entry);
  return out + entry.name;
}

std::string centralDirectory(const std::vector<Entry>& entries, std::uint32_t start) {
  std::string out;
  for (const Entry& entry : entries) {
    put32(out, kCentralHeader);
    put16(out, kMadeByUnix | kVersion);
    putCommon(out, entry);
    put16(out, 0);  // comment length
    put16(out, 0);  // disk number
    put16(out, 0);  // internal attributes
    put32(out, (kRegularFile | entry.mode) << 16);
    put32(out, entry.offset);
    out += entry.name;
  }
  const auto count = static_cast<std::uint32_t>(entries.size());
  const auto size = static_cast<std::uint32_t>(out.size());
  put32(out, kEndOfCentralDirectory);
  put32(out, 0);
  put16(out, count);
  put16(out, count);
  put32(out, size);
  put32(out, start);
  put16(out, 0);
  return out;
}

// The entries in name order, their sizes and offsets laid out; false when
// the zip could not hold them.
bool layOut(const StagedFolder& folder, std::vector<Entry>& entries, std::string& reason) {
  for (const PackageFile& file : folder.files()) {
    const std::uintmax_t size = folder.sizeOf(file.name);
    if (size > kLargestZip) {
      reason = '"' + file.name.generic_string() + "\" is larger than a zip's 4 GiB";
      return false;
    }
    const std::u8string utf8 = file.name.generic_u8string();
    entries.push_back({file.name, std::string(utf8.begin(), utf8.end()),
                       file.mode == Mode::Executable ? 0755u : 0644u,
                       static_cast<std::uint32_t>(size), 0, 0});
  }
  std::sort(entries.begin(), entries.end(),
            [](const Entry& a, const Entry& b) { return a.name < b.name; });
  if (entries.size() > kLargestEntryCount) {
    reason =
        "the package holds " + std::to_string(entries.size()) + " files, more than a zip's 65535";
    return false;
  }
  std::uint64_t offset = 0, directory = 22;
  for (Entry& entry : entries) {
    entry.offset = static_cast<std::uint32_t>(offset);
    offset += 30 + entry.name.size() + entry.size;
    directory += 46 + entry.name.size();
    if (offset + directory > kLargestZip) {
      reason = "the package's files come to 4 GiB or more, more than a zip holds";
      return false;
    }
  }
  return true;
}

// Copies one file into the zip behind its local header, and takes its CRC.
bool copyEntry(const fs::path& from, Entry& entry, std::ofstream& zip, const fs::path& zipPath,
               std::string& reason) {
  std::ifstream in(from, std::ios::binary);
  std::vector<char> block(kBlockBytes);
  Crc32 crc;
  std::uint64_t copied = 0;
  const std::streampos header = zip.tellp();
  const std::string placeholder = localHeader(entry);
  zip.write(placeholder.data(), static_cast<std::streamsize>(placeholder.size()));
  while (in && zip) {
    in.read(block.data(), static_cast<std::streamsize>(block.size()));
    const auto count = static_cast<std::size_t>(in.gcount());
    crc.update(block.data(), count);
    zip.write(block.data(), static_cast<std::streamsize>(count));
    copied += count;
  }
  if (!zip) {
    reason = "cannot write \"" + zipPath.generic_string() + "\" (is the disk full?)";
    return false;
  }
  if (!in.eof() || copied != entry.size) {
    reason = "cannot read \"" + from.generic_string() + "\" whole";
    return false;
  }
  entry.crc = crc.value();
  const std::string finished = localHeader(entry);
  const std::streampos end = zip.tellp();
  zip.seekp(header);
  zip.write(finished.data(), static_cast<std::streamsize>(finished.size()));
  zip.seekp(end);
  return true;
}

}  // namespace

bool writeZip(const StagedFolder& folder, const fs::path& zip, std::string& reason) {
  std::vector<Entry> entries;
  if (!layOut(folder, entries, reason)) return false;
  std::ofstream out(zip, std::ios::binary | std::ios::trunc);
  for (Entry& entry : entries) {
    if (!copyEntry(folder.pathOf(entry.file), entry, out, zip, reason)) return false;
  }
  std::uint32_t start = 0;
  if (!entries.empty()) {
    start = entries.back().offset + 30 + static_cast<std::uint32_t>(entries.back().name.size()) +
            entries.back().size;
  }
  const std::string directory = centralDirectory(entries, start);
  out.write(directory.data(), static_cast<std::streamsize>(directory.size()));
  out.close();
  if (!out) {
    reason = "cannot write \"" + zip.generic_string() + "\" (is the disk full?)";
    return false;
  }
  return true;
}

}  // namespace package
