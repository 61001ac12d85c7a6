// A YAML text read with yaml-cpp into a tree that keeps what each value
// means (its kind, its tag, whether a scalar was quoted, anchors and aliases)
// and written out again with fixed emitter settings.
#pragma once

#include <string>
#include <vector>

namespace package {

struct YamlNode {
  enum class Kind { Null, Scalar, Sequence, Map, Alias };

  Kind kind = Kind::Null;
  // "?" for a plain scalar or an untagged collection (its type follows from
  // its text), "!" for a quoted or block scalar (a string), else the tag the
  // text gives.
  std::string tag = "?";
  std::string anchor;           // the anchor defined on this node; empty when none
  std::string value;            // a scalar's text; for an alias, the anchor it names
  std::vector<YamlNode> items;  // a sequence's items; a mapping's keys and values in turn
  int line = 0;                 // where the node begins, from 1
};

// Every document of `text`, in order. False with the reason ("line N: " and
// the parser's message) for a text that yaml-cpp refuses, that is not UTF-8,
// or that has a key twice in one mapping.
bool parseYaml(const std::string& text, std::vector<YamlNode>& documents, std::string& reason);

// The node as one YAML document: LF line ends, two spaces of indentation,
// block style, UTF-8 as it is, plain scalars plain where yaml-cpp can write
// them so, quoted ones in double quotes; ends with a line end. False with
// yaml-cpp's reason when its emitter refuses a part of the node.
bool emitYaml(const YamlNode& document, std::string& text, std::string& reason);

}  // namespace package
