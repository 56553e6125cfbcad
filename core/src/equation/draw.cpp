// The SVG writer: one `text` per atom, a `line` per fraction bar and rule, a `polyline`
// per radical sign and a `path` per grown bracket, stretched arrow or decoration, inside
// the shared SVG envelope. Colour comes from the surrounding text through "currentColor"
// unless the formula names one; unknown commands are drawn in the error colour.
#include <span>
#include <string>

#include "../mermaid/toolkit/svg_builder.hpp"
#include "../mermaid/toolkit/svg_format.hpp"
#include "delimiter_shapes.hpp"
#include "equation_stages.hpp"
#include "metrics.hpp"
#include "vellit/text.hpp"

namespace vellit::equation {

namespace {

using mermaid::appendCoord;
using mermaid::appendEscaped;

// Font stacks for font-family: the Sans font uses the second, Mono the third, and every other font
// the serif stack.
constexpr std::string_view kFontFamily = "Georgia, Cambria, 'Times New Roman', serif";
constexpr std::string_view kSansFamily = "'Helvetica Neue', Arial, sans-serif";
constexpr std::string_view kMonoFamily = "'Courier New', Courier, monospace";
// Used for both fill and stroke of nodes flagged unknown, and it overrides any colour the formula
// names.
constexpr std::string_view kErrorColor = "#dc2626";
constexpr double kFractionBarLift = 4;  // above the node's baseline
// Radical sign geometry in px, measured from the sign's left edge and top; radicalSign shows how
// the five points use these values.
constexpr double kRadicalTickWidth = 3;
constexpr double kRadicalValley = 6;
constexpr double kRadicalRise = 9;
constexpr double kRadicalBarTop = 2;
constexpr double kVectorArrowFontSize = 11;

// The n-ary circled and square operators (⨀ to ⨆) have broad glyphs: they are drawn a
// little smaller to fit the same box.
double bigOperatorFontSize(std::string_view text) {
  // Texts starting with that UTF-8 byte prefix are drawn 6 px smaller than kBigOperatorFontSize;
  // every other big operator uses it unchanged.
  return text.starts_with("\xE2\xA8") ? kBigOperatorFontSize - 6 : kBigOperatorFontSize;
}

// Lower-case letters without ascenders: an accent over them sits lower.
bool isShortLetter(std::string_view text) {
  // The whole text must match, so only a single listed letter qualifies: "ac" or a letter that is
  // not listed returns false.
  static constexpr std::string_view kShortLetters[] = {
      "a", "c", "e", "g", "m", "n", "o", "p", "q", "r", "s", "u", "v", "w", "x", "y", "z", "\u0131", "\u0237",
      "\u03B1", "\u03B3", "\u03B5", "\u03B7", "\u03B9", "\u03BA", "\u03BC", "\u03BD", "\u03BF", "\u03C0", "\u03C1",
      "\u03C3", "\u03C4", "\u03C5", "\u03C7", "\u03C9"};
  for (const std::string_view letter : kShortLetters)
    if (text == letter) return true;
  return false;
}

// Walks node ids depth first and appends SVG elements to a string the caller owns. It holds only
// references, so the nodes and the string must outlive it. Every x, y, w and h comes ready from
// layout in SVG units. Children are written before the bars, signs and rules that lie over them.
class Writer {
 public:
  explicit Writer(const Nodes& nodes, std::string& out) : nodes_(nodes), out_(out) {}

  void list(std::span<const EquationNodeId> ids) {
    for (const EquationNodeId id : ids) node(nodes_[id]);
  }

