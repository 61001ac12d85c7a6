#include "platform/terminate_handler.h"

#include <cstdlib>
#include <exception>

#include "platform/platform.h"

void terminateRun() noexcept {
  static constexpr char kLine[] = "Unexpected failure.\r\n";
  platform::writeStandardError(kLine, sizeof kLine - 1);
  std::abort();
}

#ifdef __GLIBCXX__
// libstdc++ keeps the handler that std::terminate calls in this variable, and
// its own definition of it starts with the verbose handler, which names the
// failure's type through the C++ demangler: about 50 KB of code and 240
// relocations for a program started at a random address to apply in every
// run. Defined here, that definition stays out of a statically linked program,
// and the demangler with it (the programs drop unused sections).
namespace __cxxabiv1 {
std::terminate_handler __terminate_handler = terminateRun;
}  // namespace __cxxabiv1
#endif
