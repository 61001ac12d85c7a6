// The failure codes of file operations: one row each, with the name the code
// uses for it and the message that a failure with the code carries. A code
// without a row of its own (a host error outside the table) and a row without
// a message are shown as "I/O error N".
#pragma once

#include <string_view>

#define VERIFIER_IO_CODES(X)                                                            \
  X(FileNotFound, 2, "File not found")                                                  \
  X(InvalidFilename, 3, "Invalid filename")                                             \
  X(TooManyOpenFiles, 4, "Too many open files")                                         \
  X(FileAccessDenied, 5, "File access denied")                                          \
  X(ReadBeyondEnd, 100, "Read beyond end of file")                                      \
  X(DiskFull, 101, "Disk full")                                                         \
  /* Closing a file that is not open. */                                                \
  X(FileNotOpen, 103, "")                                                               \
  /* Reading a file that is not open for reading. */                                    \
  X(FileNotOpenForInput, 104, "")                                                       \
  /* Writing a file that is not open for writing; also a created file of a kind that */ \
  /* the host cannot tell. */                                                           \
  X(FileNotOpenForOutput, 105, "")                                                      \
  X(InvalidNumericInput, 106, "Invalid numeric input")                                  \
  /* The disk-full number of the Windows host, which the POSIX host gives as well. */   \
  X(HostDiskFull, 112, "")

namespace io {

#define VERIFIER_IO_CODE_CONSTANT(name, number, message) constexpr int k##name = number;
VERIFIER_IO_CODES(VERIFIER_IO_CODE_CONSTANT)
#undef VERIFIER_IO_CODE_CONSTANT

struct CodeRow {
  int number;
  std::string_view name;
  std::string_view message;  // empty: shown as "I/O error N"
};

inline constexpr CodeRow kCodes[] = {
#define VERIFIER_IO_CODE_ROW(name, number, message) {number, #name, message},
    VERIFIER_IO_CODES(VERIFIER_IO_CODE_ROW)
#undef VERIFIER_IO_CODE_ROW
};

// The message of the code's row; empty when it has none.
constexpr std::string_view ownMessage(int code) {
  for (const CodeRow& row : kCodes) {
    if (row.number == code) return row.message;
  }
  return {};
}

}  // namespace io
