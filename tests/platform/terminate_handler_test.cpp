#include "platform/terminate_handler.h"

#include <gtest/gtest.h>

#include <csignal>

namespace {

TEST(TerminateRunTest, WritesTheFailureLineAndAborts) {
  // A failure thrown while another one's diagnostic is written must still end
  // the run with a line of the program's own and an abnormal end, which the
  // contest system shows as the checker's fault.
#ifdef _WIN32
  // The death test reads the line back through a text-mode stream, and the C
  // runtime's abort may add lines of its own: the exact bytes are held on
  // POSIX.
  EXPECT_DEATH(terminateRun(), "^Unexpected failure\\.");
#else
  EXPECT_EXIT(terminateRun(), testing::KilledBySignal(SIGABRT), "^Unexpected failure\\.\r\n$");
#endif
}

}  // namespace
