// The wrong solutions of the task (src/jury/submissions/KIND/NAME.cpp), each
// a mistake that a contestant makes, built into the program twice: as the
// source text that a package carries and as a function that runs it, so that
// the package can try each one on the organiser's tests.
#pragma once

#include <string_view>
#include <vector>

namespace package {

struct Submission {
  std::string_view kind;     // the package's folder: wrong_answer or time_limit_exceeded
  std::string_view name;     // the file's name without .cpp
  std::string_view mistake;  // its first comment: the mistake it makes
  std::string_view source;   // the file's text
  int (*run)();              // its main: reads the standard input, writes the standard output
};

// Sorted by kind, then name (cmake/package_texts.cmake writes the table).
const std::vector<Submission>& submissions();

// The one named "KIND/NAME"; nullptr when there is none.
const Submission* findSubmission(std::string_view path);

}  // namespace package
