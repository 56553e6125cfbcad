#include "edge_forms.hpp"

#include <algorithm>

#include "../toolkit/source_text.hpp"

namespace vellit::mermaid {

namespace {

struct EdgeOperator {
  std::string_view text;
  bool directed;
  LineStyle style;  // dotted with ".", thick with "=", else solid
};

// Plain edges try the operators in this order.
constexpr EdgeOperator kOperators[] = {
    {"-->", true, LineStyle::Solid},   {"-.->", true, LineStyle::Dotted}, {"==>", true, LineStyle::Thick},
    {"--x", true, LineStyle::Solid},   {"--o", true, LineStyle::Solid},   // drawn as a plain arrow
    {"---", false, LineStyle::Solid},  {"-.-", false, LineStyle::Dotted}, {"===", false, LineStyle::Thick},
};
enum Op { kArrow, kDottedArrow, kThickArrow, kCross, kCircle, kLine, kDottedLine, kThickLine };

// A pipe-labelled edge tries them in this order at each position.
constexpr int kPipeOrder[] = {kArrow, kDottedArrow, kThickArrow, kLine, kDottedLine, kThickLine, kCross, kCircle};

// A label between an opening token and a closing operator: "--" label "-->" or "---" …
struct LabelledForm {
  std::string_view open;
  std::string_view closes[2];
  int operators[2];  // the edge each closing token makes
  char repeated;     // a label may not start with this, ">" or "|"
};

constexpr LabelledForm kLabelledForms[] = {
    {"--", {"-->", "---"}, {kArrow, kLine}, '-'},
    {"==", {"==>", "==="}, {kThickArrow, kThickLine}, '='},
    {"-.", {".->", ".-"}, {kDottedArrow, kDottedLine}, '.'},
};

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

}  // namespace

EdgeScanner::EdgeScanner(std::string_view statement) : text_(statement) {
  for (std::size_t op = 0; op < occurrences_.size(); ++op)
    for (std::size_t at = text_.find(kOperators[op].text); at != std::string_view::npos;
         at = text_.find(kOperators[op].text, at + 1))
      occurrences_[op].push_back(at);
  findPipeLabels();
  findLabelledForms();
}

// Operator, optional white space, "|" label "|", right.
void EdgeScanner::findPipeLabels() {
  if (text_.find('|') == std::string_view::npos) return;
  for (std::size_t at = 0; at < text_.size(); ++at) {
    if (text_[at] != '-' && text_[at] != '=') continue;
    const std::string_view rest = text_.substr(at);
    for (const int op : kPipeOrder) {
      if (!rest.starts_with(kOperators[op].text)) continue;
      const std::size_t open = skipSpace(text_, at + kOperators[op].text.size());
      if (open >= text_.size() || text_[open] != '|') continue;
      const std::size_t close = text_.find('|', open + 1);
      if (close == std::string_view::npos || skipSpace(text_, close + 1) >= text_.size()) continue;
      pipeFits_.push_back({at, open + 1, close, close + 1, op});
      break;
    }
  }
}

// Opening token, label, closing operator, right — with the shortest label. A label has
// at least one character, does not start with the form's own character, ">" or "|", and
// holds no "|".
void EdgeScanner::findLabelledForms() {
  for (std::size_t f = 0; f < labelledFits_.size(); ++f) {
    const LabelledForm& form = kLabelledForms[f];
    ForwardFinder closes(text_, form.closes[0], form.closes[1]);
    ForwardFinder pipes(text_, "|", {});
    for (std::size_t open = text_.find(form.open); open != std::string_view::npos; open = text_.find(form.open, open + 1)) {
      const std::size_t labelStart = skipSpace(text_, open + form.open.size());
      if (labelStart >= text_.size()) break;
      const char first = text_[labelStart];
      if (first == form.repeated || first == '>' || first == '|') continue;
      const std::size_t close = closes.firstFrom(labelStart + 1);
      if (close == std::string_view::npos) break;
      const std::size_t pipe = pipes.firstFrom(labelStart);
      if (pipe != std::string_view::npos && pipe < close) continue;
      bool fits = false;
      for (int i = 0; i < 2 && !fits; ++i) {
        if (!text_.substr(close).starts_with(form.closes[i])) continue;
        const std::size_t rightStart = close + form.closes[i].size();
        if (skipSpace(text_, rightStart) >= text_.size()) continue;
        labelledFits_[f].push_back({open, labelStart, close, rightStart, form.operators[i]});
        fits = true;
      }
      if (!fits) break;  // the closing token ends the text: nothing can follow it
    }
  }
}

std::optional<EdgeParts> EdgeScanner::parts(std::size_t from, const Fit& fit) const {
  const EdgeOperator& op = kOperators[fit.op];
  return EdgeParts{trimSpace(text_.substr(from, fit.at - from)), trimSpace(text_.substr(fit.rightStart)),
                   stripQuotes(text_.substr(fit.labelStart, fit.labelEnd - fit.labelStart)), op.directed, op.style};
}

// The edge whose operator comes first after `from`; at one position a pipe label wins
// over a labelled form, which wins over a plain operator (in table order). So in
// "A --> B -->|x| C" the first edge is "A --> B", not "A --> B" -> "C".
std::optional<EdgeParts> EdgeScanner::edgeAt(std::size_t from) const {
  std::optional<Fit> best;
  const auto consider = [&best](const Fit& fit) {
    if (!best || fit.at < best->at) best = fit;
  };
  // Every form needs some text before its operator.
  const auto firstAfter = [from](const std::vector<Fit>& fits) {
    return std::upper_bound(fits.begin(), fits.end(), from, [](std::size_t at, const Fit& fit) { return at < fit.at; });
  };
  if (auto fit = firstAfter(pipeFits_); fit != pipeFits_.end()) consider(*fit);
  for (const auto& fits : labelledFits_)
    if (auto fit = firstAfter(fits); fit != fits.end()) consider(*fit);
  // Plain: each operator's first occurrence in the tail counts when some text stands
  // before and after it.
  for (std::size_t op = 0; op < occurrences_.size(); ++op) {
    const auto& positions = occurrences_[op];
    auto at = std::upper_bound(positions.begin(), positions.end(), from);
    if (at == positions.end() || (best && *at >= best->at)) continue;
    const std::size_t rightStart = *at + kOperators[op].text.size();
    if (skipSpace(text_, rightStart) >= text_.size()) continue;
    consider({*at, rightStart, rightStart, rightStart, static_cast<int>(op)});
  }
  if (!best) return std::nullopt;
  return parts(from, *best);
}

std::optional<EdgeParts> parseEdge(std::string_view text) { return EdgeScanner(text).edgeAt(0); }

}  // namespace vellit::mermaid
