// The message for a failure met while a jury's file is read or written.
#pragma once

#include <string>

// Raised when a file's bytes read again are not the ones that its reading saw
// (a disk file written meanwhile).
struct ChangedWhileRead {};

// Called inside a handler: the message for the failure being handled, met on
// the jury's file `name` in the role `role` ("task input file").
std::string handledFileFailure(const std::string& role, const std::string& name);
