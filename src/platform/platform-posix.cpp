// The POSIX host: descriptors, errno and the process's own argv.
#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
// The processor's features as glibc found them at its start, for its own
// choice of string functions.
#if defined(__x86_64__) && __has_include(<sys/platform/x86.h>)
#ifdef __clang__
// The header is written in C; GCC's C++ takes C's _Bool, clang's does not.
#define _Bool bool
#include <sys/platform/x86.h>
#undef _Bool
#else
#include <sys/platform/x86.h>
#endif
#define VERIFIER_HOST_FEATURES 1
#endif

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "base/io_codes.h"
#include "platform/path_text.h"
#include "platform/platform.h"

namespace platform {
namespace {

// Standard streams that were closed when the process started. Their
// descriptors are held by /dev/null so that no file the verifier opens can
// take their place (a verdict file on descriptor 2 would receive the
// diagnostic), but they still behave as absent. They are looked for when the
// first file is opened or a standard stream is first used (checkStandardStreams).
bool standardStreamsChecked = false;
bool standardInputAbsent = false;
bool standardOutputAbsent = false;
bool standardErrorAbsent = false;

// Which of the standard streams 0, 1 and 2 are closed, in one host call where
// it can.
void findClosedStandardStreams(bool closed[3]) {
  struct pollfd streams[3] = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
  bool polled = ::poll(streams, 3, 0) >= 0;
  for (int fd = 0; fd <= 2; ++fd) {
    closed[fd] = polled ? (streams[fd].revents & POLLNVAL) != 0
                        : ::fcntl(fd, F_GETFD) == -1 && errno == EBADF;
  }
}

void checkStandardStreams() {
  if (standardStreamsChecked) return;
  standardStreamsChecked = true;
  bool closed[3];
  findClosedStandardStreams(closed);
  for (int fd = 0; fd <= 2; ++fd) {
    if (!closed[fd]) continue;
    int placeholder = ::open("/dev/null", O_RDWR);
    if (placeholder != -1 && placeholder != fd) ::close(placeholder);
    if (fd == 0) standardInputAbsent = true;
    if (fd == 1) standardOutputAbsent = true;
    if (fd == 2) standardErrorAbsent = true;
  }
}

// A file just opened as `fd`, before the standard streams were checked. The
// host gives the lowest free descriptor: above 2, all three streams are open
// and nothing needs a host call. Otherwise the file has taken a closed
// stream's place; it moves above the streams, which are then checked. Gives
// the file's descriptor, or -1 with errno set.
int clearOfStandardStreams(int fd) {
  if (fd > STDERR_FILENO) {
    standardStreamsChecked = true;
    return fd;
  }
  int moved = ::fcntl(fd, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
  int error = errno;
  ::close(fd);
  if (moved == -1) {
    errno = error == EINVAL ? EMFILE : error;  // EINVAL: no descriptor above 2 allowed
    return -1;
  }
  checkStandardStreams();
  return moved;
}

// Host error numbers that have no row of their own are shown as this offset
// plus errno ("I/O error 1005" for EIO), so that none of them can be taken for
// one of the verifier's own codes.
constexpr Code kOtherHostErrorBase = 1000;

bool isDirectory(const std::string& path) {
  struct stat info;
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// The one table that brings errno onto the verifier's codes. `name` is the
// file that was being opened or created, if any: a missing file is code 2 only
// when its directory exists, else 3.
Code codeForError(int error, const std::string* name = nullptr) {
  switch (error) {
    case ENOENT:
      return name != nullptr && !isDirectory(directoryPart(*name)) ? io::kInvalidFilename
                                                                   : io::kFileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
      return io::kInvalidFilename;
    case EMFILE:
    case ENFILE:
      return io::kTooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
      return io::kFileAccessDenied;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return io::kHostDiskFull;
    default:
      return kOtherHostErrorBase + error;
  }
}

// Files are opened without blocking so that a FIFO with nobody on its other
// side cannot stall the run; anything but a regular file (where the flag has no
// effect) is then switched back to blocking reads and writes. `info` is the
// file's status, its mode 0 when the host cannot tell.
Code openWithoutStalling(const std::string& name, int flags, Handle& handle, struct stat& info) {
  int fd;
  do {
    fd = ::open(name.c_str(), flags | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0666);
  } while (fd == -1 && errno == EINTR);
  if (fd == -1) return codeForError(errno, &name);
  if (!standardStreamsChecked) {
    fd = clearOfStandardStreams(fd);
    if (fd == -1) return codeForError(errno);
  }
  if (::fstat(fd, &info) != 0) info.st_mode = 0;
  if (!S_ISREG(info.st_mode)) {
    int status = ::fcntl(fd, F_GETFL);
    if (status != -1) ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK);
  }
  handle = fd;
  return 0;
}

// A regular file that held bytes is written over from its start instead of
// being cut to length zero when it is opened: ext4 (like other file systems
// with delayed allocation) protects a file that is replaced by cutting it to
// zero by writing its new contents out when it is closed, which costs more
// than the rest of a run, and the next cut waits for that write. Whatever the
// earlier contents hold beyond the bytes written is cut off at the close, so
// the file ends up as if it had been cut when opened.

FileKind kindOf(mode_t mode) {
  if (S_ISREG(mode)) return FileKind::Disk;
  if (S_ISCHR(mode)) return FileKind::Character;
  if (S_ISFIFO(mode) || S_ISSOCK(mode)) return FileKind::Pipe;
  return FileKind::Unknown;
}

// The kernel names a program file that has been deleted, or replaced by a
// rename, with " (deleted)" after its path; the program's name is the one it
// was started under. A path that really ends so (the file exists) is kept.
std::string withoutDeletedMark(const std::string& path) {
  constexpr std::string_view kMark = " (deleted)";
  if (path.size() <= kMark.size() || !path.ends_with(kMark)) return path;
  struct stat info;
  if (::lstat(path.c_str(), &info) == 0) return path;
  return path.substr(0, path.size() - kMark.size());
}

}  // namespace

void startup() {
  // A write refused by a file-size limit or a closed pipe is a failure to
  // report, not a reason to die: with both signals blocked, the write fails
  // (EFBIG, EPIPE) and the signal is left pending. One host call for both.
  sigset_t refusedWrites;
  sigemptyset(&refusedWrites);
  sigaddset(&refusedWrites, SIGXFSZ);
  sigaddset(&refusedWrites, SIGPIPE);
  ::sigprocmask(SIG_BLOCK, &refusedWrites, nullptr);
}

std::vector<std::string> arguments(int argc, char** argv) {
  std::vector<std::string> result;
  for (int i = 1; i < argc; ++i) result.emplace_back(argv[i]);
  return result;
}

std::string programPath() {
  char buffer[4096];
  ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof buffer);
  if (length <= 0 || static_cast<std::size_t>(length) >= sizeof buffer) return std::string();
  return withoutDeletedMark(std::string(buffer, static_cast<std::size_t>(length)));
}

std::string programFileName(const char* argv0) {
  std::string path = programPath();
  if (path.empty() && argv0 != nullptr) path = argv0;
  return lastComponent(path);
}

Code openForReading(const std::string& name, Handle& handle) {
  struct stat info;
  Code code = openWithoutStalling(name, O_RDONLY, handle, info);
  if (code != 0) return code;
  // A directory opens on POSIX but is no file to read: refuse it as the
  // Windows host does.
  if (S_ISDIR(info.st_mode)) {
    ::close(static_cast<int>(handle));
    return codeForError(EISDIR);
  }
  return 0;
}

Code standardInput(Handle& handle) {
  checkStandardStreams();
  if (standardInputAbsent) return codeForError(EBADF);
  handle = STDIN_FILENO;
  return 0;
}

Code createForWriting(const std::string& name, Handle& handle, CreatedFile& created) {
  struct stat info;
  Code code = openWithoutStalling(name, O_WRONLY | O_CREAT, handle, info);
  if (code != 0) return code;
  // Other kinds of file (a FIFO, a device) ignore a cut to length zero.
  std::int64_t staleEnd = S_ISREG(info.st_mode) ? info.st_size : 0;
  created = {kindOf(info.st_mode), 0, staleEnd};
  return 0;
}

FileKind fileKind(Handle handle) {
  struct stat info;
  return kindOf(::fstat(static_cast<int>(handle), &info) == 0 ? info.st_mode : 0);
}

Code read(Handle handle, char* buffer, std::size_t capacity, std::size_t& count) {
  for (;;) {
    ssize_t got = ::read(static_cast<int>(handle), buffer, capacity);
    if (got >= 0) {
      count = static_cast<std::size_t>(got);
      return 0;
    }
    if (errno == EINTR) continue;
    if (errno == EAGAIN || errno == EWOULDBLOCK) {
      // A standard input left in non-blocking mode: wait for data instead of
      // spinning.
      struct pollfd wait = {static_cast<int>(handle), POLLIN, 0};
      ::poll(&wait, 1, -1);
      continue;
    }
    if (errno == EPIPE) {
      count = 0;
      return 0;
    }
    count = 0;
    return codeForError(errno);
  }
}

Code readAt(Handle handle, std::uint64_t offset, char* buffer, std::size_t capacity,
            std::size_t& count) {
  for (;;) {
    ssize_t got = ::pread(static_cast<int>(handle), buffer, capacity, static_cast<off_t>(offset));
    if (got >= 0) {
      count = static_cast<std::size_t>(got);
      return 0;
    }
    if (errno == EINTR) continue;
    count = 0;
    return codeForError(errno);
  }
}

Code createTemporaryFile(Handle& handle) {
  const char* folder = std::getenv("TMPDIR");
  std::string path = folder != nullptr && *folder != '\0' ? folder : "/tmp";
  int fd = ::open(path.c_str(), O_TMPFILE | O_RDWR | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) {
    // A file system without unnamed files: a named one, removed at once.
    std::string name = path + "/verifier-XXXXXX";
    fd = ::mkstemp(name.data());
    if (fd < 0) return codeForError(errno);
    ::unlink(name.c_str());
  }
  handle = fd;
  return 0;
}

Code write(Handle handle, const char* data, std::size_t size, CreatedFile* created) {
  int fd = static_cast<int>(handle);
  // A write cut short by a file-size limit or a nearly full disk fails on its
  // next part; the bytes that did get in are then taken back, so that a
  // refused write leaves the file as it was (where the file can be cut: a
  // regular file). In a created file, writing stands where it was left.
  off_t start = created == nullptr                ? ::lseek(fd, 0, SEEK_CUR)
                : created->kind == FileKind::Disk ? static_cast<off_t>(created->position)
                                                  : -1;
  auto refused = [fd, start, created](Code code) {
    if (start != -1 && ::ftruncate(fd, start) == 0) {
      ::lseek(fd, start, SEEK_SET);
      if (created != nullptr) created->staleEnd = std::min<std::int64_t>(created->staleEnd, start);
    }
    if (created != nullptr) created->position = start;
    return code;
  };
  const std::size_t total = size;
  while (size > 0) {
    ssize_t written = ::write(fd, data, size);
    if (written < 0) {
      if (errno == EINTR) continue;
      return refused(codeForError(errno));
    }
    if (written == 0) return refused(io::kHostDiskFull);
    data += written;
    size -= static_cast<std::size_t>(written);
  }
  if (created != nullptr) created->position = start + static_cast<std::int64_t>(total);
  return 0;
}

Code close(Handle handle, CreatedFile* created) {
  int fd = static_cast<int>(handle);
  int cutError = 0;
  if (created != nullptr && created->position < created->staleEnd &&
      ::ftruncate(fd, static_cast<off_t>(created->position)) != 0) {
    cutError = errno;
  }
  // On Linux the descriptor is released even when close reports EINTR.
  if (::close(fd) != 0 && errno != EINTR) return codeForError(errno);
  if (cutError != 0) return codeForError(cutError);
  return 0;
}

std::string toConsoleCharset(const std::string& text) {
  return text;
}

void writeStandardError(const char* data, std::size_t size) {
  checkStandardStreams();
  if (standardErrorAbsent) return;
  while (size > 0) {
    ssize_t written = ::write(STDERR_FILENO, data, size);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;
    data += written;
    size -= static_cast<std::size_t>(written);
  }
}

bool hostRunsAvx2() {
#ifdef VERIFIER_HOST_FEATURES
  // Active: the processor has it and the kernel saves its registers.
  return CPU_FEATURE_ACTIVE(AVX2);
#else
  return false;
#endif
}

Code standardOutput(Handle& handle) {
  checkStandardStreams();
  if (standardOutputAbsent) return codeForError(EBADF);
  handle = STDOUT_FILENO;
  return 0;
}

void exitProcess(int status) {
  ::_exit(status);
}

}  // namespace platform
