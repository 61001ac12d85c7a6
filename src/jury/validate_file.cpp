// validateTaskInput: the whole file read as bytes, then held to the strict form.
#include "failure.h"
#include "frontends/front_end.h"
#include "jury/jury_files.h"
#include "jury/jury_task.h"
#include "jury/task_format.h"
#include "reading/io_code.h"
#include "reading/text_reader.h"

namespace {

// Every byte of the file, code 26 and all: the strict form has no end mark.
std::string wholeFile(const std::string& name) {
  TextFile file;
  openForReading(file, name, kFileBlockSize);
  ioTest();
  std::string bytes;
  while (file.holdsByte()) {
    bytes.append(file.heldBegin(), file.heldEnd());
    file.consumeTo(file.heldEnd());
  }
  ioTest();
  file.close();
  ioTest();
  return bytes;
}

}  // namespace

bool validateTaskInput(const std::string& taskInput, std::string& message) {
  std::string bytes;
  try {
    bytes = wholeFile(taskInput);
  } catch (...) {
    message = takeCurrentFailure([&taskInput](const Exception& failure) {
      return juryFileFailure("task input file", taskInput, failure);
    });
    return false;
  }
  message = taskFormatFault(bytes);
  return message.empty();
}
