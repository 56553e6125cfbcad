/*
 * Checks that a command's JSON argument has the shape its ArgType asks for, and turns checked
 * values into FileFilter and CliRequest records. argumentProblem dispatches by type, and the
 * nested checks report the first member that is missing or mistyped. The readers assume that check
 * passed and take members without testing them.
 */
#include "commands/command_args.hpp"

namespace vellit::host {

namespace {

std::string got(const Json& value) { return std::string(", got ") + value.type_name(); }

// An empty array counts as a list of strings.
bool isTextList(const Json& value) {
  if (!value.is_array()) return false;
  for (const auto& element : value)
    if (!element.is_string()) return false;
  return true;
}

// Why the member `key` of `object` is not as wanted, or nothing.
std::string memberProblem(const Json& object, std::string_view key, bool textList) {
  const auto found = object.find(key);
  if (found == object.end()) return "missing field `" + std::string(key) + "`";
  const bool fits = textList ? isTextList(*found) : found->is_string();
  if (fits) return {};
  return "field `" + std::string(key) + "` expected " + (textList ? "a list of strings" : "a string") + got(*found);
}

std::string fileFiltersProblem(const Json& value) {
  if (!value.is_array()) return "expected a list of file filters" + got(value);
  for (const auto& filter : value) {
    if (!filter.is_object()) return "expected a file filter object" + got(filter);
    // Members are checked in this order, so a filter lacking both reports the missing name first,
    // and the first bad filter in the list is the one reported.
    for (const auto& [key, textList] : {std::pair{"name", false}, std::pair{"extensions", true}})
      if (auto problem = memberProblem(filter, key, textList); !problem.empty()) return problem;
  }
  return {};
}

std::string cliRequestProblem(const Json& value) {
  if (!value.is_object()) return "expected an object with program, args and input" + got(value);
  for (const auto& [key, textList] :
       {std::pair{"program", false}, std::pair{"args", true}, std::pair{"input", false}})
    if (auto problem = memberProblem(value, key, textList); !problem.empty()) return problem;
  return {};
}

}  // namespace

std::string argumentProblem(ArgType type, const Json& value) {
  switch (type) {
    case ArgType::Text:
      return value.is_string() ? std::string() : "expected a string" + got(value);
    case ArgType::Boolean:
      return value.is_boolean() ? std::string() : "expected a boolean" + got(value);
    case ArgType::FileFilters:
      return fileFiltersProblem(value);
    case ArgType::CliRequest:
      return cliRequestProblem(value);
  }
  // Reached only for a value outside the enumerators handled above.
  return {};
}

std::vector<FileFilter> readFileFilters(const Json& value) {
  std::vector<FileFilter> filters;
  for (const auto& filter : value) {
    FileFilter entry{filter["name"].get<std::string>(), {}};
    for (const auto& extension : filter["extensions"]) {
      // "md", ".md" and "*.md" all mean the ending ".md".
      std::string ending = extension.get<std::string>();
      // Only leading stars and dots are dropped: "*.md" and ".md" become "md", "*.tar.gz" becomes
      // "tar.gz", and a value made only of them, such as "*", is left empty and skipped.
      ending.erase(0, ending.find_first_not_of("*."));
      if (!ending.empty()) entry.extensions.push_back(std::move(ending));
    }
    filters.push_back(std::move(entry));
  }
  return filters;
}

CliRequest readCliRequest(const Json& value) {
  // get throws on a member of another type, which the CliRequest check has ruled out before this
  // is called.
  return CliRequest{value["program"].get<std::string>(), value["args"].get<std::vector<std::string>>(),
                    value["input"].get<std::string>()};
}

}  // namespace vellit::host
