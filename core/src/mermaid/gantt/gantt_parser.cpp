#include <algorithm>
#include <limits>
#include <unordered_map>

#include "../flowchart/node_styles.hpp"
#include "../toolkit/source_text.hpp"
#include "gantt_model.hpp"

namespace vellit::mermaid {

namespace {

// Settings the chart does not use.
constexpr std::string_view kIgnoredKeywords[] = {
    "tickInterval", "inclusiveEndDates", "topAxis", "displayMode",
};

struct TaskTokens {
  std::optional<double> startDate, endDate, duration;
  std::vector<std::string_view> after;  // ids the task follows
  std::vector<std::string_view> until;  // ids whose start ends the task
  bool hasAfter = false;
};

std::vector<std::string_view> idList(std::string_view ids) {
  std::vector<std::string_view> list;
  for (std::size_t pos = skipSpace(ids, 0); pos < ids.size(); pos = skipSpace(ids, pos)) {
    const std::size_t idEnd = findSpace(ids, pos);
    list.push_back(ids.substr(pos, idEnd - pos));
    pos = idEnd;
  }
  return list;
}

// A date in the chart's format, or else written as "YYYY-MM-DD".
std::optional<double> readDate(std::string_view token, std::string_view dateFormat) {
  if (dateFormat == kDefaultDateFormat) return ganttDate(token);
  if (const auto date = ganttDateIn(token, dateFormat)) return date;
  return ganttDate(token);
}

// Splits at commas into trimmed, non-empty tokens and reads each: a tag, "after <ids>",
// "until <ids>", a date in the chart's format (the first is the start, a second the end),
// a duration, else the task's id.
TaskTokens readTokens(std::string_view rest, std::string_view dateFormat, GanttTask& task) {
  TaskTokens tokens;
  for (std::size_t start = 0; start <= rest.size();) {
    std::size_t comma = rest.find(',', start);
    if (comma == std::string_view::npos) comma = rest.size();
    const std::string_view token = trimSpace(rest.substr(start, comma - start));
    start = comma + 1;
    if (token.empty()) continue;
    if (equalsIgnoringCase(token, "done")) task.done = true;
    else if (equalsIgnoringCase(token, "active")) task.active = true;
    else if (equalsIgnoringCase(token, "crit")) task.crit = true;
    else if (equalsIgnoringCase(token, "milestone")) task.milestone = true;
    else if (const auto ids = afterKeywordAndSpace(token, "after")) {
      tokens.hasAfter = true;
      tokens.after = idList(*ids);
    } else if (const auto untilIds = afterKeywordAndSpace(token, "until")) {
      tokens.until = idList(*untilIds);
    } else if (auto date = readDate(token, dateFormat)) {
      (tokens.startDate ? tokens.endDate : tokens.startDate) = *date;
    } else if (const auto duration = ganttDuration(token)) {
      tokens.duration = *duration;
    } else if (task.id.empty()) {
      task.id = token;
    }
  }
  return tokens;
}

class GanttParser {
 public:
  explicit GanttParser(GanttModel& model) : model_(model) {}

  void statement(std::string_view s) {
    for (const auto keyword : kIgnoredKeywords)
      if (startsWithKeyword(s, keyword)) return;
    if (setting(s)) return;
    if (const auto title = afterKeywordAndSpace(s, "title")) {
      model_.title = *title;
      return;
    }
    if (const auto name = afterKeywordAndSpace(s, "section")) {
      model_.sections.push_back(*name);
      return;
    }
    const std::size_t colon = s.find(':');
    if (colon != std::string_view::npos) task(trimSpace(s.substr(0, colon)), s.substr(colon + 1));
  }

  // Tasks that end where a task named later starts ("until" an id not known yet).
  void resolveLateUntil() {
    for (const auto& [index, ids] : lateUntil_) {
      GanttTask& task = model_.tasks[index];
      std::optional<double> end;
      for (const auto id : ids)
        if (const auto known = timesById_.find(id); known != timesById_.end())
          end = std::min(end.value_or(known->second.start), known->second.start);
      if (end) task.end = std::max(task.start, *end);
    }
  }

