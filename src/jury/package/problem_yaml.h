// The problem package's problem.yaml: the authors' settings as they wrote
// them, completed with what the package needs.
#pragma once

#include <string>

namespace package {

// The authors' text with its top-level `validation` key replaced by
// `validation: custom` (the package's output validator judges every output),
// and `name: NAME` added when the text names no problem. Every other line is
// kept as it is.
std::string completeProblemYaml(const std::string& authors, const std::string& name);

// The value of the top-level `name` key, without quotes; `fallback` when
// there is none.
std::string problemTitle(const std::string& yaml, const std::string& fallback);

// The text as a double-quoted value of a YAML or ejudge setting: a backslash
// and a double quote behind a backslash, every control byte a space, so that
// an authors' title cannot end the value or add a setting.
std::string quotedValue(const std::string& text);

}  // namespace package
