// The phase of a run that the verifier and the front ends share after the
// jury's files are read: the contestant's output, from its opening to its
// close.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "reading/task_files.h"
#include "reading/text_file.h"
#include "verdict/verdict.h"
#include "verification/examine_output.h"

// Opens the contestant's output (the standard input for the empty name, read
// in blocks of `standardInputBlockSize` bytes), examines it and closes it.
// Gives the verdict; a failure of the opening, a read or the close is raised.
Verdict judgeOutput(TextFile& file, const std::string& name, const TaskInput& task,
                    std::int32_t juryTransfers, std::size_t standardInputBlockSize,
                    const ExaminationRules& rules = {});