 private:
  // Dispatches on node type. Group and Delimited draw only their children, and Space draws
  // nothing. Script and Decorated expect their base in children.front(). Every type not listed is
  // a leaf, drawn as text, or as a stroked arrow when it stretches.
  void node(const EquationNode& n) {
    switch (n.type) {
      case EquationNodeType::Group:
      case EquationNodeType::Delimited:
        list(n.children);
        break;
      case EquationNodeType::Fraction:
        node(nodes_[n.num]);
        node(nodes_[n.den]);
        if (!n.noBar) fractionBar(n);
        break;
      case EquationNodeType::Script:
        node(nodes_[n.children.front()]);
        if (n.sup != kNoNode) node(nodes_[n.sup]);
        if (n.sub != kNoNode) node(nodes_[n.sub]);
        break;
      case EquationNodeType::Root:
        list(n.children);
        if (n.sup != kNoNode) node(nodes_[n.sup]);
        radicalSign(n);
        break;
      case EquationNodeType::Table:
        list(n.children);
        rules(n);
        break;
      case EquationNodeType::Decorated:
        decorated(n);
        break;
      case EquationNodeType::Space:
        break;
      case EquationNodeType::Delimiter:
        delimiter(n);
        break;
      default:
        // A stretchable leaf becomes a path only once its width exceeds the minimum atom width
        // plus one character width at its size; narrower ones keep their glyph.
        if (n.stretch && n.w > kMinAtomWidth + sizeMetrics(n.small).charWidth) {
          stretchedArrow(n);
        } else {
          atom(n);
        }
        break;
    }
  }

  // Precedence: unknown nodes get the error colour, then an explicit colour (escaped for the
  // attribute), and otherwise currentColor, so the formula takes on the surrounding text colour.
  void color(const EquationNode& n, std::string_view attribute) {
    out_ += ' ';
    out_ += attribute;
    out_ += "=\"";
    if (n.unknown) {
      out_ += kErrorColor;
    } else if (n.color.empty()) {
      out_ += "currentColor";
    } else {
      appendEscaped(out_, n.color);
    }
    out_ += '"';
  }

  void text(const EquationNode& n, std::string_view content, double x, double baseline, double fontSize, bool centred) {
    out_ += "<text x=\"";
    appendCoord(out_, x);
    out_ += "\" y=\"";
    appendCoord(out_, baseline);
    out_ += '"';
    color(n, "fill");
    out_ += " font-family=\"";
    out_ += n.font == EquationFont::Sans ? kSansFamily : n.font == EquationFont::Mono ? kMonoFamily : kFontFamily;
    out_ += "\" font-size=\"";
    appendCoord(out_, fontSize);
    out_ += "px\"";
    const bool bold = n.font == EquationFont::Bold || n.font == EquationFont::BoldItalic;
    // Variables in the default font are italic only when they are one UTF-16 unit long: "x" is
    // slanted, while a multi-letter name stays upright.
    const bool italic = n.font == EquationFont::Italic || n.font == EquationFont::BoldItalic ||
                        (n.font == EquationFont::Default && n.type == EquationNodeType::Variable &&
                         utf16Length(n.text) == 1);
    if (italic) out_ += " font-style=\"italic\"";
    if (bold) {
      out_ += " font-weight=\"bold\"";
    } else if (n.bigOperator || n.type == EquationNodeType::Operator || n.type == EquationNodeType::Delimiter) {
      out_ += " font-weight=\"600\"";
    }
    if (centred) out_ += " text-anchor=\"middle\"";
    // Without xml:space, leading or trailing spaces in the text content can be collapsed when the
    // SVG is rendered.
    if (content.starts_with(' ') || content.ends_with(' ')) out_ += " xml:space=\"preserve\"";
    if (n.unknown) out_ += " class=\"tm-equation__unknown\"";
    out_ += '>';
    appendEscaped(out_, content);
    out_ += "</text>";
  }

  // Signs are centred in their box, so that they keep even room on both sides whatever
  // the font's glyph width; letters, digits and words start at the box's left.
  void atom(const EquationNode& n) {
    // Big operators use their own font size and sit kBigOperatorDrop px below the box's ascent
    // line; other atoms take their size from the small flag.
    const double fontSize = n.bigOperator ? bigOperatorFontSize(n.text) : sizeMetrics(n.small).fontSize;
    const double baseline = n.y + n.ascent() + (n.bigOperator ? kBigOperatorDrop : 0);
    if (isSign(n)) {
      text(n, n.text, n.x + n.w / 2, baseline, fontSize, true);
    } else {
      text(n, n.text, n.x, baseline, fontSize, false);
    }
  }

