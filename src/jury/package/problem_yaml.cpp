#include "jury/package/problem_yaml.h"

#include <sstream>

namespace package {

namespace {

bool isTopLevelKey(const std::string& line, const std::string& key) {
  return line.compare(0, key.size() + 1, key + ":") == 0;
}

std::string trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return "";
  const std::size_t last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

// The value of a setting written in double quotes, its escaped quotes and
// backslashes taken back; any other value as it is, without its quotes.
std::string unquoted(const std::string& value) {
  if (value.size() < 2 || value.back() != value.front()) return value;
  if (value.front() == '\'') return value.substr(1, value.size() - 2);
  if (value.front() != '"') return value;
  std::string text;
  for (std::size_t i = 1; i + 1 < value.size(); ++i) {
    if (value[i] == '\\' && i + 2 < value.size()) ++i;
    text += value[i];
  }
  return text;
}

}  // namespace

std::string completeProblemYaml(const std::string& authors, const std::string& name) {
  std::istringstream lines(authors);
  std::string kept;
  bool named = false;
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (isTopLevelKey(line, "validation")) continue;
    named = named || isTopLevelKey(line, "name");
    kept += line + "\n";
  }
  if (!named) kept = "name: " + name + "\n" + kept;
  return kept + "validation: custom\n";
}

std::string problemTitle(const std::string& yaml, const std::string& fallback) {
  std::istringstream lines(yaml);
  for (std::string line; std::getline(lines, line);) {
    if (!isTopLevelKey(line, "name")) continue;
    const std::string value = unquoted(trimmed(line.substr(5)));
    if (!value.empty()) return value;
  }
  return fallback;
}

std::string quotedValue(const std::string& text) {
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += static_cast<unsigned char>(c) < 0x20 || c == 0x7F ? ' ' : c;
  }
  return quoted + "\"";
}

}  // namespace package
