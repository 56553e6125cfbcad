// Calendar arithmetic on day numbers (days since 1970-01-01) in the proleptic Gregorian
// calendar, as UTC knows it: no time zone, no locale.
#include <cmath>
#include <cstdio>

#include "../toolkit/decimal_number.hpp"
#include "../toolkit/source_text.hpp"
#include "gantt_model.hpp"

namespace vellit::mermaid {

namespace {

// Days from 1970-01-01 to year-month-01 (month 1..12), for any year.
long long daysToMonthStart(long long year, int month) {
  // Years are counted from March, so January and February belong to the year before and the leap
  // day falls at the end of the counted year.
  year -= month <= 2;
  // Floor division by 400 for negative years as well: year -1 gives (-1 - 399) / 400 = -1, not 0.
  const long long era = (year >= 0 ? year : year - 399) / 400;
  const long long yearOfEra = year - era * 400;
  const int shiftedMonth = month > 2 ? month - 3 : month + 9;
  // Days before the month in a year that starts in March: shiftedMonth 0 (March) gives 0, 1
  // (April) gives 31 and 11 (February) gives 337.
  const long long dayOfYear = (153 * shiftedMonth + 2) / 5;
  // A year within an era is below 400, so only the 4- and 100-year leap rules apply here; each era
  // of 146097 days carries the 400-year rule.
  const long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  // Worked for 1970-01: year 1969, era 4, yearOfEra 369, dayOfYear 306, dayOfEra 135080, and 4 *
  // 146097 + 135080 - 719468 = 0.
  return era * 146097 + dayOfEra - 719468;
}

struct CivilDate {
  long long year;
  int month, day;
};

// The inverse of daysToMonthStart. For example, day 0 gives era 4, dayOfEra 135080, yearOfEra 369,
// dayOfYear 306 and shiftedMonth 10, which is month 1, day 1 of 369 + 1600 + 1 = 1970.
CivilDate civilDate(long long days) {
  days += 719468;
  const long long era = (days >= 0 ? days : days - 146096) / 146097;
  const long long dayOfEra = days - era * 146097;
  // Removes the leap days that come before dayOfEra, so that dividing by 365 gives the March-based
  // year within the era.
  const long long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const long long shiftedMonth = (5 * dayOfYear + 2) / 153;
  const int day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
  const int month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
  // January and February were counted in the year before, so they get their year back here.
  return {yearOfEra + era * 400 + (month <= 2), month, day};
}

// The day number of year-month-day, months beyond 1..12 carrying into the year and days
// beyond the month into the next months.
long long daysOf(long long year, int month, int day) {
  const int monthIndex = month - 1;
  // Floor division of the month index: month 13 gives index 12 and carries 1 year, giving January
  // of the next year; month 0 gives index -1 and carries -1, giving December of the year before.
  const int carriedYears = monthIndex >= 0 ? monthIndex / 12 : (monthIndex - 11) / 12;
  // The day is added without a check, so "2024-02-30" becomes the start of February plus 29 days,
  // which is 2024-03-01.
  return daysToMonthStart(year + carriedYears, monthIndex - carriedYears * 12 + 1) + day - 1;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Every character is taken as a digit; callers check the characters first.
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

// The index is the month minus one; the short form is the first three letters.
constexpr std::string_view kMonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                            "July",    "August",   "September", "October", "November", "December"};
// Index 0 is Sunday, matching the numbering of weekday().
constexpr std::string_view kDayNames[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

// The fields a date format reads; those it does not name keep 1970-01-01 00:00.
struct DateFields {
  long long year = 1970;
  int month = 1, day = 1;
  int hour = 0, minute = 0, second = 0, millisecond = 0;
  std::optional<bool> afternoon;         // set by "A" / "a"
  std::optional<double> unixMilliseconds;  // set by "X" / "x"
};

enum class Field { Year4, Year2, MonthName, MonthShort, Month, Day, Hour, Hour12, Minute, Second, Millisecond,
                   Meridiem, UnixSeconds, UnixMilliseconds };

// Name and meridiem tokens have no digit limits and read no number.
struct FormatToken {
  std::string_view text;
  Field field;
  int minDigits, maxDigits;  // for numbers
};

// Longer tokens first, so that "MM" is not read as two "M".
constexpr FormatToken kFormatTokens[] = {
    {"YYYY", Field::Year4, 4, 4},     {"YY", Field::Year2, 2, 2},        {"MMMM", Field::MonthName, 0, 0},
    {"MMM", Field::MonthShort, 0, 0}, {"MM", Field::Month, 2, 2},        {"M", Field::Month, 1, 2},
    {"DD", Field::Day, 2, 2},         {"D", Field::Day, 1, 2},           {"HH", Field::Hour, 2, 2},
    {"H", Field::Hour, 1, 2},         {"hh", Field::Hour12, 2, 2},       {"h", Field::Hour12, 1, 2},
    {"mm", Field::Minute, 2, 2},      {"m", Field::Minute, 1, 2},        {"ss", Field::Second, 2, 2},
    {"s", Field::Second, 1, 2},       {"SSS", Field::Millisecond, 3, 3}, {"A", Field::Meridiem, 0, 0},
    {"a", Field::Meridiem, 0, 0},     {"X", Field::UnixSeconds, 1, 15},  {"x", Field::UnixMilliseconds, 1, 18},
};

// Reads digits at text[pos]: at least `min`, at most `max`.
std::optional<long long> readNumber(std::string_view text, std::size_t& pos, int min, int max) {
  // Reads greedily, up to `max` digits, and may move `pos` even when it fails. With at most 18
  // digits the value stays below 10^18 and fits a long long.
  long long value = 0;
  int count = 0;
  while (pos < text.size() && count < max && isDigit(text[pos])) value = value * 10 + (text[pos++] - '0'), ++count;
  if (count < min) return std::nullopt;
  return value;
}

// The index of the name (full, or its first three letters) at text[pos], any case.
std::optional<int> readName(std::string_view text, std::size_t& pos, const std::string_view* names, int count, bool shortForm) {
  // The first name in array order that prefixes the text wins; `pos` moves only on a match.
  for (int i = 0; i < count; ++i) {
    const std::string_view name = shortForm ? names[i].substr(0, 3) : names[i];
    if (startsWithIgnoringCase(text.substr(pos), name)) {
      pos += name.size();
      return i;
    }
  }
  return std::nullopt;
}

bool readField(const FormatToken& token, std::string_view text, std::size_t& pos, DateFields& fields) {
  switch (token.field) {
    case Field::MonthName:
    case Field::MonthShort: {
      const auto index = readName(text, pos, kMonthNames, 12, token.field == Field::MonthShort);
      if (index) fields.month = *index + 1;
      return index.has_value();
    }
    case Field::Meridiem: {
      if (startsWithIgnoringCase(text.substr(pos), "am") || startsWithIgnoringCase(text.substr(pos), "pm")) {
        // Safe to index, because a two-letter match was just found at `pos`.
        fields.afternoon = text[pos] == 'p' || text[pos] == 'P';
        pos += 2;
        return true;
      }
      return false;
    }
    case Field::UnixSeconds:
    case Field::UnixMilliseconds: {
      // Only the Unix fields take a leading minus sign.
      const bool negative = pos < text.size() && text[pos] == '-';
      if (negative) ++pos;
      const auto number = readNumber(text, pos, token.minDigits, token.maxDigits);
      if (!number) return false;
      const double value = static_cast<double>(negative ? -*number : *number);
      fields.unixMilliseconds = token.field == Field::UnixSeconds ? value * 1000 : value;
      return true;
    }
    default: break;
  }
  const auto number = readNumber(text, pos, token.minDigits, token.maxDigits);
  if (!number) return false;
  const int value = static_cast<int>(*number);
  switch (token.field) {
    case Field::Year4: fields.year = *number; break;
    // Two-digit years pivot at 69: "69" to "99" are 1969 to 1999, and "00" to "68" are 2000 to
    // 2068, so "24" becomes 2024.
    case Field::Year2: fields.year = value + (value > 68 ? 1900 : 2000); break;
    case Field::Month: fields.month = value; break;
    case Field::Day: fields.day = value; break;
    case Field::Hour:
    // A 12-hour value is stored as it is; ganttDateIn adjusts it once a meridiem has been read.
    case Field::Hour12: fields.hour = value; break;
    case Field::Minute: fields.minute = value; break;
    case Field::Second: fields.second = value; break;
    case Field::Millisecond: fields.millisecond = value; break;
    default: break;
  }
  return true;
}

// The comparison is case-sensitive, so "mm" is minutes and "MM" is the month.
const FormatToken* tokenAt(std::string_view format, std::size_t pos) {
  for (const auto& token : kFormatTokens)
    if (format.substr(pos).starts_with(token.text)) return &token;
  return nullptr;
}

// The sign stays outside the padding: padded(-5, 3) gives "-005".
std::string padded(long long value, int width, char pad = '0') {
  std::string text = std::to_string(value < 0 ? -value : value);
  if (static_cast<int>(text.size()) < width) text.insert(0, static_cast<std::size_t>(width) - text.size(), pad);
  return value < 0 ? "-" + text : text;
}

}  // namespace

std::optional<double> ganttDate(std::string_view text) {
  // Only the shape is checked; values out of range carry over in daysOf.
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  for (const std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9})
    if (!isDigit(text[i])) return std::nullopt;
  // For example, "2024-01-02" gives day 19724.
  return static_cast<double>(daysOf(digits(text.substr(0, 4)), digits(text.substr(5, 2)), digits(text.substr(8, 2))));
}

std::optional<double> ganttDateIn(std::string_view text, std::string_view format) {
  DateFields fields;
  std::size_t pos = 0;
  // Walks the format and the text together: `f` indexes the format and `pos` indexes the text.
  for (std::size_t f = 0; f < format.size();) {
    if (format[f] == '[') {
      // An unclosed "[" takes the rest of the format as the literal.
      const std::size_t close = format.find(']', f);
      const std::string_view literal = format.substr(f + 1, (close == std::string_view::npos ? format.size() : close) - f - 1);
      if (!text.substr(pos).starts_with(literal)) return std::nullopt;
      pos += literal.size();
      f = close == std::string_view::npos ? format.size() : close + 1;
    } else if (const FormatToken* token = tokenAt(format, f)) {
      if (!readField(*token, text, pos, fields)) return std::nullopt;
      f += token->text.size();
    } else {
      if (pos >= text.size() || text[pos] != format[f]) return std::nullopt;
      ++pos, ++f;
    }
  }
  // Text left over after the format is used up fails the whole match.
  if (pos != text.size()) return std::nullopt;
  // A Unix timestamp overrides every other field that was read.
  if (fields.unixMilliseconds) return *fields.unixMilliseconds / 86'400'000;
  // Applies only when "A" or "a" was read: 12 am becomes hour 0, 12 pm stays 12, and 3 pm becomes
  // 15.
  if (fields.afternoon) fields.hour = fields.hour % 12 + (*fields.afternoon ? 12 : 0);
  // The fraction of the day: 12:00:00 gives 0.5.
  const double time = ((fields.hour * 60.0 + fields.minute) * 60 + fields.second + fields.millisecond / 1000.0) / 86'400;
  return static_cast<double>(daysOf(fields.year, fields.month, fields.day)) + time;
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
  const CivilDate date = civilDate(day);
  // "MM-DD" and the terminating null fit in 6 bytes, since the month and day always have two
  // digits.
  char text[8];
  std::snprintf(text, sizeof text, "%02d-%02d", date.month, date.day);
  return text;
}

int weekday(long long day) {
  const long long w = (day + 4) % 7;  // 1970-01-01 was a Thursday
  // C++ remainder keeps the sign of the dividend: day -5 gives -1, which becomes 6 (Saturday).
  return static_cast<int>(w < 0 ? w + 7 : w);
}

std::string formatAxisDate(double day, std::string_view format) {
  long long whole = static_cast<long long>(std::floor(day));
  long long msOfDay = std::llround((day - static_cast<double>(whole)) * 86'400'000);
  // Rounding to milliseconds can reach a whole day; for example, 0.99999999999 carries to the next
  // day at 00:00.
  if (msOfDay >= 86'400'000) ++whole, msOfDay -= 86'400'000;
  const CivilDate date = civilDate(whole);
  const int hour = static_cast<int>(msOfDay / 3'600'000);
  std::string out;
  for (std::size_t i = 0; i < format.size(); ++i) {
    // Plain characters, and a lone "%" at the end, are copied as they are.
    if (format[i] != '%' || i + 1 >= format.size()) {
      out += format[i];
      continue;
    }
    char c = format[++i];
    // "%-d" drops the padding; a "-" at the very end falls through to the default case as "%-".
    const bool unpadded = c == '-' && i + 1 < format.size();
    if (unpadded) c = format[++i];
    // A width of 1 means no padding.
    const auto number = [&](long long value, int width) { out += padded(value, unpadded ? 1 : width); };
    switch (c) {
      case 'Y': out += std::to_string(date.year); break;
      // Kept within 0..99 for negative years too.
      case 'y': number(((date.year % 100) + 100) % 100, 2); break;
      case 'm': number(date.month, 2); break;
      case 'd': number(date.day, 2); break;
      case 'e': out += padded(date.day, unpadded ? 1 : 2, ' '); break;
      case 'H': number(hour, 2); break;
      // Hour 0 shows as 12 and hour 13 as 1.
      case 'I': number(hour % 12 == 0 ? 12 : hour % 12, 2); break;
      case 'M': number(msOfDay / 60'000 % 60, 2); break;
      case 'S': number(msOfDay / 1000 % 60, 2); break;
      case 'L': number(msOfDay % 1000, 3); break;
      case 'p': out += hour < 12 ? "AM" : "PM"; break;
      // The day of the year, with January 1 as 1.
      case 'j': number(whole - daysToMonthStart(date.year, 1) + 1, 3); break;
      case 'b': out += kMonthNames[date.month - 1].substr(0, 3); break;
      case 'B': out += kMonthNames[date.month - 1]; break;
      case 'a': out += kDayNames[weekday(whole)].substr(0, 3); break;
      case 'A': out += kDayNames[weekday(whole)]; break;
      case '%': out += '%'; break;
      // An unknown directive is written back with its "%".
      default: out += '%', out += c; break;
    }
  }
  return out;
}

std::optional<int> dayOfWeekNamed(std::string_view word) {
  // Full names are tried first, then three letters, and the match must take the whole word: "mon"
  // fails as a full name and matches "Mon"; "Mondays" fails both.
  for (const bool shortForm : {false, true}) {
    std::size_t pos = 0;
    const auto found = readName(word, pos, kDayNames, 7, shortForm);
    if (found && pos == word.size()) return found;
  }
  return std::nullopt;
}

}  // namespace vellit::mermaid
