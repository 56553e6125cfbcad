/*
 * Writes SVG markup straight into a string the caller owns. A Tag appends `<name` when it is
 * built, and each attribute call appends to the same buffer, so calls must run in document order.
 * Exactly one of close, text, open or lines ends the start tag; after open, the caller finishes
 * the element with end. Tag keeps only a reference to the buffer and a view of the name, which
 * text and lines reuse for the closing tag, so both must outlive it. PathData instead builds its
 * own string, read through str().
 */
#include "svg_builder.hpp"

#include <cstring>

#include "svg_format.hpp"
#include "text_measure.hpp"

namespace vellit::mermaid {

Tag::Tag(std::string& out, std::string_view name) : out_(out), name_(name) {
  out_ += '<';
  out_ += name;
}

namespace {

// ` name="` written with one growth of the buffer: attributes are the bulk of the output.
void openAttribute(std::string& out, std::string_view name) {
  const std::size_t at = out.size();
  // Grows by the name plus three bytes for the space, the equals sign and the opening quote: name
  // "x" at size 10 leaves size 14, ending in ` x="`.
  out.resize(at + name.size() + 3);
  char* p = out.data() + at;
  *p++ = ' ';
  std::memcpy(p, name.data(), name.size());
  p += name.size();
  *p++ = '=';
  *p = '"';
}

}  // namespace

Tag& Tag::attr(std::string_view name, std::string_view value) {
  openAttribute(out_, name);
  out_.append(value);
  out_ += '"';
  return *this;
}

Tag& Tag::escaped(std::string_view name, std::string_view value) {
  openAttribute(out_, name);
  appendEscaped(out_, value);
  out_ += '"';
  return *this;
}

Tag& Tag::num(std::string_view name, double value) {
  openAttribute(out_, name);
  appendCoord(out_, value);
  out_ += '"';
  return *this;
}

void Tag::close() { out_ += "/>"; }

void Tag::text(std::string_view text) {
  out_ += '>';
  appendEscaped(out_, text);
  end(out_, name_);
}

void Tag::open() { out_ += '>'; }

void Tag::lines(std::string_view label, double x, Stack stack) {
  if (label.find('<') == std::string_view::npos) return text(label);
  const auto pieces = textLines(label);
  // One piece means no break tag really matched, so the label goes out untouched rather than
  // trimmed.
  if (pieces.size() == 1) return text(label);
  out_ += '>';
  const double extra = static_cast<double>(pieces.size() - 1) * kLineHeight;
  // Only the first tspan's dy moves the block; each later tspan sits 18 below the one before it.
  // For three lines, extra is 36, which gives a first dy of -18 when centred, -36 upward and 0
  // downward.
  double dy = stack == Stack::Centred ? -extra / 2 : stack == Stack::Upward ? -extra : 0;
  for (const auto piece : pieces) {
    Tag(out_, "tspan").num("x", x).attr("dy", formatCoord(dy) + "px").text(piece);
    dy = kLineHeight;
  }
  end(out_, name_);
}

void end(std::string& out, std::string_view name) {
  out += "</";
  out += name;
  out += '>';
}

void PathData::command(char letter) {
  // Commands after the first are separated by a space; point() adds the space before each number.
  if (!text_.empty()) text_ += ' ';
  text_ += letter;
}

void PathData::point(Point p) {
  text_ += ' ';
  appendCoord(text_, p.x);
  text_ += ' ';
  appendCoord(text_, p.y);
}

PathData& PathData::move(Point p) {
  command('M');
  point(p);
  return *this;
}

PathData& PathData::line(Point p) {
  command('L');
  point(p);
  return *this;
}

PathData& PathData::quad(Point control, Point end) {
  command('Q');
  point(control);
  point(end);
  return *this;
}

PathData& PathData::cubic(Point c1, Point c2, Point end) {
  command('C');
  point(c1);
  text_ += ',';
  point(c2);
  text_ += ',';
  point(end);
  return *this;
}

PathData& PathData::arc(double rx, double ry, Point end) {
  command('A');
  text_ += ' ';
  appendCoord(text_, rx);
  text_ += ' ';
  appendCoord(text_, ry);
  // The axis rotation, large-arc flag and sweep flag are all zero.
  text_ += " 0 0 0";
  point(end);
  return *this;
}

PathData& PathData::close() {
  command('Z');
  return *this;
}

std::string polygonPoints(std::initializer_list<Point> points) {
  std::string text;
  for (const Point& p : points) {
    if (!text.empty()) text += ' ';
    appendCoord(text, p.x);
    text += ',';
    appendCoord(text, p.y);
  }
  return text;
}

void openEnvelope(std::string& out, double width, double height) {
  const std::string w = formatCoord(width);
  const std::string h = formatCoord(height);
  out += "<svg xmlns=\"http://www.w3.org/2000/svg\" class=\"tm-mermaid__svg\" role=\"img\" viewBox=\"0 0 ";
  out += w;
  out += ' ';
  out += h;
  out += "\" width=\"";
  out += w;
  out += "\" height=\"";
  out += h;
  out += "\">";
}

void closeEnvelope(std::string& out) { out += "</svg>"; }

}  // namespace vellit::mermaid
