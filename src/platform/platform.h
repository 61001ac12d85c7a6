// The verifier's only window onto the host: command line, files, standard
// streams and the process. One implementation per host (platform-posix.cpp,
// platform-win32.cpp); nothing outside this folder includes a host header.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// An open host file: a descriptor on POSIX, a HANDLE on Windows.
using Handle = std::intptr_t;

// The result of a host call: 0 when it succeeded, otherwise the failure code
// that the verifier records, already brought onto the verifier's code table
// (2 missing file, 3 missing directory, 4 too many open files, 5 access
// denied, 112 disk full, other numbers shown as "I/O error N").
using Code = int;

// What kind of file a freshly created output file is.
enum class FileKind { Disk, Character, Pipe, Unknown };

// Called once, first thing: puts the process into a known state (signals;
// on POSIX, standard streams that were closed when the process started are
// found when the first file is opened or a standard stream first used).
void startup();

// The command-line arguments after the program's own name. POSIX takes them as
// the system divided them (argc/argv, those given to main); Windows divides
// its one command line itself (splitCommandLine) and ignores argc/argv.
std::vector<std::string> arguments(int argc, char** argv);

// The path of the running program's file as the host names it (the kernel's
// link on Linux, the module's file name on Windows), as it was when the file
// has been deleted during the run; empty when the host cannot tell.
std::string programPath();

// The last component of the running program file's path (argv0 only where
// the host cannot tell the path). A program file that has been deleted or
// replaced during the run is named as it was.
std::string programFileName(const char* argv0);

// Opens an existing file for reading, shared with other readers.
Code openForReading(const std::string& name, Handle& handle);

// The standard input, for reading. Closing it later is never asked for.
Code standardInput(Handle& handle);

// What createForWriting learnt about the file it opened, kept by the file's
// owner and handed to write and close, so that neither asks the host again.
struct CreatedFile {
  FileKind kind = FileKind::Unknown;
  std::int64_t position = 0;  // where the bytes written so far end
  std::int64_t staleEnd = 0;  // where earlier contents end, to be cut at the close
};

// Creates a file for writing, or opens an existing one so that it holds only
// what is written into it, and fills `created`. The file ends up as if it had
// been cut to length zero at the opening: on Windows it is; on POSIX a
// regular file that held bytes is written over from its start and cut to what
// was written at its close.
Code createForWriting(const std::string& name, Handle& handle, CreatedFile& created);

// The kind of an open file; Unknown when the host cannot tell.
FileKind fileKind(Handle handle);

// Reads at most `capacity` bytes in one host call. `count` is 0 at the end of
// the file; a broken pipe counts as the end of the file.
Code read(Handle handle, char* buffer, std::size_t capacity, std::size_t& count);

// Reads at most `capacity` bytes from `offset` of a disk file, in one host
// call; `count` is 0 at the end of the file.
Code readAt(Handle handle, std::uint64_t offset, char* buffer, std::size_t capacity,
            std::size_t& count);

// Creates a temporary file, open for writing and reading at places, that the
// host removes when it is closed or the process ends (on POSIX it has no name
// at all; TMPDIR or /tmp holds it, on Windows the user's temporary folder).
Code createTemporaryFile(Handle& handle);

// Writes all `size` bytes, or fails and leaves the file as it was. `created`
// is what createForWriting filled for this file, or null for another one.
Code write(Handle handle, const char* data, std::size_t size, CreatedFile* created = nullptr);

// Releases an open file; `created` as for write.
Code close(Handle handle, CreatedFile* created = nullptr);

// Converts text from the program's character set to the console's.
std::string toConsoleCharset(const std::string& text);

// Writes to the standard error stream; a failure is ignored.
void writeStandardError(const char* data, std::size_t size);

// Whether the processor runs AVX2 code and the system keeps its registers, as
// the host found out before the program began (no query of the processor of
// our own); false where the host does not tell.
bool hostRunsAvx2();

// The standard output, for writing. Closing it later is never asked for.
Code standardOutput(Handle& handle);

// Ends the process with the given exit status.
[[noreturn]] void exitProcess(int status);

}  // namespace platform
