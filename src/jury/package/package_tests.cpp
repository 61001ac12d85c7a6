#include <system_error>

#include "jury/jury_files.h"
#include "jury/package/package_files.h"
#include "jury/package/package_request.h"

namespace package {

namespace {

bool checkTest(const TestCase& test, std::string& reason) {
  const std::string input = test.input.string();
  std::string message;
  if (!validateTaskInput(input, message)) {
    reason = test.input.generic_string() + ": " + message;
    return false;
  }
  fs::path answer = test.input;
  answer.replace_extension(".ans");
  std::error_code error;
  if (fs::exists(answer, error) && !checkAnswerFile(input, answer.string(), message)) {
    reason = answer.generic_string() + ": " + message;
    return false;
  }
  return true;
}

}  // namespace

bool collectTests(const fs::path& tests, std::vector<TestCase>& cases, std::string& reason) {
  cases.clear();
  for (const char* group : {"sample", "secret"}) {
    for (const fs::path& input : filesEndingWith(tests / group, ".in")) {
      TestCase test{group, input.stem().string(), input};
      if (!checkTest(test, reason)) return false;
      cases.push_back(test);
    }
  }
  if (cases.empty()) {
    reason = "no test in \"" + tests.generic_string() + "\": sample/*.in or secret/*.in";
    return false;
  }
  return true;
}

}  // namespace package
