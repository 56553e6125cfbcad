// Excluded days: the weekend and named days and dates on which a task's time stands still.
#include <algorithm>
#include <cmath>

#include "../toolkit/source_text.hpp"
#include "gantt_model.hpp"

namespace vellit::mermaid {

namespace {

// Adds "weekend" or "weekends", a day name, or a "YYYY-MM-DD" date; any other word is ignored.
void addWord(std::string_view word, GanttExcludes& excludes) {
  if (equalsIgnoringCase(word, "weekends") || equalsIgnoringCase(word, "weekend")) {
    excludes.weekends = true;
  } else if (const auto day = dayOfWeekNamed(word)) {
    excludes.weekdays[static_cast<std::size_t>(*day)] = true;
  } else if (const auto date = ganttDate(word)) {
    excludes.dates.push_back(static_cast<long long>(*date));
  }
}

}  // namespace

bool GanttExcludes::any() const {
  return weekends || !dates.empty() || std::find(weekdays.begin(), weekdays.end(), true) != weekdays.end();
}

bool GanttExcludes::excludes(long long day) const {
  const int w = weekday(day);
  if (weekdays[static_cast<std::size_t>(w)]) return true;
  // The weekend is weekendStart and the day after it, wrapping round: 6 gives Saturday and Sunday
  // (0), and 5 gives Friday and Saturday.
  if (weekends && (w == weekendStart || w == (weekendStart + 1) % 7)) return true;
  // Relies on `dates` being sorted, which readExcludes does after each list.
  return std::binary_search(dates.begin(), dates.end(), day);
}

void readExcludes(std::string_view list, std::string_view dateFormat, GanttExcludes& excludes) {
  for (std::size_t start = 0; start <= list.size();) {
    std::size_t comma = list.find(',', start);
    if (comma == std::string_view::npos) comma = list.size();
    const std::string_view item = trimSpace(list.substr(start, comma - start));
    start = comma + 1;
    if (item.empty()) continue;
    // The whole item is tried as a date first, since a chart format may contain spaces; otherwise
    // it is split into words.
    if (const auto date = ganttDateIn(item, dateFormat)) {
      // A date with a time of day counts as its whole day.
      excludes.dates.push_back(static_cast<long long>(std::floor(*date)));
      continue;
    }
    for (std::size_t pos = skipSpace(item, 0); pos < item.size(); pos = skipSpace(item, pos)) {
      const std::size_t end = findSpace(item, pos);
      addWord(item.substr(pos, end - pos), excludes);
      pos = end;
    }
  }
  // Duplicates may remain; binary_search only needs the order.
  std::sort(excludes.dates.begin(), excludes.dates.end());
}

double endSkippingExcluded(double start, double duration, const GanttExcludes& excludes, long long& walkBudget) {
  // Far beyond any calendar the day numbers stop being whole-number exact: no walk there.
  if (!excludes.any() || !(std::abs(start) < 1e12) || !std::isfinite(duration)) return start + duration;
  int excludedWeekdays = 0;
  // Days 3 to 9 cover each weekday once, so a count of 7 means no weekday would ever let time run.
  for (int w = 0; w < 7; ++w) excludedWeekdays += excludes.excludes(w + 3) ? 1 : 0;  // day 3 was a Sunday
  if (excludedWeekdays == 7) return start + duration;  // no day would count
  double time = start;
  double remaining = duration;
  const long long limit = std::min(kMaxWalkedDays, walkBudget);
  long long walked = 0;
  // Each pass either skips one excluded day or uses up what is left of one counted day. For
  // example, with weekends excluded, start 1 (a Friday) and duration 3: Friday takes 1, Saturday
  // and Sunday are skipped, Monday and Tuesday take 1 each, so the task ends at 6 after 5 passes.
  for (; remaining > 0 && walked < limit; ++walked) {
    const double day = std::floor(time);
    if (excludes.excludes(static_cast<long long>(day))) {
      time = day + 1;
      continue;
    }
    // A start within a day counts only the rest of that day: start 0.5 takes 0.5.
    const double taken = std::min(remaining, day + 1 - time);
    time += taken;
    remaining -= taken;
  }
  walkBudget -= walked;
  // Whatever is left once the walk limit is reached is added as plain calendar time.
  return time + remaining;
}

}  // namespace vellit::mermaid
