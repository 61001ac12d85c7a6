// The problem package's problem.yaml: the authors' settings, read with a YAML
// parser, completed with what the package needs and written out again.
#pragma once

#include <string>
#include <vector>

namespace package {

// One setting that a package writes into problem.yaml.
struct YamlSetting {
  // How the setting meets a value that the authors gave under the same keys.
  enum class Authors { Replaced, Kept };
  // How its value is written: as a plain YAML scalar (a number, a fixed
  // word), or as a text in double quotes, a string whatever it holds.
  enum class Form { Plain, Text };

  std::vector<std::string> keys;  // from the top level down: {"limits", "time_limit"}
  std::string value;
  Authors authors;
  Form form;
};

// The authors' text with each setting applied, in their order: a setting
// whose keys the authors gave with a value (not an empty one) keeps that
// value when it is Kept, and takes the setting's value in the authors' place
// when it is Replaced; a setting they did not give is added at the end of its
// mapping, and the mappings on its way are made. Every other key keeps its
// value (comments and the authors' layout are not kept). The text written is
// the same bytes on every host: LF line ends, two spaces of indentation,
// block style, UTF-8 as it is.
//
// False with the reason (the parser's message and the line where it has one)
// for a text that is no YAML or not UTF-8, that holds more than one document,
// a key twice in a mapping, or whose top level is not a mapping, or when a
// setting's way goes through a value that is not a mapping. A text without a
// document (empty, or only comments) is a mapping without keys.
bool writeProblemYaml(const std::string& authors, const std::vector<YamlSetting>& settings,
                      std::string& written, std::string& reason);

// The problem's title: the top-level `name` of the authors' text as the parser
// reads it, or `fallback` when the authors give none (or an empty one, or one
// that is not a scalar). False with the reason for a text that
// writeProblemYaml refuses.
bool problemTitle(const std::string& authors, const std::string& fallback, std::string& title,
                  std::string& reason);

// The text as a double-quoted value of a YAML or ejudge setting: a backslash
// and a double quote behind a backslash, every control byte a space, so that
// an authors' title cannot end the value or add a setting.
std::string quotedValue(const std::string& text);

}  // namespace package
