// The exit statuses of verifier-jury's commands.
#pragma once

// The command did its work, it failed (the reason is on the standard error
// stream), the call was wrong (the usage is).
constexpr int kCommandDone = 0;
constexpr int kCommandFailed = 1;
constexpr int kWrongCall = 2;
// The statuses of a problem package's input validator.
constexpr int kInputValid = 42;
constexpr int kInputInvalid = 43;
