#include <algorithm>
#include <limits>
#include <unordered_map>

#include "../toolkit/source_text.hpp"
#include "gantt_model.hpp"

namespace vellit::mermaid {

namespace {

// Settings the chart does not use.
constexpr std::string_view kIgnoredKeywords[] = {
    "dateFormat", "axisFormat", "excludes", "todayMarker", "weekend", "tickInterval",
};

struct TaskTokens {
  std::optional<double> startDate, endDate, duration;
  std::vector<std::string_view> after;  // ids the task follows
  bool hasAfter = false;
};

// Splits at commas into trimmed, non-empty tokens and reads each: a tag, "after <ids>",
// a date (the first is the start, a second the end), a duration, else the task's id.
TaskTokens readTokens(std::string_view rest, GanttTask& task) {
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
      for (std::size_t pos = skipSpace(*ids, 0); pos < ids->size(); pos = skipSpace(*ids, pos)) {
        const std::size_t idEnd = findSpace(*ids, pos);
        tokens.after.push_back(ids->substr(pos, idEnd - pos));
        pos = idEnd;
      }
    } else if (const auto date = ganttDate(token)) {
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

 private:
  void task(std::string_view label, std::string_view rest) {
    if (label.empty()) return;
    GanttTask task;
    task.label = label;
    task.section = static_cast<int>(model_.sections.size()) - 1;
    const TaskTokens tokens = readTokens(rest, task);
    if (tokens.startDate) {
      task.start = *tokens.startDate;
    } else if (tokens.hasAfter) {
      double start = -std::numeric_limits<double>::infinity();  // "after" always names an id
      for (const auto id : tokens.after) {
        const auto known = endById_.find(id);
        start = std::max(start, known != endById_.end() ? known->second : previousEnd_);
      }
      task.start = start;
    } else {
      task.start = previousEnd_;
    }
    if (task.milestone) task.end = task.start;
    else if (tokens.endDate) task.end = *tokens.endDate;
    else if (tokens.duration) task.end = task.start + *tokens.duration;
    else task.end = task.start + 1;
    previousEnd_ = task.end;
    if (!task.id.empty()) endById_[task.id] = task.end;
    model_.tasks.push_back(task);
  }

  GanttModel& model_;
  double previousEnd_ = 0;
  std::unordered_map<std::string_view, double> endById_;
};

}  // namespace

GanttModel parseGantt(const std::vector<std::string_view>& statements) {
  GanttModel model;
  GanttParser parser(model);
  for (std::size_t i = 1; i < statements.size(); ++i) parser.statement(statements[i]);
  return model;
}

}  // namespace vellit::mermaid
