// Pie charts: labelled values drawn as slices of one circle with a legend beside it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vellit::mermaid {

struct PieSlice {
  std::string_view label;
  double value = 0;  // never negative
};

struct PieModel {
  std::string_view title;  // empty: no title
  std::vector<PieSlice> slices;
};

// Reads the statements of a pie chart (element 0 is the "pie" header, which may carry
// "showData" and a title). Slices are `"label" : value`; anything else is skipped.
PieModel parsePie(const std::vector<std::string_view>& statements);

// The share of `value` in `sum` in tenths of a percent, halves rounded up.
// Examples: pieSharePercent(386, 486.5) == "79.3%", pieSharePercent(1, 2) == "50%".
std::string pieSharePercent(double value, double sum);

// The shares as shown: each rounded to a whole percent (halves up), as readers expect
// ("40%", not "39.8%"); slices of different values that would show the same whole
// percent keep one decimal, so that they can be told apart.
// Example: values {2, 1, 1.01} (sum 4.01) give {"50%", "24.9%", "25.2%"}.
std::vector<std::string> pieShares(const std::vector<PieSlice>& slices, double sum);

}  // namespace vellit::mermaid
