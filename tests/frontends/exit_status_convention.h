// The cases that every front end called as `program input output answer`, and
// answering by exit status alone, shares: every verdict fixture, the jury's
// files at fault, and a missing output.
#pragma once

#include <string>
#include <vector>

#include "frontends/support.h"
#include "support/fixture_forms.h"

struct ExitStatusConvention {
  std::string program;
  // The convention's exit status for each verdict kind, in the tests' table
  // of verdict texts.
  int ConventionOutcomes::*status;
  int checkFailed;

  // The exit status for a verdict ("CheckFailed" too).
  int statusOf(const std::string& verdict) const;
  // A run of the program on these files, with these arguments.
  Invocation call(const TestFiles& files, std::vector<std::string> arguments = {
                                              kInputName, kOutputName, kAnswerName}) const;
  // A run expected to end in the verdict's status and message.
  Case verdictCase(const std::string& name, const TestFiles& files,
                   const std::string& verdict) const;
  // The message of a call without its file arguments.
  std::string usage() const;
  // Every fixture in both forms of line ends, every jury fault, a task input
  // whose name the message shows escaped, and a missing output (the
  // contestant's).
  std::vector<Case> sharedCases() const;
};
