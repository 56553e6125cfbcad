/*
 * Turns a diagram's two option sources into one map from dotted paths to scalar text.
 * readFrontMatterSettings walks front-matter lines with a stack of open keys tracked by
 * indentation and keeps only values under a top-level "config". readDirectiveSettings parses an
 * init directive's object with nlohmann::json, and flatten writes each scalar leaf under its
 * dotted path. Both write into the same map, so a later source overwrites an earlier value for the
 * same path.
 */
#include "diagram_settings.hpp"

#include <algorithm>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "toolkit/source_text.hpp"

namespace vellit::mermaid {

// A quoted value ends at the next matching quote and is returned as is, so "'a # b'" keeps its
// '#'. Unquoted, " #" starts a comment: "trunk # main" gives "trunk".
std::string yamlScalar(std::string_view value) {
  value = trimSpace(value);
  if (!value.empty() && (value.front() == '"' || value.front() == '\'')) {
    const std::size_t close = value.find(value.front(), 1);
    if (close != std::string_view::npos) return std::string(value.substr(1, close - 1));
  }
  if (const auto comment = value.find(" #"); comment != std::string_view::npos) value = trimSpace(value.substr(0, comment));
  return std::string(value);
}

namespace {

void flatten(const nlohmann::json& value, const std::string& path, DiagramSettings& settings, int depth) {
  // Objects nested deeper than 8 levels are ignored.
  if (depth > 8) return;
  if (value.is_object()) {
    // Keys are joined with '.': {"gitGraph":{"x":1}} sets "gitGraph.x".
    for (const auto& [key, inner] : value.items()) flatten(inner, path.empty() ? key : path + '.' + key, settings, depth + 1);
  } else if (value.is_string()) {
    settings[path] = value.get<std::string>();
  } else if (value.is_primitive() && !value.is_null()) {
    // Numbers and booleans are stored as their JSON text, such as "3" or "true"; nulls and arrays
    // set nothing.
    settings[path] = value.dump();
  }
}

}  // namespace

void readFrontMatterSettings(std::span<const std::string_view> lines, DiagramSettings& settings) {
  std::vector<std::pair<std::size_t, std::string>> open;  // (indent, key) of the enclosing keys
  for (const std::string_view raw : lines) {
    const std::string_view line = trimSpace(raw);
    if (line.empty() || line.front() == '#') continue;
    const std::size_t indent = raw.find_first_not_of(" \t");
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos || colon == 0) continue;
    while (!open.empty() && open.back().first >= indent) open.pop_back();
    const std::string key = yamlScalar(line.substr(0, colon));
    const std::string_view value = trimSpace(line.substr(colon + 1));
    // A key with no value opens a block for the lines below it.
    if (value.empty()) {
      open.emplace_back(indent, key);
      continue;
    }
    // open.front() is the outermost key, and the path leaves "config" out. Example: open
    // [(0,config),(2,gitGraph)] and "mainBranchName: trunk" set "gitGraph.mainBranchName".
    if (open.empty() || open.front().second != "config") continue;
    std::string path;
    for (std::size_t i = 1; i < open.size(); ++i) path += open[i].second + '.';
    settings[path + key] = yamlScalar(value);
  }
}

void readDirectiveSettings(std::string_view directive, DiagramSettings& settings) {
  directive = trimSpace(directive);
  if (!directive.starts_with("init") && !directive.starts_with("initialize")) return;
  const std::size_t open = directive.find('{');
  const std::size_t close = directive.rfind('}');
  if (open == std::string_view::npos || close == std::string_view::npos || close < open) return;
  std::string object(directive.substr(open, close - open + 1));
  // Directives are commonly written with single quotes, which JSON does not have.
  if (object.find('"') == std::string::npos) std::replace(object.begin(), object.end(), '\'', '"');
  // With exceptions off, bad text gives a discarded value rather than an object, so it sets
  // nothing.
  const auto parsed = nlohmann::json::parse(object, nullptr, false);
  if (parsed.is_object()) flatten(parsed, "", settings, 0);
}

}  // namespace vellit::mermaid
