#include "verifier/run.h"

#include <cstdint>
#include <exception>

#include "base/failure.h"
#include "reading/integer_text.h"
#include "reading/io_code.h"
#include "reading/task_files.h"
#include "reading/text_file.h"
#include "reading/text_reader.h"
#include "verdict/write_verdict.h"
#include "verification/judge_output.h"

namespace {

std::string argument(const std::vector<std::string>& arguments, std::size_t position) {
  return position <= arguments.size() ? arguments[position - 1] : std::string();
}

std::int32_t convertPoints(const std::string& text) {
  std::optional<std::int32_t> points = textToInteger(text);
  if (!points) throw EConvertError(text);
  return *points;
}

// Every failure while the contestant's output is processed ends in the
// ReadError verdict. The close of whatever file is open may fail (103 when none
// is); that failure waits until the verdict file is written, and is raised
// only if writing it did not fail on its own.
void writeReadErrorVerdict(TextFile& file) {
  std::exception_ptr closeFailure;
  try {
    file.close();
    ioTest();
  } catch (...) {
    closeFailure = std::current_exception();
  }
  writeVerdict(file, {VerdictKind::ReadError}, 0);
  if (closeFailure) std::rethrow_exception(closeFailure);
}

}  // namespace

void runVerifier(const std::vector<std::string>& arguments) {
  std::int32_t points = convertPoints(argument(arguments, 1));
  std::string taskInputName = argument(arguments, 2);
  std::string outputName = argument(arguments, 3);
  std::string juryAnswerName = argument(arguments, 4);

  TextFile file;
  TaskInput task = readTaskInput(file, taskInputName);
  std::int32_t juryTransfers = readJuryAnswer(file, juryAnswerName, task.digitCount);
  try {
    // Each opening of the standard input goes on where the last one stopped:
    // it is read in small blocks.
    Verdict verdict = judgeOutput(file, outputName, task, juryTransfers, kStandardInputBlockSize);
    writeVerdict(file, verdict, points);
  } catch (...) {
    writeReadErrorVerdict(file);
  }
}
