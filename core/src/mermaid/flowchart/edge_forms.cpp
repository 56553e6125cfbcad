#include "edge_forms.hpp"

#include "../toolkit/source_text.hpp"
#include "vellit/text.hpp"

namespace vellit::mermaid {

namespace {

struct EdgeOperator {
  std::string_view text;
  bool directed;
  LineStyle style;  // dotted with ".", thick with "=", else solid
};

constexpr EdgeOperator kArrow{"-->", true, LineStyle::Solid};
constexpr EdgeOperator kDottedArrow{"-.->", true, LineStyle::Dotted};
constexpr EdgeOperator kThickArrow{"==>", true, LineStyle::Thick};
constexpr EdgeOperator kCross{"--x", true, LineStyle::Solid};  // drawn as a plain arrow
constexpr EdgeOperator kCircle{"--o", true, LineStyle::Solid};  // drawn as a plain arrow
constexpr EdgeOperator kLine{"---", false, LineStyle::Solid};
constexpr EdgeOperator kDottedLine{"-.-", false, LineStyle::Dotted};
constexpr EdgeOperator kThickLine{"===", false, LineStyle::Thick};

// The order operators are tried in at one position of a pipe-labelled edge…
constexpr const EdgeOperator* kPipeOrder[] = {&kArrow, &kDottedArrow, &kThickArrow, &kLine,
                                              &kDottedLine, &kThickLine, &kCross, &kCircle};
// …and in a plain edge.
constexpr const EdgeOperator* kPlainOrder[] = {&kArrow, &kDottedArrow, &kThickArrow, &kCross,
                                               &kCircle, &kLine, &kDottedLine, &kThickLine};

// A label between an opening token and a closing operator: "--" label "-->" or "---" …
struct LabelledForm {
  std::string_view open;
  std::string_view closes[2];
  const EdgeOperator* operators[2];  // the edge each closing token makes
  char repeated;                     // a label may not start with this, ">" or "|"
};

constexpr LabelledForm kLabelledForms[] = {
    {"--", {"-->", "---"}, {&kArrow, &kLine}, '-'},
    {"==", {"==>", "==="}, {&kThickArrow, &kThickLine}, '='},
    {"-.", {".->", ".-"}, {&kDottedArrow, &kDottedLine}, '.'},
};

EdgeParts makeParts(std::string_view text, std::size_t leftEnd, std::string_view label, std::size_t rightStart,
                    const EdgeOperator& op) {
  return {jsTrim(text.substr(0, leftEnd)), jsTrim(text.substr(rightStart)), stripQuotes(label), op.directed, op.style};
}

// Left, operator, optional white space, "|" label "|", right.
std::optional<EdgeParts> pipeLabelled(std::string_view text) {
  if (text.find('|') == std::string_view::npos) return std::nullopt;
  for (std::size_t at = 1; at < text.size(); ++at) {
    if (text[at] != '-' && text[at] != '=') continue;
    const std::string_view rest = text.substr(at);
    for (const auto* op : kPipeOrder) {
      if (!rest.starts_with(op->text)) continue;
      const std::size_t open = skipSpace(text, at + op->text.size());
      if (open >= text.size() || text[open] != '|') continue;
      const std::size_t close = text.find('|', open + 1);
      if (close == std::string_view::npos || skipSpace(text, close + 1) >= text.size()) continue;
      return makeParts(text, at, text.substr(open + 1, close - open - 1), close + 1, *op);
    }
  }
  return std::nullopt;
}

// Finds, for positions that never decrease, the first place at or after each where one
// of two tokens starts. Every character is looked at a bounded number of times.
class ForwardFinder {
 public:
  ForwardFinder(std::string_view text, std::string_view a, std::string_view b) : text_(text), a_(a), b_(b) {}

  std::size_t firstFrom(std::size_t from) {
    if (searched_ && (found_ == std::string_view::npos || found_ >= from)) return found_;
    searched_ = true;
    for (found_ = from; found_ < text_.size(); ++found_) {
      const std::string_view rest = text_.substr(found_);
      if (rest.starts_with(a_) || (!b_.empty() && rest.starts_with(b_))) return found_;
    }
    return found_ = std::string_view::npos;
  }

 private:
  std::string_view text_, a_, b_;
  bool searched_ = false;
  std::size_t found_ = 0;
};

// Left, opening token, label, closing operator, right, with the shortest left and the
// shortest label.
std::optional<EdgeParts> labelled(std::string_view text, const LabelledForm& form) {
  ForwardFinder closes(text, form.closes[0], form.closes[1]);
  ForwardFinder pipes(text, "|", {});
  for (std::size_t open = text.find(form.open, 1); open != std::string_view::npos; open = text.find(form.open, open + 1)) {
    const std::size_t labelStart = skipSpace(text, open + form.open.size());
    if (labelStart >= text.size()) break;
    const char first = text[labelStart];
    if (first == form.repeated || first == '>' || first == '|') continue;
    const std::size_t close = closes.firstFrom(labelStart + 1);  // at least one label character
    if (close == std::string_view::npos) break;
    const std::size_t pipe = pipes.firstFrom(labelStart);
    if (pipe != std::string_view::npos && pipe < close) continue;  // labels hold no "|"
    for (int i = 0; i < 2; ++i) {
      if (!text.substr(close).starts_with(form.closes[i])) continue;
      const std::size_t rightStart = close + form.closes[i].size();
      if (skipSpace(text, rightStart) >= text.size()) continue;
      return makeParts(text, open, text.substr(labelStart, close - labelStart), rightStart, *form.operators[i]);
    }
    break;  // the closing token ends the text: nothing can follow it
  }
  return std::nullopt;
}

// Left, operator, right: each operator's first occurrence, in order, counts when some
// text stands before and after it.
std::optional<EdgeParts> plain(std::string_view text) {
  for (const auto* op : kPlainOrder) {
    const std::size_t at = text.find(op->text);
    if (at == std::string_view::npos || at == 0) continue;
    const std::size_t rightStart = at + op->text.size();
    if (skipSpace(text, rightStart) >= text.size()) continue;
    return makeParts(text, at, {}, rightStart, *op);
  }
  return std::nullopt;
}

}  // namespace

std::optional<EdgeParts> parseEdge(std::string_view text) {
  if (auto edge = pipeLabelled(text)) return edge;
  for (const auto& form : kLabelledForms)
    if (auto edge = labelled(text, form)) return edge;
  return plain(text);
}

}  // namespace vellit::mermaid
