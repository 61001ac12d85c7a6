// The front ends' answers to --version and --help: the release's version
// (the project's one version number, given by the build) and each program's
// usage.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// A program's texts for --help: how it is called (after its name), what its
// outcomes are, and what it does.
struct ProgramText {
  std::string program;
  std::string usage;
  std::string outcomes;
  std::string summary;
};

// When the first argument is --version or --help, writes the program's name
// and version (for --help also its usage and outcomes) to the standard output
// and ends the process with status 0; otherwise returns and the run goes on.
// `program` is the front end's name, such as "verifier-testlib".
void answerInformationRequest(const std::vector<std::string>& arguments, std::string_view program);
// The same for a program that gives its texts itself.
void answerInformationRequest(const std::vector<std::string>& arguments, const ProgramText& text);

// How the program is called, its name first: "verifier-cms input
// correct_output contestant_output".
std::string usageLine(std::string_view program);
