#include "jury/package/yaml_tree.h"

#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/yaml.h>

#include <cstdint>
#include <map>
#include <set>
#include <sstream>

namespace package {

namespace {

using Kind = YamlNode::Kind;

// The line of the first byte that neither begins nor continues a UTF-8
// character (overlong forms, surrogates and values above U+10FFFF included);
// 0 when there is none. yaml-cpp would read such a byte as U+FFFD, and the
// text written back would no longer hold the authors' bytes.
int firstNonUtf8Line(const std::string& text) {
  int line = 1;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) {
      if (lead == '\n') ++line;
      ++i;
      continue;
    }
    std::size_t length = 0;
    std::uint32_t least = 0;
    std::uint32_t code = 0;
    if ((lead & 0xE0) == 0xC0) {
      length = 2, least = 0x80, code = lead & 0x1Fu;
    } else if ((lead & 0xF0) == 0xE0) {
      length = 3, least = 0x800, code = lead & 0x0Fu;
    } else if ((lead & 0xF8) == 0xF0) {
      length = 4, least = 0x10000, code = lead & 0x07u;
    } else {
      return line;
    }
    if (text.size() - i < length) return line;
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return line;
      code = code << 6 | (next & 0x3Fu);
    }
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return line;
    i += length;
  }
  return 0;
}

YAML::Mark markAt(int line) {
  YAML::Mark mark;
  mark.line = line - 1;
  return mark;
}

// Builds the tree from the parser's events, one document after another.
class TreeBuilder : public YAML::EventHandler {
 public:
  explicit TreeBuilder(std::vector<YamlNode>& documents) : documents_(documents) {}

  void OnDocumentStart(const YAML::Mark& mark) override {
    documents_.emplace_back();
    documents_.back().line = mark.line + 1;
  }
  void OnDocumentEnd() override {}
  void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override {
    add(node(Kind::Null, mark, anchor, "?"));
  }
  void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
    YamlNode alias = node(Kind::Alias, mark, YAML::NullAnchor, "?");
    alias.value = names_[anchor];
    add(std::move(alias));
  }
  void OnScalar(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                const std::string& value) override {
    YamlNode scalar = node(Kind::Scalar, mark, anchor, tag);
    scalar.value = value;
    add(std::move(scalar));
  }
  void OnSequenceStart(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                       YAML::EmitterStyle::value) override {
    open_.push_back(&add(node(Kind::Sequence, mark, anchor, tag)));
  }
  void OnSequenceEnd() override { open_.pop_back(); }
  void OnMapStart(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                  YAML::EmitterStyle::value) override {
    open_.push_back(&add(node(Kind::Map, mark, anchor, tag)));
  }
  void OnMapEnd() override {
    refuseKeysGivenTwice(*open_.back());
    open_.pop_back();
  }
  void OnAnchor(const YAML::Mark&, const std::string& name) override { anchorName_ = name; }

 private:
  // The parser announces an anchor's name just before the node that it
  // anchors, which carries the anchor's number.
  YamlNode node(Kind kind, const YAML::Mark& mark, YAML::anchor_t anchor, const std::string& tag) {
    YamlNode made;
    made.kind = kind;
    made.tag = tag;
    made.line = mark.line + 1;
    if (anchor != YAML::NullAnchor) {
      made.anchor = anchorName_;
      names_[anchor] = anchorName_;
    }
    anchorName_.clear();
    return made;
  }

  YamlNode& add(YamlNode made) {
    if (open_.empty()) return documents_.back() = std::move(made);
    open_.back()->items.push_back(std::move(made));
    return open_.back()->items.back();
  }

  // YAML's keys are unique in their mapping; yaml-cpp does not check it.
  static void refuseKeysGivenTwice(const YamlNode& map) {
    std::set<std::string> keys;
    for (std::size_t i = 0; i < map.items.size(); i += 2) {
      const YamlNode& key = map.items[i];
      if (key.kind == Kind::Scalar && !keys.insert(key.value).second)
        throw YAML::ParserException(markAt(key.line),
                                    "the key \"" + key.value + "\" is given twice");
    }
  }

  std::vector<YamlNode>& documents_;
  // The open collections, innermost last: each lies in the items of the one
  // before, which grow only once it is closed.
  std::vector<YamlNode*> open_;
  std::map<YAML::anchor_t, std::string> names_;
  std::string anchorName_;
};

void emitNode(YAML::Emitter& out, const YamlNode& node) {
  if (node.kind == Kind::Alias) {
    out << YAML::Alias(node.value);
    return;
  }
  if (!node.anchor.empty()) out << YAML::Anchor(node.anchor);
  if (node.tag != "?" && node.tag != "!") out << YAML::VerbatimTag(node.tag);
  switch (node.kind) {
    case Kind::Null:
      out << YAML::Null;
      break;
    case Kind::Scalar:
      // A quoted scalar is a string whatever its text: it stays quoted, so
      // that "2" is not written back as the number 2.
      if (node.tag == "!") out << YAML::DoubleQuoted;
      out << node.value;
      break;
    case Kind::Sequence:
      out << YAML::BeginSeq;
      for (const YamlNode& item : node.items) emitNode(out, item);
      out << YAML::EndSeq;
      break;
    case Kind::Map:
      out << YAML::BeginMap;
      for (std::size_t i = 0; i + 1 < node.items.size(); i += 2) {
        out << YAML::Key;
        emitNode(out, node.items[i]);
        out << YAML::Value;
        emitNode(out, node.items[i + 1]);
      }
      out << YAML::EndMap;
      break;
    case Kind::Alias:
      break;
  }
}

}  // namespace

bool parseYaml(const std::string& text, std::vector<YamlNode>& documents, std::string& reason) {
  documents.clear();
  if (const int line = firstNonUtf8Line(text); line != 0) {
    reason = "line " + std::to_string(line) + ": not UTF-8 text";
    return false;
  }
  std::istringstream in(text);
  TreeBuilder builder(documents);
  try {
    YAML::Parser parser(in);
    while (parser.HandleNextDocument(builder)) {
    }
  } catch (const YAML::Exception& error) {
    reason = error.mark.is_null()
                 ? error.msg
                 : "line " + std::to_string(error.mark.line + 1) + ": " + error.msg;
    return false;
  }
  return true;
}

bool emitYaml(const YamlNode& document, std::string& text, std::string& reason) {
  YAML::Emitter out;
  out.SetOutputCharset(YAML::EmitNonAscii);
  out.SetStringFormat(YAML::Auto);
  out.SetNullFormat(YAML::TildeNull);
  out.SetIndent(2);
  out.SetMapFormat(YAML::Block);
  out.SetSeqFormat(YAML::Block);
  emitNode(out, document);
  if (!out.good()) {
    reason = "yaml-cpp cannot write it back: " + out.GetLastError();
    return false;
  }
  text = std::string(out.c_str(), out.size()) + "\n";
  return true;
}

}  // namespace package
