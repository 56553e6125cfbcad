// Options a diagram source sets for its kind, from the front matter's "config:" block and
// from "%%{init: …}%%" directives, as dotted paths to scalar values:
// "gitGraph.mainBranchName" → "trunk". Kinds read the few they have a use for.
#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>

namespace vellit::mermaid {

using DiagramSettings = std::map<std::string, std::string, std::less<>>;

// A YAML scalar as written after "key:": quotes removed, a trailing comment dropped.
std::string yamlScalar(std::string_view value);

// The keys under "config:" in the lines between the front matter's "---" lines, nested by
// indentation. Example: "config:", "  gitGraph:", "    mainBranchName: trunk" sets
// "gitGraph.mainBranchName" to "trunk".
void readFrontMatterSettings(std::span<const std::string_view> lines, DiagramSettings& settings);

// The object of an "init" (or "initialize") directive, the text between "%%{" and "}%%",
// written as JSON or with single quotes. A directive that does not read sets nothing.
// Example: "init: { 'gitGraph': { 'mainBranchName': 'trunk' } }".
void readDirectiveSettings(std::string_view directive, DiagramSettings& settings);

}  // namespace vellit::mermaid
