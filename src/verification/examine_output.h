#pragma once

#include <cstdint>

#include "reading/task_files.h"
#include "reading/text_file.h"
#include "verdict/verdict.h"
#include "verification/route_lists.h"

// What the examination may be asked beyond the verifier's own rules.
struct ExaminationRules {
  // A trip line ended by a line feed alone is taken as if it ended with
  // CR LF (programs on Linux hosts end their lines so).
  bool lineFeedEndsTrip = false;
  // When line 1 is a plain count other than the jury's, the trip is examined
  // with that count, so that a valid trip of another length can be told from
  // a wrong one. It stays WrongTransferCount.
  bool examineOtherCount = false;
};

// Runs the verification steps in their fixed order on the contestant's output,
// which is open for reading; the first failing step decides. Failures of
// reading are raised, never judged.
Verdict examineOutput(TextFile& file, const TaskInput& task, std::int32_t juryTransfers,
                      const ExaminationRules& rules = {});
// The same for a task given by its digit count and its route lists.
Verdict examineOutput(TextFile& file, std::int32_t digitCount, const RouteLists& lists,
                      std::int32_t juryTransfers, const ExaminationRules& rules = {});
