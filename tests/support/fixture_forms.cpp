#include "support/fixture_forms.h"

#include <sstream>
#include <stdexcept>

#include "support/fixtures.h"

namespace {

const char* formToken(LineEnds lineEnds) {
  return lineEnds == LineEnds::AsWritten ? "as-written" : "lf";
}

std::string withLineFeedsOnly(std::string text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    out += text[i];
  }
  return out;
}

}  // namespace

std::vector<FixtureForm> fixtureForms() {
  std::vector<FixtureForm> forms;
  for (const std::string& fixture : fixtureNames()) {
    forms.push_back({fixture, LineEnds::AsWritten});
    forms.push_back({fixture, LineEnds::LineFeedOnly});
  }
  return forms;
}

std::string formName(const FixtureForm& form) {
  return form.lineEnds == LineEnds::AsWritten ? form.fixture : form.fixture + "-lf";
}

std::string formOutput(const FixtureForm& form) {
  std::string output = fixtureFile(form.fixture, "output.txt");
  return form.lineEnds == LineEnds::LineFeedOnly ? withLineFeedsOnly(output) : output;
}

void PrintTo(const FixtureForm& form, std::ostream* out) {
  *out << formName(form);
}

FrontEndVerdict frontEndVerdict(const FixtureForm& form) {
  std::istringstream lines(fixtureFile(form.fixture, "front-ends.txt"));
  const std::string token = std::string(formToken(form.lineEnds)) + " ";
  for (std::string line; std::getline(lines, line);) {
    if (!line.starts_with(token)) continue;
    std::string rest = line.substr(token.size());
    std::size_t colon = rest.find(':');
    FrontEndVerdict verdict{rest.substr(0, colon),
                            colon == std::string::npos ? "" : rest.substr(colon)};
    // A check failure's message is its text alone.
    if (verdict.checkFailed()) verdict.details = verdict.details.substr(2);
    return verdict;
  }
  throw std::runtime_error(form.fixture + "/front-ends.txt has no line for " + token);
}
