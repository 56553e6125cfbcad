// The SVG writer: one `text` per atom, a `line` per fraction bar and a `polyline` per
// radical sign, inside the shared SVG envelope. Colour comes from the surrounding text
// through "currentColor".
#include <span>
#include <string>

#include "equation_stages.hpp"
#include "metrics.hpp"
#include "symbols.hpp"
#include "../mermaid/toolkit/svg_builder.hpp"
#include "../mermaid/toolkit/svg_format.hpp"

namespace vellit::equation {

namespace {

using mermaid::appendCoord;

constexpr std::string_view kFontFamily = "Georgia, Cambria, 'Times New Roman', serif";
constexpr double kFractionBarLift = 4;  // above the node's baseline
constexpr double kRadicalHookTop = 11;  // the points of the radical sign, from the node's top left
constexpr double kRadicalTickWidth = 3;
constexpr double kRadicalValley = 6;
constexpr double kRadicalRise = 9;
constexpr double kRadicalBarTop = 2;

class Writer {
 public:
  explicit Writer(const Nodes& nodes, std::string& out) : nodes_(nodes), out_(out) {}

  void list(std::span<const EquationNodeId> ids) {
    for (const EquationNodeId id : ids) node(nodes_[id]);
  }

 private:
  void node(const EquationNode& n) {
    switch (n.type) {
      case EquationNodeType::Group:
        list(n.children);
        break;
      case EquationNodeType::Fraction:
        node(nodes_[n.num]);
        node(nodes_[n.den]);
        fractionBar(n);
        break;
      case EquationNodeType::Script:
        node(nodes_[n.children.front()]);
        if (n.sup != kNoNode) node(nodes_[n.sup]);
        if (n.sub != kNoNode) node(nodes_[n.sub]);
        break;
      case EquationNodeType::Root:
        list(n.children);
        radicalSign(n);
        break;
      default:
        atom(n);
        break;
    }
  }

  void atom(const EquationNode& n) {
    const bool big = isBigOperator(n.text);
    const double fontSize = big ? kBigOperatorFontSize : n.small ? kSmallSize.fontSize : kNormalSize.fontSize;
    out_ += "<text x=\"";
    appendCoord(out_, n.x);
    out_ += "\" y=\"";
    appendCoord(out_, n.y + n.ascent() + (big ? kBigOperatorDrop : 0));
    out_ += "\" fill=\"currentColor\" font-family=\"";
    out_ += kFontFamily;
    out_ += "\" font-size=\"";
    appendCoord(out_, fontSize);
    out_ += "px\"";
    if (n.type == EquationNodeType::Variable && n.text.size() == 1) out_ += " font-style=\"italic\"";
    if (big || n.type == EquationNodeType::Operator) out_ += " font-weight=\"600\"";
    out_ += '>';
    mermaid::appendEscaped(out_, n.text);
    out_ += "</text>";
  }

  void fractionBar(const EquationNode& n) {
    const double y = n.y + n.h - n.d - kFractionBarLift;
    out_ += "<line x1=\"";
    appendCoord(out_, n.x + 2);
    out_ += "\" y1=\"";
    appendCoord(out_, y);
    out_ += "\" x2=\"";
    appendCoord(out_, n.x + n.w - 2);
    out_ += "\" y2=\"";
    appendCoord(out_, y);
    out_ += "\" stroke=\"currentColor\" stroke-width=\"1.2\" stroke-linecap=\"round\"/>";
  }

  void radicalSign(const EquationNode& n) {
    const double baseline = n.y + n.h - n.d;
    const double points[][2] = {
        {n.x, n.y + kRadicalHookTop},
        {n.x + kRadicalTickWidth, n.y + kRadicalHookTop},
        {n.x + kRadicalValley, baseline},
        {n.x + kRadicalRise, n.y + kRadicalBarTop},
        {n.x + n.w, n.y + kRadicalBarTop},
    };
    out_ += "<polyline points=\"";
    for (const auto& point : points) {
      if (&point != &points[0]) out_ += ' ';
      appendCoord(out_, point[0]);
      out_ += ',';
      appendCoord(out_, point[1]);
    }
    out_ += "\" fill=\"none\" stroke=\"currentColor\" stroke-width=\"1.2\" stroke-linecap=\"round\""
            " stroke-linejoin=\"round\"/>";
  }

  const Nodes& nodes_;
  std::string& out_;
};

}  // namespace

}  // namespace vellit::equation

namespace vellit {

std::string drawEquation(const EquationLayout& layout) {
  std::string out;
  out.reserve(200 + layout.nodes.size() * 170);
  mermaid::openEnvelope(out, layout.width, layout.height);
  equation::Writer(layout.nodes, out).list(layout.top);
  mermaid::closeEnvelope(out);
  return out;
}

}  // namespace vellit
