// What a program does when the C++ runtime has to end it: a failure thrown
// where nothing can catch it, such as while the diagnostic of another failure
// is being written with no memory left.
#pragma once

// Writes "Unexpected failure." and CR LF to the standard error stream, with
// no memory asked for, and aborts the process.
[[noreturn]] void terminateRun() noexcept;
