// Calendar arithmetic on day numbers (days since 1970-01-01) in the proleptic Gregorian
// calendar, as UTC knows it: no time zone, no locale.
#include <cstdio>

#include "../toolkit/decimal_number.hpp"
#include "../toolkit/source_text.hpp"
#include "gantt_model.hpp"

namespace vellit::mermaid {

namespace {

// Days from 1970-01-01 to year-month-01 (month 1..12), for any year.
long long daysToMonthStart(long long year, int month) {
  year -= month <= 2;
  const long long era = (year >= 0 ? year : year - 399) / 400;
  const long long yearOfEra = year - era * 400;
  const int shiftedMonth = month > 2 ? month - 3 : month + 9;
  const long long dayOfYear = (153 * shiftedMonth + 2) / 5;
  const long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

struct MonthDay {
  int month, day;
};

MonthDay monthDayOf(long long days) {
  days += 719468;
  const long long era = (days >= 0 ? days : days - 146096) / 146097;
  const long long dayOfEra = days - era * 146097;
  const long long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const long long shiftedMonth = (5 * dayOfYear + 2) / 153;
  const int day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
  const int month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
  return {month, day};
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

int digits(std::string_view text) {
  int value = 0;
  for (const char c : text) value = value * 10 + (c - '0');
  return value;
}

struct DurationUnit {
  std::string_view suffix;
  double days;
};

// Longer suffixes first, so that "ms" is not read as minutes.
constexpr DurationUnit kDurationUnits[] = {
    {"ms", 1.0 / 86'400'000}, {"w", 7}, {"d", 1}, {"h", 1.0 / 24}, {"m", 1.0 / 1440}, {"s", 1.0 / 86'400}, {"", 1},
};

}  // namespace

std::optional<double> ganttDate(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  for (const std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9})
    if (!isDigit(text[i])) return std::nullopt;
  const int year = digits(text.substr(0, 4));
  const int month = digits(text.substr(5, 2));
  const int day = digits(text.substr(8, 2));
  // Months beyond 1..12 carry into the year, days beyond the month into the next months.
  const int monthIndex = month - 1;
  const int carriedYears = monthIndex >= 0 ? monthIndex / 12 : -1;
  const int normalisedMonth = monthIndex - carriedYears * 12 + 1;
  return static_cast<double>(daysToMonthStart(year + carriedYears, normalisedMonth) + day - 1);
}

std::optional<double> ganttDuration(std::string_view text) {
  const std::size_t numberLength = decimalPrefixLength(text);
  if (numberLength == 0) return std::nullopt;
  const auto number = parseDecimal(text.substr(0, numberLength));
  if (!number) return std::nullopt;
  const std::string_view unit = text.substr(numberLength);
  for (const auto& entry : kDurationUnits)
    if (equalsIgnoringCase(unit, entry.suffix)) return *number * entry.days;
  return std::nullopt;
}

std::string monthAndDay(long long day) {
  const MonthDay md = monthDayOf(day);
  char text[8];
  std::snprintf(text, sizeof text, "%02d-%02d", md.month, md.day);
  return text;
}

}  // namespace vellit::mermaid