  // A sign is an Operator, Symbol or Delimiter whose text is exactly one decoded character: end is
  // compared with the byte length after a single decode. So "+" qualifies, but a word such as
  // "lim" does not.
  static bool isSign(const EquationNode& n) {
    const bool signType = n.type == EquationNodeType::Operator || n.type == EquationNodeType::Symbol ||
                          n.type == EquationNodeType::Delimiter;
    std::size_t end = 0;
    if (!signType || n.text.empty()) return false;
    decodeUtf8(n.text, end);
    return end == n.text.size();
  }

  void delimiter(const EquationNode& n) {
    if (n.text.empty()) return;
    const SizeMetrics& size = sizeMetrics(n.small);
    // Only a delimiter more than half a pixel taller than its size's line height is drawn as a
    // path. The opening tag is written before appendDelimiterPath runs, so on false resize cuts it
    // off again and the glyph is drawn instead.
    if (n.h > size.height + 0.5) {
      const std::size_t start = out_.size();
      out_ += "<path d=\"";
      if (appendDelimiterPath(out_, n.text, n.x, n.y, n.w, n.h)) {
        out_ += '"';
        strokeAttributes(n, 1.3);
        return;
      }
      out_.resize(start);
    }
    atom(n);
  }

  void stretchedArrow(const EquationNode& n) {
    const std::size_t start = out_.size();
    out_ += "<path d=\"";
    // The arrow runs along the math axis, which is the ascent line minus the size's axis height.
    // For an unknown character the partial tag is dropped and the glyph is drawn.
    if (appendArrowPath(out_, n.text, n.x, n.x + n.w, n.y + n.ascent() - sizeMetrics(n.small).axis)) {
      out_ += '"';
      strokeAttributes(n, 1.2);
      return;
    }
    out_.resize(start);
    atom(n);
  }

  void strokeAttributes(const EquationNode& n, double width) {
    out_ += " fill=\"none\"";
    color(n, "stroke");
    out_ += " stroke-width=\"";
    appendCoord(out_, width);
    out_ += "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>";
  }

  void line(const EquationNode& n, double x1, double y1, double x2, double y2, double width) {
    out_ += "<line x1=\"";
    appendCoord(out_, x1);
    out_ += "\" y1=\"";
    appendCoord(out_, y1);
    out_ += "\" x2=\"";
    appendCoord(out_, x2);
    out_ += "\" y2=\"";
    appendCoord(out_, y2);
    out_ += '"';
    color(n, "stroke");
    out_ += " stroke-width=\"";
    appendCoord(out_, width);
    out_ += "\" stroke-linecap=\"round\"/>";
  }

  void fractionBar(const EquationNode& n) {
    // The bar sits kFractionBarLift px above the fraction's baseline (bottom minus depth) and is
    // inset 2 px from each side.
    const double y = n.y + n.h - n.d - kFractionBarLift;
    line(n, n.x + 2, y, n.x + n.w - 2, y, 1.2);
  }

  // With an index, the sign moves right by the index's room and its top moves down by the index
  // lift. The five points trace the hook, its short tick, the valley down at the baseline, the
  // rise to the bar, and the bar out to the node's right edge.
  void radicalSign(const EquationNode& n) {
    double room = 0;
    double top = n.y;
    if (n.sup != kNoNode) {
      room = rootIndexRoom(nodes_[n.sup].w);
      top += rootIndexLift(nodes_[n.sup].ascent());
    }
    const double left = n.x + room;
    const double baseline = n.y + n.h - n.d;
    const double points[][2] = {
        {left, top + kRadicalHookTop},
        {left + kRadicalTickWidth, top + kRadicalHookTop},
        {left + kRadicalValley, baseline},
        {left + kRadicalRise, top + kRadicalBarTop},
        {n.x + n.w, top + kRadicalBarTop},
    };
    out_ += "<polyline points=\"";
    for (const auto& point : points) {
      if (&point != &points[0]) out_ += ' ';
      appendCoord(out_, point[0]);
      out_ += ',';
      appendCoord(out_, point[1]);
    }
    out_ += '"';
    strokeAttributes(n, 1.2);
  }

