/*
 * Filters the locale's language names down to dictionary names in one pass, keeping the order each
 * name was first seen and falling back to English when none remains.
 */
#include "policy/spelling_languages.hpp"

#include <algorithm>

namespace vellit::host {

std::vector<std::string> spellingLanguages(const std::vector<std::string>& localeLanguageNames) {
  std::vector<std::string> languages;
  for (const std::string& name : localeLanguageNames) {
    // A name containing '.' or '@' is skipped whole rather than shortened, so "en_US.UTF-8" counts
    // only if "en_US" also appears in the list.
    if (name.empty() || name == "C" || name == "POSIX" || name.find_first_of(".@") != std::string::npos) continue;
    if (std::find(languages.begin(), languages.end(), name) == languages.end()) languages.push_back(name);
  }
  // The fallback applies only when every name was filtered out, including when the input list is
  // empty.
  if (languages.empty()) languages.emplace_back("en_US");
  return languages;
}

}  // namespace vellit::host
