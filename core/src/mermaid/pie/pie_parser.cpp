/*
 * Turns the statements of a pie chart into a PieModel: the header statement gives the first title,
 * and any later "title" statement replaces it, so the last one wins. "showData" statements are
 * skipped. Every other statement is kept as a slice only if it has the quoted-label, colon and
 * number form. Anything that fails that form is dropped without an error.
 */
#include "../toolkit/decimal_number.hpp"
#include "../toolkit/source_text.hpp"
#include "pie_model.hpp"

namespace vellit::mermaid {

namespace {

// "pie", optionally "showData", then optionally "title <text>".
std::string_view headerTitle(std::string_view header) {
  // The header is taken to begin with the three letters of "pie". This cuts them off before
  // looking for "showData" and a title.
  std::string_view rest = trimSpace(header.substr(3));
  if (startsWithKeyword(rest, "showData")) rest = trimSpace(rest.substr(8));
  if (const auto title = afterKeywordAndSpace(rest, "title")) return *title;
  return {};
}

// `"label" : value`, the value plain digits with at most one decimal point.
std::optional<PieSlice> slice(std::string_view s) {
  // The label runs up to the next quote, so a label cannot itself contain a quote; the view points
  // into the statement rather than copying it.
  if (!s.starts_with('"')) return std::nullopt;
  const std::size_t close = s.find('"', 1);
  if (close == std::string_view::npos) return std::nullopt;
  const std::size_t colon = skipSpace(s, close + 1);
  if (colon >= s.size() || s[colon] != ':') return std::nullopt;
  const std::string_view number = s.substr(skipSpace(s, colon + 1));
  // A value that parseDecimal rejects, such as a minus sign or a second point, makes the whole
  // statement be skipped rather than counted as zero.
  const auto value = parseDecimal(number);
  if (!value) return std::nullopt;
  return PieSlice{s.substr(1, close - 1), *value};
}

}  // namespace

PieModel parsePie(const std::vector<std::string_view>& statements) {
  PieModel model;
  if (statements.empty()) return model;
  model.title = headerTitle(statements[0]);
  for (std::size_t i = 1; i < statements.size(); ++i) {
    const std::string_view s = statements[i];
    if (startsWithKeyword(s, "showData")) continue;
    if (const auto title = afterKeywordAndSpace(s, "title")) {
      model.title = *title;
      continue;
    }
    if (const auto parsed = slice(s)) model.slices.push_back(*parsed);
  }
  return model;
}

}  // namespace vellit::mermaid
