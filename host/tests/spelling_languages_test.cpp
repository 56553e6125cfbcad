/*
 * Checks that spellingLanguages turns a locale preference list into dictionary names by dropping
 * codeset and modifier suffixes and repeats and ignoring C and POSIX, falling back to en_US when
 * nothing remains.
 */
#include <gtest/gtest.h>

#include "policy/spelling_languages.hpp"

namespace vellit::host {
namespace {

TEST(SpellingLanguages, FollowTheLocaleWithoutCodesetsOrRepeats) {
  struct Case {
    std::vector<std::string> locale;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {{"de_DE.UTF-8", "de_DE", "de.UTF-8", "de", "C"}, {"de_DE", "de"}},
      {{"sr_RS@latin", "sr_RS", "sr", "sr", "C"}, {"sr_RS", "sr"}},
      {{"C"}, {"en_US"}},
      {{"POSIX", "C.UTF-8"}, {"en_US"}},
      {{}, {"en_US"}},
  };
  // The streamed size labels which case failed.
  for (const Case& c : cases) EXPECT_EQ(spellingLanguages(c.locale), c.expected) << c.locale.size();
}

}  // namespace
}  // namespace vellit::host