  void rules(const EquationNode& n) {
    const EquationTable& grid = *n.table;
    // Vertical rules span the grid from top to bottom at each ruleX, and horizontal ones span it
    // from left to right at each ruleY. Table nodes must carry a table.
    for (const double x : grid.ruleX) line(n, x, grid.top, x, grid.bottom, 1);
    for (const double y : grid.ruleY) line(n, grid.left, y, grid.right, y, 1);
  }

  void decorated(const EquationNode& n) {
    const EquationNode& base = nodes_[n.children.front()];
    const double left = base.x;
    const double right = base.x + base.w;
    const double middle = (left + right) / 2;
    const double top = base.y;
    const double bottom = base.y + base.h;
    switch (n.decoration) {
      // Phantoms return before the base is drawn, so they keep the base's room but show nothing.
      case EquationDecoration::Phantom:
      case EquationDecoration::HorizontalPhantom:
      case EquationDecoration::VerticalPhantom:
        return;  // room only
      default:
        break;
    }
    node(base);
    switch (n.decoration) {
      case EquationDecoration::Accent: accent(n, base); break;
      case EquationDecoration::WideHat:
        // The wide hat is a chevron running from 5 px below the node top up to 0.5 px at the
        // middle.
        path(n, {{'M', left, n.y + 5}, {'L', middle, n.y + 0.5}, {'L', right, n.y + 5}});
        break;
      // The wide tilde is one cubic curve from left to right, with control points at the thirds
      // pulled up and down to form the wave.
      case EquationDecoration::WideTilde:
        out_ += "<path d=\"M";
        pair(left, n.y + 4.5);
        out_ += "C";
        pair(left + (right - left) / 3, n.y - 0.5);
        out_ += ' ';
        pair(left + 2 * (right - left) / 3, n.y + 6.5);
        out_ += ' ';
        pair(right, n.y + 1.5);
        out_ += '"';
        strokeAttributes(n, 1.1);
        break;
      case EquationDecoration::OverArrow:
      case EquationDecoration::OverLeftArrow: {
        const std::size_t start = out_.size();
        out_ += "<path d=\"";
        const bool rightward = n.decoration == EquationDecoration::OverArrow;
        if (appendArrowPath(out_, rightward ? "\u2192" : "\u2190", left, right, n.y + 3.5)) {
          out_ += '"';
          strokeAttributes(n, 1.1);
        } else {
          out_.resize(start);
        }
        break;
      }
      case EquationDecoration::Overline: line(n, left, top + 3, right, top + 3, 1.1); break;
      case EquationDecoration::Underline: line(n, left, bottom + 1.5, right, bottom + 1.5, 1.1); break;
      // Overbrace tips sit 7 px below the node top, with the point at the top. For the underbrace,
      // edge bottom + 8 with reach -7 puts the tips 1 px under the base and the point 8 px under
      // it.
      case EquationDecoration::Overbrace: horizontalBrace(n, left, right, n.y, 7); break;
      case EquationDecoration::Underbrace: horizontalBrace(n, left, right, bottom + 8, -7); break;
      case EquationDecoration::Box:
        // The box uses the decorated node's own box, inset 0.5 px, rather than the base's box, so
        // it encloses whatever room layout left around the base.
        path(n, {{'M', n.x + 0.5, n.y + 0.5},
                 {'L', n.x + n.w - 0.5, n.y + 0.5},
                 {'L', n.x + n.w - 0.5, n.y + n.h - 0.5},
                 {'L', n.x + 0.5, n.y + n.h - 0.5},
                 {'Z', 0, 0}});
        break;
      // Cancel rises from bottom-left to top-right, BackCancel falls the other way, and
      // CrossCancel draws both.
      case EquationDecoration::Cancel: line(n, left, bottom - 2, right, top + 4, 1.1); break;
      case EquationDecoration::BackCancel: line(n, left, top + 4, right, bottom - 2, 1.1); break;
      case EquationDecoration::CrossCancel:
        line(n, left, bottom - 2, right, top + 4, 1.1);
        line(n, left, top + 4, right, bottom - 2, 1.1);
        break;
      default:
        break;
    }
  }

