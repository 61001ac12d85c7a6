// validateTaskInput: the file read once, as its blocks come, and held to the
// strict form; then its least count.
#include "jury/jury_files.h"
#include "jury/jury_task.h"
#include "jury/task_format.h"
#include "reading/io_code.h"

bool validateTaskInput(const std::string& taskInput, std::string& message) {
  auto task = std::make_unique<JuryTask>();
  try {
    TextFile file;
    task->file.open(taskInput, OnceReadFile::Keep::Places, file);
    ioTest();
    message = readStrictTask(file, kKeptRouteBytes, task->records);
    file.close();
    ioTest();
    if (!message.empty()) return false;
    solveTask(*task, TripNeed::Count);
    task->file.close();
  } catch (...) {
    message = handledFileFailure("task input file", taskInput);
    return false;
  }
  message = leastCountFault(*task);
  return message.empty();
}
