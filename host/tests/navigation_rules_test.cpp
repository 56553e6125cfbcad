#include <gtest/gtest.h>

#include "policy/navigation_rules.hpp"

namespace {

TEST(NavigationRules, OnlyTheInterfaceIsShown) {
  for (const char* uri : {"tamsel://app/index.html", "tamsel://app/", "tamsel://app/media/inter.woff2?x#y"})
    EXPECT_TRUE(vellit::host::isInterfaceUri(uri)) << uri;
  for (const char* uri : {"tamsel://app", "tamsel://app.example/index.html", "tamsel://other/index.html",
                          "https://tamsel.app/", "file:///home/ada/notes.md", "about:blank", ""})
    EXPECT_FALSE(vellit::host::isInterfaceUri(uri)) << uri;
}

TEST(NavigationRules, LinksGoOutsideForWebMailAndPhoneOnly) {
  for (const char* uri : {"https://example.com/a", "HTTP://example.com", "mailto:ada@example.com", "Tel:+441234"})
    EXPECT_TRUE(vellit::host::opensOutside(uri)) << uri;
  // A bare scheme name without its colon is not taken as a link.
  for (const char* uri : {"file:///etc/passwd", "javascript:alert(1)", "tamsel://app/", "ftp://example.com", "https"})
    EXPECT_FALSE(vellit::host::opensOutside(uri)) << uri;
}

}  // namespace
