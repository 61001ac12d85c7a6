#include "support/fixtures.h"

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <stdexcept>

#include "support/verdict_texts.h"
#include "support/whole_file.h"

std::vector<std::string> fixtureNames() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(VERDICT_FIXTURE_DIR)) {
    if (entry.is_directory()) names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::string fixtureFile(const std::string& fixture, const std::string& file) {
  std::string path = std::string(VERDICT_FIXTURE_DIR) + "/" + fixture + "/" + file;
  std::optional<std::string> bytes = readWholeFile(path);
  if (!bytes) throw std::runtime_error("cannot read " + path);
  return *bytes;
}

Verdict verdictNamed(const std::string& text) {
  std::istringstream in(text);
  std::string name;
  in >> name;
  const VerdictText& row = verdictTextNamed(name);
  Verdict verdict{row.kind};
  if (row.number == Carries::TransferNumber && !(in >> verdict.details.routePosition)) {
    throw std::runtime_error("no transfer number after " + name);
  }
  std::string rest;
  if (in >> rest) throw std::runtime_error("more than a verdict in \"" + text + "\"");
  return verdict;
}

Verdict expectedVerdict(const std::string& fixture) {
  return verdictNamed(fixtureFile(fixture, "verdict.txt"));
}
