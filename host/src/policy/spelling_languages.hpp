// Which dictionaries the spell checker uses: the user's languages, from the locale.
#pragma once

#include <string>
#include <vector>

namespace vellit::host {

// The dictionary names ("en_US", "de") among the locale's language names, in order of
// preference and without repeats: names carrying a codeset or modifier ("en_US.UTF-8",
// "sr@latin") are left to their plain forms, and "C" and "POSIX" name no language. The
// English dictionary when none remains, so a machine without a locale still checks.
// Example: {"de_DE.UTF-8", "de_DE", "de", "C"} -> {"de_DE", "de"}.
std::vector<std::string> spellingLanguages(const std::vector<std::string>& localeLanguageNames);

}  // namespace vellit::host
