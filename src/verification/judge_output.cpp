#include "verification/judge_output.h"

#include "reading/io_code.h"
#include "reading/text_reader.h"

Verdict judgeOutput(TextFile& file, const std::string& name, const TaskInput& task,
                    std::int32_t juryTransfers, std::size_t standardInputBlockSize,
                    const ExaminationRules& rules) {
  openForReading(file, name, standardInputBlockSize);
  ioTest();
  Verdict verdict = examineOutput(file, task, juryTransfers, rules);
  file.close();
  ioTest();
  return verdict;
}
