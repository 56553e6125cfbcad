// The languages of the code block, their rules and the aliases that name them.
#include <algorithm>
#include <array>
#include <string>

#include "language_rules.hpp"
#include "vellit/highlight.hpp"
#include "vellit/text.hpp"

namespace vellit::highlight {

namespace {

using enum Tokenizer;
using K = Keywords;
using F = Forms;

// clang-format off
// In the order of the picker; "shell" is a record of its own that the picker leaves out.
constexpr std::array<LanguageRules, 17> kLanguages = {{
    // id            label           tokenizer  line   block open/close  quotes      keywords     any case  forms
    {"plaintext",  "Plain text",  Plain,  "",   "",   "",   "",          K::None,       false, F::None},
    {"javascript", "JavaScript",  Rules,  "//", "/*", "*/", "\"'`",      K::Script,     false, F::Script},
    {"typescript", "TypeScript",  Rules,  "//", "/*", "*/", "\"'`",      K::TypeScript, false, F::Script},
    {"json",       "JSON",        Rules,  "",   "",   "",   "\"",        K::None,       false, F::Json},
    {"html",       "HTML",        Markup, "",   "",   "",   "",          K::None,       false, F::None},
    {"css",        "CSS",         Rules,  "",   "/*", "*/", "\"'",       K::None,       false, F::None},
    {"scss",       "SCSS",        Rules,  "//", "/*", "*/", "\"'",       K::None,       false, F::None},
    {"python",     "Python",      Rules,  "#",  "",   "",   "\"'",       K::Python,     false, F::Python},
    {"bash",       "Shell",       Rules,  "#",  "",   "",   "\"'",       K::Shell,      false, F::Shell},
    {"sql",        "SQL",         Rules,  "--", "/*", "*/", "'\"",       K::Query,      true,  F::None},
    {"csharp",     "C#",          Rules,  "//", "/*", "*/", "\"'",       K::CSharp,     false, F::CSharp},
    {"java",       "Java",        Rules,  "//", "/*", "*/", "\"'",       K::Java,       false, F::None},
    {"go",         "Go",          Rules,  "//", "/*", "*/", "\"`",       K::Go,         false, F::None},
    {"rust",       "Rust",        Rules,  "//", "/*", "*/", "\"",        K::Rust,       false, F::None},
    {"xml",        "XML",         Markup, "",   "",   "",   "",          K::None,       false, F::None},
    {"yaml",       "YAML",        Rules,  "#",  "",   "",   "\"'",       K::None,       false, F::Yaml},
    {"shell",      "",            Rules,  "#",  "",   "",   "\"'",       K::Shell,      false, F::Shell},
}};

struct Alias {
  std::string_view name;
  std::string_view id;
};

// Looked up only when the value is not a language id itself, which is why "shell" needs
// no alias of its own.
constexpr std::array<Alias, 14> kAliases = {{
    {"js",   "javascript"},
    {"jsx",  "javascript"},
    {"ts",   "typescript"},
    {"tsx",  "typescript"},
    {"py",   "python"},
    {"sh",   "bash"},
    {"zsh",  "bash"},
    {"cs",   "csharp"},
    {"c#",   "csharp"},
    {"yml",  "yaml"},
    {"htm",  "html"},
    {"less", "scss"},
    {"text", "plaintext"},
    {"txt",  "plaintext"},
}};
// clang-format on

constexpr std::array<CodeLanguage, 16> kPicker = [] {
  std::array<CodeLanguage, 16> picker{};
  for (std::size_t i = 0; i < picker.size(); ++i) picker[i] = {kLanguages[i].id, kLanguages[i].label};
  return picker;
}();

const LanguageRules* findRules(std::string_view id) {
  const auto found = std::ranges::find(kLanguages, id, &LanguageRules::id);
  return found == kLanguages.end() ? nullptr : &*found;
}

}  // namespace

const LanguageRules& rulesFor(std::string_view id) {
  const LanguageRules* rules = findRules(id);
  return rules ? *rules : kLanguages.front();
}

}  // namespace vellit::highlight

namespace vellit {

std::span<const CodeLanguage> codeLanguages() { return highlight::kPicker; }

std::string_view resolveLanguage(std::string_view value) {
  const std::string_view trimmed = jsTrim(value);
  // Every id and alias is short ASCII; longer values cannot match.
  if (trimmed.size() > 16) return "plaintext";
  std::string lower(trimmed);
  // No character outside ASCII lower-cases into any letter an id or alias uses, so ASCII
  // lower-casing finds the same matches as JavaScript's toLowerCase.
  std::ranges::transform(lower, lower.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; });
  if (const highlight::LanguageRules* rules = highlight::findRules(lower)) return rules->id;
  const auto alias = std::ranges::find(highlight::kAliases, std::string_view(lower), &highlight::Alias::name);
  return alias == highlight::kAliases.end() ? "plaintext" : alias->id;
}

}  // namespace vellit
