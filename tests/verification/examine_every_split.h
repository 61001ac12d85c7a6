// The examination of one output under every split of its bytes into reads and
// every scan form (reading/every_split.h).
#pragma once

#include <cstdint>
#include <string>

#include "reading/every_split.h"
#include "reading/memory_file.h"
#include "verification/examine_output.h"

inline constexpr ExaminationRules kVerifierRules = {};
inline constexpr ExaminationRules kFrontEndRules = {.lineFeedEndsTrip = true,
                                                    .examineOtherCount = true};

// Calls `check` with the verdict of each split.
template <typename Check>
void examineEverySplit(const TaskInput& task, std::int32_t transfers, const std::string& output,
                       const ExaminationRules& rules, Check check) {
  forEverySplit([&](std::size_t block) {
    TextFile file;
    openMemory(file, output, block);
    check(examineOutput(file, task, transfers, rules));
  });
}