 private:
  // "dateFormat", "axisFormat", "excludes", "weekend" and "todayMarker"; a keyword alone
  // keeps the setting as it was.
  bool setting(std::string_view s) {
    const auto rest = [s](std::string_view keyword) -> std::optional<std::string_view> {
      if (!startsWithKeyword(s, keyword)) return std::nullopt;
      return trimSpace(s.substr(keyword.size()));
    };
    if (const auto format = rest("dateFormat")) {
      if (!format->empty()) model_.dateFormat = *format;
    } else if (const auto axis = rest("axisFormat")) {
      model_.axisFormat = *axis;
    } else if (const auto list = rest("excludes")) {
      readExcludes(*list, model_.dateFormat, excludes_);
    } else if (const auto day = rest("weekend")) {
      if (equalsIgnoringCase(*day, "friday")) excludes_.weekendStart = 5;
      if (equalsIgnoringCase(*day, "saturday")) excludes_.weekendStart = 6;
    } else if (const auto marker = rest("todayMarker")) {
      todayMarker(*marker);
    } else {
      return false;
    }
    return true;
  }

  // "off" hides the marker; anything else is a style, of which the plain stroke colour is
  // kept (widths and opacities are left aside).
  void todayMarker(std::string_view value) {
    if (equalsIgnoringCase(value, "off")) {
      model_.todayMarker = TodayMarker::Off;
      return;
    }
    model_.todayMarker = TodayMarker::Shown;
    NodeColours colours;
    readColourProperties(value, colours);
    model_.todayColour = colours.stroke;
  }

  void task(std::string_view label, std::string_view rest) {
    if (label.empty()) return;
    GanttTask task;
    task.label = label;
    task.section = static_cast<int>(model_.sections.size()) - 1;
    const TaskTokens tokens = readTokens(rest, model_.dateFormat, task);
    if (tokens.startDate) {
      task.start = *tokens.startDate;
    } else if (tokens.hasAfter) {
      double start = -std::numeric_limits<double>::infinity();  // "after" always names an id
      for (const auto id : tokens.after) {
        const auto known = timesById_.find(id);
        start = std::max(start, known != timesById_.end() ? known->second.end : previousEnd_);
      }
      task.start = start;
    } else {
      task.start = previousEnd_;
    }
    task.end = endOf(task, tokens);
    previousEnd_ = task.end;
    if (!task.id.empty()) {
      // A repeated id moves the end on; "until" keeps meaning the first task's start.
      const auto [times, created] = timesById_.try_emplace(task.id, TaskTimes{task.start, task.end});
      if (!created) times->second.end = task.end;
    }
    model_.tasks.push_back(task);
  }

  double endOf(const GanttTask& task, const TaskTokens& tokens) {
    if (task.milestone) return task.start;
    if (tokens.endDate) return *tokens.endDate;
    if (tokens.duration) return endSkippingExcluded(task.start, *tokens.duration, excludes_, walkBudget_);
    if (!tokens.until.empty()) {
      std::optional<double> end;
      for (const auto id : tokens.until)
        if (const auto known = timesById_.find(id); known != timesById_.end())
          end = std::min(end.value_or(known->second.start), known->second.start);
      if (end) return std::max(task.start, *end);
      lateUntil_.emplace_back(model_.tasks.size(), tokens.until);
    }
    return task.start + 1;
  }

  GanttModel& model_;
  GanttExcludes excludes_;
  long long walkBudget_ = kChartWalkBudget;
  double previousEnd_ = 0;
  struct TaskTimes {
    double start, end;
  };
  std::unordered_map<std::string_view, TaskTimes> timesById_;
  std::vector<std::pair<std::size_t, std::vector<std::string_view>>> lateUntil_;
};

}  // namespace

GanttModel parseGantt(const std::vector<std::string_view>& statements) {
  GanttModel model;
  GanttParser parser(model);
  for (std::size_t i = 1; i < statements.size(); ++i) parser.statement(statements[i]);
  parser.resolveLateUntil();
  return model;
}

}  // namespace vellit::mermaid
