// Helpers shared by the diagram engine's tests.
#pragma once

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "vellit/mermaid.hpp"

namespace vellit::testing {

// The SVG of a source that must render.
inline std::string svgOf(std::string_view source, MermaidOptions options = {}) {
  const RenderResult result = renderMermaid(source, options);
  EXPECT_TRUE(result.ok()) << "render failed: " << result.error << "\nsource:\n" << source;
  return result.value;
}

inline std::string errorOf(std::string_view source) {
  const RenderResult result = renderMermaid(source);
  EXPECT_FALSE(result.ok()) << "rendered unexpectedly:\n" << source;
  EXPECT_TRUE(result.value.empty());
  return result.error;
}

// Every marker id number replaced by "N", so that renders compare across the counter.
inline std::string withoutMarkerNumbers(const std::string& svg) {
  static const std::regex number(R"((tm-mmd-[a-z]+-)[0-9]+)");
  return std::regex_replace(svg, number, "$1N");
}

// The start tags of every `name` element, in document order.
inline std::vector<std::string> tagsNamed(const std::string& svg, std::string_view name) {
  std::vector<std::string> tags;
  const std::string open = "<" + std::string(name) + " ";
  for (std::size_t at = svg.find(open); at != std::string::npos; at = svg.find(open, at + 1))
    tags.push_back(svg.substr(at, svg.find('>', at) - at + 1));
  return tags;
}

// The tags whose class attribute is `cls`.
inline std::vector<std::string> tagsOfClass(const std::string& svg, std::string_view cls) {
  std::vector<std::string> tags;
  const std::string attr = "class=\"" + std::string(cls) + "\"";
  for (std::size_t at = svg.find(attr); at != std::string::npos; at = svg.find(attr, at + 1)) {
    const std::size_t start = svg.rfind('<', at);
    tags.push_back(svg.substr(start, svg.find('>', at) - start + 1));
  }
  return tags;
}

// The value of attribute `name` in one start tag.
inline std::string attribute(const std::string& tag, std::string_view name) {
  const std::string key = " " + std::string(name) + "=\"";
  const std::size_t at = tag.find(key);
  if (at == std::string::npos) return {};
  const std::size_t start = at + key.size();
  return tag.substr(start, tag.find('"', start) - start);
}

}  // namespace vellit::testing
