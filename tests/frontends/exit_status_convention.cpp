#include "frontends/exit_status_convention.h"

int ExitStatusConvention::statusOf(const std::string& verdict) const {
  if (verdict == "CheckFailed") return checkFailed;
  return outcomesOf(verdict).*status;
}

Invocation ExitStatusConvention::call(const TestFiles& files,
                                      std::vector<std::string> arguments) const {
  Invocation invocation;
  invocation.program = programBeside(program);
  invocation.arguments = std::move(arguments);
  invocation.files = filesToCreate(files);
  return invocation;
}

Case ExitStatusConvention::verdictCase(const std::string& name, const TestFiles& files,
                                       const std::string& verdict) const {
  return {name, call(files), {statusOf(verdict), expectedMessage(verdict) + "\n"}};
}

std::string ExitStatusConvention::usage() const {
  return checkFailedMessage("usage: " + program + " input output answer") + "\n";
}

std::vector<Case> ExitStatusConvention::sharedCases() const {
  std::vector<Case> all;
  for (const FixtureForm& form : fixtureForms()) {
    FrontEndVerdict verdict = frontEndVerdict(form);
    all.push_back({formName(form),
                   call(formFiles(form)),
                   {statusOf(verdict.verdict), verdict.message() + "\n"}});
  }
  for (const JuryFault& fault : juryFaults()) {
    all.push_back(
        {fault.name, call(fault.files), {checkFailed, checkFailedMessage(fault.text) + "\n"}});
  }
  const OddName odd = oddName();
  all.push_back({"FileNameEscaped",
                 call(acceptedFiles(), {odd.passed, kOutputName, kAnswerName}),
                 {checkFailed, checkFailedMessage("task input file \"" + odd.escaped +
                                                  "\": EInOutError: File not found.") +
                                   "\n"}});
  TestFiles noOutput = acceptedFiles();
  noOutput.output.reset();
  all.push_back(verdictCase("MissingOutputIsTheContestants", noOutput, "ReadError"));
  return all;
}
