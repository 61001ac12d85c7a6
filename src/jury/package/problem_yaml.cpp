#include "jury/package/problem_yaml.h"

#include <utility>

#include "jury/package/yaml_tree.h"

namespace package {

namespace {

using Kind = YamlNode::Kind;

// The authors' settings: the one document of the text, a mapping; a text
// without a document, or whose document is empty, holds none.
bool readSettings(const std::string& authors, YamlNode& settings, std::string& reason) {
  std::vector<YamlNode> documents;
  if (!parseYaml(authors, documents, reason)) {
    reason = "problem.yaml: " + reason;
    return false;
  }
  if (documents.size() > 1) {
    reason = "problem.yaml: line " + std::to_string(documents[1].line) +
             ": a second YAML document; the settings must be one document";
    return false;
  }
  settings = YamlNode{};
  settings.kind = Kind::Map;
  if (documents.empty() || documents[0].kind == Kind::Null) return true;
  if (documents[0].kind != Kind::Map) {
    reason = "problem.yaml: line " + std::to_string(documents[0].line) +
             ": the top level is not a mapping of settings";
    return false;
  }
  settings = std::move(documents[0]);
  return true;
}

// The value under `key` in a mapping; none when the key is not there.
YamlNode* valueOf(YamlNode& map, const std::string& key) {
  for (std::size_t i = 0; i + 1 < map.items.size(); i += 2)
    if (map.items[i].kind == Kind::Scalar && map.items[i].value == key) return &map.items[i + 1];
  return nullptr;
}

YamlNode scalar(const std::string& value, const std::string& tag) {
  YamlNode made;
  made.kind = Kind::Scalar;
  made.tag = tag;
  made.value = value;
  return made;
}

// A value that a setting may change: one that no alias can name, so that no
// other key of the authors changes with it.
bool changeable(const YamlNode& value, const std::string& path, std::string& reason) {
  if (value.anchor.empty()) return true;
  reason = "problem.yaml: line " + std::to_string(value.line) + ": " + path +
           " carries an anchor (&" + value.anchor + "), so the package cannot change it alone";
  return false;
}

bool apply(YamlNode& settings, const YamlSetting& setting, std::string& reason) {
  YamlNode* map = &settings;
  std::string path;
  for (std::size_t i = 0; i < setting.keys.size(); ++i) {
    const std::string& key = setting.keys[i];
    const std::string outer = path.empty() ? "the top level" : path;
    path += (i == 0 ? "" : ".") + key;
    const bool last = i + 1 == setting.keys.size();
    YamlNode* value = valueOf(*map, key);
    if (value != nullptr && value->kind != Kind::Null) {
      if (last && setting.authors == YamlSetting::Authors::Kept) return true;
      if (!last && value->kind != Kind::Map) {
        const std::string what = value->kind == Kind::Alias
                                     ? " names another value (*" + value->value + ")"
                                     : " is not a mapping";
        reason = "problem.yaml: line " + std::to_string(value->line) + ": " + path + what +
                 ", so the package cannot set " + path + "." + setting.keys[i + 1];
        return false;
      }
      if (!last) {
        map = value;
        continue;
      }
    }
    // The authors give no value here: the package's goes in.
    if (value == nullptr) {
      if (!changeable(*map, outer, reason)) return false;
      map->items.push_back(scalar(key, "?"));
      map->items.emplace_back();
      value = &map->items.back();
    }
    if (!changeable(*value, path, reason)) return false;
    if (last) {
      *value = scalar(setting.value, setting.form == YamlSetting::Form::Text ? "!" : "?");
      return true;
    }
    value->kind = Kind::Map;
    map = value;
  }
  return true;
}

}  // namespace

bool writeProblemYaml(const std::string& authors, const std::vector<YamlSetting>& settings,
                      std::string& written, std::string& reason) {
  YamlNode tree;
  if (!readSettings(authors, tree, reason)) return false;
  for (const YamlSetting& setting : settings)
    if (!apply(tree, setting, reason)) return false;
  std::string text;
  if (!emitYaml(tree, text, reason)) {
    reason = "problem.yaml: " + reason;
    return false;
  }
  written = std::move(text);
  return true;
}

bool problemTitle(const std::string& authors, const std::string& fallback, std::string& title,
                  std::string& reason) {
  YamlNode settings;
  if (!readSettings(authors, settings, reason)) return false;
  const YamlNode* name = valueOf(settings, "name");
  title = name != nullptr && name->kind == Kind::Scalar && !name->value.empty() ? name->value
                                                                                : fallback;
  return true;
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
