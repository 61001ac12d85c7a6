// What the front ends' end-to-end tests share: the verdict fixtures of the
// verifier's own tests, the messages and outcomes that the front ends must
// show for them (from the tests' table of verdict texts), and one check of a
// run against its expected outcome.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "e2e/harness.h"
#include "frontends/windows1251_text.h"
#include "support/fixture_forms.h"
#include "support/fixture_test_name.h"
#include "support/fixtures.h"
#include "support/front_end_model.h"
#include "support/verdict_texts.h"

// The three files of a test; an absent one does not exist.
struct TestFiles {
  std::optional<std::string> input;
  std::optional<std::string> answer;
  std::optional<std::string> output;
};

// A test whose output is accepted: K = 2, three transfers.
TestFiles acceptedFiles();

// The three files of a fixture.
TestFiles fixtureFiles(const std::string& fixture);
// The fixture's verdict as its verdict.txt names it: "Accepted", "WrongTransfer 2".
std::string fixtureVerdict(const std::string& fixture);
// The outcome of each convention for a verdict so named.
const ConventionOutcomes& outcomesOf(const std::string& verdict);

// The three files of a fixture in that form.
TestFiles formFiles(const FixtureForm& form);

// The jury's files at fault, each with the failure's text that its message
// must carry: every front end must give its "check failed" outcome for them.
struct JuryFault {
  std::string name;
  TestFiles files;
  std::string text;
};
std::vector<JuryFault> juryFaults();

// The names under which the files lie in a run's directory.
extern const char* const kInputName;
extern const char* const kAnswerName;
extern const char* const kOutputName;

// A file name that the front ends' messages show escaped, as passed and as
// shown between double quotes. On POSIX it holds a quote, a backslash, a tab
// and a Cyrillic letter in UTF-8; a Windows name can hold none of the first
// three, and there the argument arrives in the ANSI code page (é as 0xE9).
struct OddName {
  std::string passed;
  std::string escaped;
};
OddName oddName();

// The files to create for a run; the output only when it is to be a file.
std::vector<FileToCreate> filesToCreate(const TestFiles& files, bool outputAsFile = true);

struct Expected {
  int exitStatus;
  std::string standardError;
  std::string standardOutput = {};
  // The file to read back after the run and its expected bytes; absent when
  // it must not exist.
  std::string collectedName = {};
  std::optional<std::string> collected = std::nullopt;
};

struct Case {
  std::string name;
  Invocation invocation;
  Expected expected;
};

// Names the case in a failure's message.
void PrintTo(const Case& c, std::ostream* out);

// Runs the case and compares everything that it left.
void expectCase(const Case& c);

// Test names from a case's name.
std::string caseName(const testing::TestParamInfo<Case>& info);