  // The accent character centred over the base: lower over short letters, and the
  // vector arrow drawn smaller than the other accents.
  void accent(const EquationNode& n, const EquationNode& base) {
    const SizeMetrics& size = sizeMetrics(base.small);
    const bool shortBase = base.isAtom() && isShortLetter(base.text);
    const double lineAscent = size.height - size.depth;
    const double middle = base.x + base.w / 2;
    if (n.text == "\u2192") {
      const double fontSize = base.small ? kVectorArrowFontSize * 0.7 : kVectorArrowFontSize;
      text(n, n.text, middle, base.y + lineAscent * (shortBase ? 0.67 : 0.38), fontSize, true);
      return;
    }
    const double baseline = base.y + lineAscent * (shortBase ? 1 : 0.78);
    text(n, n.text, middle, baseline, size.fontSize, true);
  }

  // A brace along [left, right] with its tips on `edge` and its point `reach` away
  // (positive: the point above the tips, as over a formula).
  void horizontalBrace(const EquationNode& n, double left, double right, double edge, double reach) {
    // Example: left 0, right 40, edge 0 and reach 7 give tips at 7 and shoulders at 3.5, with bend
    // min(5, 10) = 5. The quadratic corners therefore span 5 px, and the point reaches the edge at
    // x 20.
    const double tips = edge + reach;
    const double shoulder = edge + reach / 2;
    const double middle = (left + right) / 2;
    const double bend = std::min(5.0, (right - left) / 4);
    path(n, {{'M', left, tips},
             {'Q', left, shoulder},
             {' ', left + bend, shoulder},
             {'L', middle - bend, shoulder},
             {'Q', middle, shoulder},
             {' ', middle, edge},
             {'Q', middle, shoulder},
             {' ', middle + bend, shoulder},
             {'L', right - bend, shoulder},
             {'Q', right, shoulder},
             {' ', right, tips}});
  }

  struct PathStep {
    char command;  // M, L, Q, Z, or ' ' for a further point of the command before
    double x;
    double y;
  };

  // 'Z' writes only its letter. ' ' writes a space and a point that continues the previous
  // command, since each Q step needs two points.
  void path(const EquationNode& n, std::initializer_list<PathStep> steps) {
    out_ += "<path d=\"";
    for (const PathStep& step : steps) {
      if (step.command != ' ') out_ += step.command;
      if (step.command == 'Z') continue;
      if (step.command == ' ') out_ += ' ';
      pair(step.x, step.y);
    }
    out_ += '"';
    strokeAttributes(n, 1.1);
  }

  void pair(double x, double y) {
    appendCoord(out_, x);
    out_ += ' ';
    appendCoord(out_, y);
  }

  const Nodes& nodes_;
  std::string& out_;
};

}  // namespace

}  // namespace vellit::equation

namespace vellit {

std::string drawEquation(const EquationLayout& layout) {
  // The reserve is a size estimate per node. Drawing starts from the ids in layout.top and sits
  // between the shared envelope's open and close calls.
  std::string out;
  out.reserve(200 + layout.nodes.size() * 170);
  mermaid::openEnvelope(out, layout.width, layout.height);
  equation::Writer(layout.nodes, out).list(layout.top);
  mermaid::closeEnvelope(out);
  return out;
}

}  // namespace vellit
