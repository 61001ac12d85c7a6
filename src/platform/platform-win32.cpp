// The Windows host: handles, GetLastError codes as they come, and the one
// undivided command line of the process.
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <limits>

#include "platform/command_line.h"
#include "platform/path_text.h"
#include "platform/platform.h"

namespace platform {
namespace {

// A standard handle that the process was started without: it has no error
// number of its own, so it is refused as an invalid handle.
constexpr Code kNoStandardHandle = ERROR_INVALID_HANDLE;

// GetModuleFileNameA has no way to ask for the length: grow the buffer up to
// the longest path that Windows knows.
constexpr DWORD kLongestPath = 32768;

HANDLE toHandle(Handle handle) {
  return reinterpret_cast<HANDLE>(handle);
}

Handle fromHandle(HANDLE handle) {
  return reinterpret_cast<Handle>(handle);
}

Code lastError() {
  return static_cast<Code>(GetLastError());
}

// One ReadFile or WriteFile takes a DWORD count.
DWORD chunk(std::size_t size) {
  constexpr std::size_t kLargest = std::numeric_limits<DWORD>::max();
  return static_cast<DWORD>(size < kLargest ? size : kLargest);
}

}  // namespace

void startup() {
  // A contest system runs the verifier unattended: a failure must never wait
  // for somebody to close a message box (a drive without a medium, a crash).
  SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX | SEM_NOOPENFILEERRORBOX);
}

std::vector<std::string> arguments(int, char**) {
  // The C runtime's own division of the command line is not used: the
  // arguments come from the command line as the system holds it.
  std::vector<std::string> words = splitCommandLine(GetCommandLineA());
  if (!words.empty()) words.erase(words.begin());
  return words;
}

std::string programPath() {
  std::string path(MAX_PATH, '\0');
  for (;;) {
    DWORD length = GetModuleFileNameA(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return std::string();
    if (length < path.size() || path.size() >= kLongestPath) {
      path.resize(length);
      return path;
    }
    path.resize(path.size() * 2);
  }
}

std::string programFileName(const char*) {
  return lastComponent(programPath(), PathStyle::Windows);
}

Code openForReading(const std::string& name, Handle& handle) {
  HANDLE file = CreateFileA(name.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return lastError();
  handle = fromHandle(file);
  return 0;
}

Code standardInput(Handle& handle) {
  HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
  if (input == INVALID_HANDLE_VALUE) return lastError();
  if (input == nullptr) return kNoStandardHandle;
  handle = fromHandle(input);
  return 0;
}

Code createForWriting(const std::string& name, Handle& handle, CreatedFile& created) {
  HANDLE file = CreateFileA(name.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return lastError();
  handle = fromHandle(file);
  // Cut to length zero already: nothing is stale.
  created = {fileKind(handle), 0, 0};
  return 0;
}

FileKind fileKind(Handle handle) {
  switch (GetFileType(toHandle(handle))) {
    case FILE_TYPE_DISK:
      return FileKind::Disk;
    case FILE_TYPE_CHAR:
      return FileKind::Character;
    case FILE_TYPE_PIPE:
      return FileKind::Pipe;
    default:
      return FileKind::Unknown;
  }
}

Code read(Handle handle, char* buffer, std::size_t capacity, std::size_t& count) {
  DWORD got = 0;
  count = 0;
  if (!ReadFile(toHandle(handle), buffer, chunk(capacity), &got, nullptr)) {
    Code code = lastError();
    // The writer of a pipe has gone: that is the end of the file.
    return code == ERROR_BROKEN_PIPE ? 0 : code;
  }
  count = got;
  return 0;
}

Code readAt(Handle handle, std::uint64_t offset, char* buffer, std::size_t capacity,
            std::size_t& count) {
  OVERLAPPED at = {};
  at.Offset = static_cast<DWORD>(offset);
  at.OffsetHigh = static_cast<DWORD>(offset >> 32);
  DWORD got = 0;
  count = 0;
  if (!ReadFile(toHandle(handle), buffer, chunk(capacity), &got, &at)) {
    Code code = lastError();
    return code == ERROR_HANDLE_EOF ? 0 : code;
  }
  count = got;
  return 0;
}

Code createTemporaryFile(Handle& handle) {
  char folder[MAX_PATH + 1];
  char name[MAX_PATH + 1];
  DWORD length = GetTempPathA(sizeof folder, folder);
  if (length == 0 || length > MAX_PATH) return lastError();
  if (GetTempFileNameA(folder, "vrf", 0, name) == 0) return lastError();
  HANDLE file = CreateFileA(name, GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    Code code = lastError();
    DeleteFileA(name);
    return code;
  }
  handle = fromHandle(file);
  return 0;
}

Code write(Handle handle, const char* data, std::size_t size, CreatedFile*) {
  // A disk file takes all bytes in one call or fails; the loop is for a pipe
  // or device that takes them in parts. Should a later part be refused, the
  // bytes that did get in are taken back (where the file can be cut), so that
  // a refused write leaves the file as it was.
  HANDLE file = toHandle(handle);
  LARGE_INTEGER start = {};
  bool canCut = GetFileType(file) == FILE_TYPE_DISK &&
                SetFilePointerEx(file, LARGE_INTEGER{}, &start, FILE_CURRENT);
  auto refused = [&](Code code) {
    if (canCut && SetFilePointerEx(file, start, nullptr, FILE_BEGIN)) SetEndOfFile(file);
    return code;
  };
  while (size > 0) {
    DWORD written = 0;
    if (!WriteFile(file, data, chunk(size), &written, nullptr)) return refused(lastError());
    if (written == 0) return refused(ERROR_DISK_FULL);
    data += written;
    size -= written;
  }
  return 0;
}

Code close(Handle handle, CreatedFile*) {
  return CloseHandle(toHandle(handle)) ? 0 : lastError();
}

std::string toConsoleCharset(const std::string& text) {
  // The text comes from the command line and the module's path, which hold no
  // code-0 character, so the terminated form of the call sees all of it. The
  // OEM text is never longer than the ANSI one.
  std::string converted(text.size() + 1, '\0');
  if (!CharToOemA(text.c_str(), converted.data())) return text;
  converted.resize(text.size());
  return converted;
}

void writeStandardError(const char* data, std::size_t size) {
  HANDLE error = GetStdHandle(STD_ERROR_HANDLE);
  if (error == INVALID_HANDLE_VALUE || error == nullptr) return;
  while (size > 0) {
    DWORD written = 0;
    if (!WriteFile(error, data, chunk(size), &written, nullptr) || written == 0) return;
    data += written;
    size -= written;
  }
}

bool hostRunsAvx2() {
  // The system's own record, made when it started; Windows 10 and later (and
  // Wine) know this feature, older systems say no.
  return IsProcessorFeaturePresent(PF_AVX2_INSTRUCTIONS_AVAILABLE) != 0;
}

Code standardOutput(Handle& handle) {
  HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
  if (output == INVALID_HANDLE_VALUE) return lastError();
  if (output == nullptr) return kNoStandardHandle;
  handle = fromHandle(output);
  return 0;
}

void exitProcess(int status) {
  ExitProcess(static_cast<UINT>(status));
}

}  // namespace platform
