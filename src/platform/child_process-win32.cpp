#include <windows.h>

#include "platform/child_process.h"

namespace platform {

namespace {

std::error_code lastError() {
  return {static_cast<int>(::GetLastError()), std::system_category()};
}

// A handle closed when it goes out of scope.
class OwnedHandle {
 public:
  OwnedHandle() = default;
  explicit OwnedHandle(HANDLE handle) : handle_(handle) {}
  OwnedHandle(const OwnedHandle&) = delete;
  OwnedHandle& operator=(const OwnedHandle&) = delete;
  ~OwnedHandle() { reset(); }
  void reset(HANDLE handle = INVALID_HANDLE_VALUE) {
    if (handle_ != INVALID_HANDLE_VALUE && handle_ != nullptr) ::CloseHandle(handle_);
    handle_ = handle;
  }
  HANDLE get() const { return handle_; }
  HANDLE* out() { return &handle_; }
  bool valid() const { return handle_ != INVALID_HANDLE_VALUE && handle_ != nullptr; }

 private:
  HANDLE handle_ = INVALID_HANDLE_VALUE;
};

std::uint64_t now() {
  return ::GetTickCount64();
}

// The processor time that the job's processes have used, in milliseconds (Wine
// tells 0: there the clock alone ends a child).
std::uint64_t processorTime(HANDLE job) {
  JOBOBJECT_BASIC_ACCOUNTING_INFORMATION accounting{};
  if (!::QueryInformationJobObject(job, JobObjectBasicAccountingInformation, &accounting,
                                   sizeof accounting, nullptr)) {
    return 0;
  }
  return static_cast<std::uint64_t>(accounting.TotalUserTime.QuadPart +
                                    accounting.TotalKernelTime.QuadPart) /
         10000;
}

// Moves what the pipe holds into the file; false when the pipe is empty.
bool movePiped(HANDLE pipe, HANDLE file, bool& ended, std::error_code& error) {
  DWORD available = 0;
  if (!::PeekNamedPipe(pipe, nullptr, 0, nullptr, &available, nullptr)) {
    if (::GetLastError() != ERROR_BROKEN_PIPE) error = lastError();
    ended = true;
    return false;
  }
  if (available == 0) return false;
  char block[1 << 16];
  DWORD count = 0, written = 0;
  const DWORD wanted = available < sizeof block ? available : DWORD{sizeof block};
  if (!::ReadFile(pipe, block, wanted, &count, nullptr) ||
      !::WriteFile(file, block, count, &written, nullptr) || written != count) {
    error = lastError();
    ended = true;
    return false;
  }
  return true;
}

}  // namespace

// The child writes into a pipe that this process empties into the output: a
// file that the child held itself could still be open for a moment after it
// has ended (Wine closes an ended process's files so), and the package reads
// it at once.
std::error_code runSelf(const std::vector<std::string>& arguments,
                        const std::filesystem::path& input, const std::filesystem::path& output,
                        std::uint32_t milliseconds, std::uint64_t memoryBytes, ChildRun& run) {
  wchar_t self[MAX_PATH];
  const DWORD length = ::GetModuleFileNameW(nullptr, self, MAX_PATH);
  if (length == 0 || length == MAX_PATH) return lastError();
  // The arguments are plain words: quoted, they need no further escapes.
  std::wstring command = L"\"" + std::wstring(self) + L"\"";
  for (const std::string& argument : arguments) {
    command += L" \"" + std::filesystem::path(argument).wstring() + L"\"";
  }
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  OwnedHandle in(::CreateFileW(input.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                               &inherit, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  OwnedHandle none(::CreateFileW(L"NUL", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                 &inherit, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  OwnedHandle file(::CreateFileW(output.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                 CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
  OwnedHandle readEnd, writeEnd;
  if (!in.valid() || !none.valid() || !file.valid() ||
      !::CreatePipe(readEnd.out(), writeEnd.out(), &inherit, 0) ||
      !::SetHandleInformation(readEnd.get(), HANDLE_FLAG_INHERIT, 0)) {
    return lastError();
  }
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = in.get();
  startup.hStdOutput = writeEnd.get();
  startup.hStdError = none.get();
  // The child runs in a job that ends it when this process ends.
  OwnedHandle job(::CreateJobObjectW(nullptr, nullptr));
  JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
  limits.BasicLimitInformation.LimitFlags =
      JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE | JOB_OBJECT_LIMIT_PROCESS_MEMORY;
  limits.ProcessMemoryLimit = static_cast<SIZE_T>(memoryBytes);
  if (!job.valid() || !::SetInformationJobObject(job.get(), JobObjectExtendedLimitInformation,
                                                 &limits, sizeof limits)) {
    return lastError();
  }
  PROCESS_INFORMATION process{};
  const std::uint64_t deadline = now() + 2 * std::uint64_t{milliseconds} + 1000;
  if (!::CreateProcessW(self, command.data(), nullptr, nullptr, TRUE,
                        CREATE_NO_WINDOW | CREATE_SUSPENDED, nullptr, nullptr, &startup,
                        &process)) {
    return lastError();
  }
  OwnedHandle child(process.hProcess);
  OwnedHandle thread(process.hThread);
  if (!::AssignProcessToJobObject(job.get(), child.get())) {
    const std::error_code error = lastError();
    ::TerminateProcess(child.get(), 1);
    return error;
  }
  ::ResumeThread(thread.get());
  writeEnd.reset();
  std::error_code error;
  bool ended = false;
  for (;;) {
    const bool moved = !ended && movePiped(readEnd.get(), file.get(), ended, error);
    if (::WaitForSingleObject(child.get(), 0) == WAIT_OBJECT_0) {
      while (!ended && movePiped(readEnd.get(), file.get(), ended, error)) {
      }
      DWORD status = 0;
      ::GetExitCodeProcess(child.get(), &status);
      run.inTime = processorTime(job.get()) <= milliseconds;
      run.status = run.inTime ? static_cast<int>(status) : 0;
      return error;
    }
    if (now() >= deadline || processorTime(job.get()) > milliseconds) {
      ::TerminateProcess(child.get(), 1);
      ::WaitForSingleObject(child.get(), INFINITE);
      run = {false, 0};
      return error;
    }
    if (!moved) ::Sleep(1);
  }
}

}  // namespace platform
