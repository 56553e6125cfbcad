/*
 * Classifies addresses by prefix only. isInterfaceUri compares case-sensitively against the
 * interface origin followed by a slash. opensOutside compares case-insensitively against four
 * outside schemes.
 */
#include "policy/navigation_rules.hpp"

#include <array>
#include <cctype>

#include "policy/host_identity.hpp"

namespace vellit::host {

namespace {

constexpr std::array<std::string_view, 4> kOutsideSchemes = {"http:", "https:", "mailto:", "tel:"};

bool startsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  return true;
}

}  // namespace

bool isInterfaceUri(std::string_view uri) {
  return uri.starts_with(kInterfaceOrigin) && uri.substr(kInterfaceOrigin.size()).starts_with('/');
}

bool opensOutside(std::string_view uri) {
  for (const auto scheme : kOutsideSchemes)
    if (startsWithIgnoringCase(uri, scheme)) return true;
  return false;
}

}  // namespace vellit::host
