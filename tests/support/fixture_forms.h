// The verdict fixtures as the front ends see them: each output as written and
// with every CR LF turned into a line feed alone, as programs on Linux hosts
// print, and what the front ends must give for each form. That is kept beside
// the fixture, in front-ends.txt: a line per form, "as-written" or "lf", then
// the verdict as verdict.txt names it ("WrongTransfer 2") or "CheckFailed",
// then the details of the message after a colon.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "support/front_end_model.h"

enum class LineEnds { AsWritten, LineFeedOnly };

struct FixtureForm {
  std::string fixture;
  LineEnds lineEnds;
};

// Every fixture in both forms.
std::vector<FixtureForm> fixtureForms();
// The fixture's name, with "-lf" for the second form.
std::string formName(const FixtureForm& form);
// The fixture's output in this form.
std::string formOutput(const FixtureForm& form);
void PrintTo(const FixtureForm& form, std::ostream* out);

// What front-ends.txt gives for the form.
FrontEndVerdict frontEndVerdict(const FixtureForm& form);
