// Small writers of SVG markup: elements with attributes in the order they are added, path
// data, polygon points and the envelope every diagram shares.
//
// Elements are concatenated with no white space between them. Numbers always go through
// formatCoord; text given to `text()` and to escaped attributes goes through escapeXml.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace vellit::mermaid {

struct Point {
  double x = 0;
  double y = 0;
};

// One element: Tag(out, "rect").attr("class", "a").num("x", 3).close() writes
// `<rect class="a" x="3"/>`.
class Tag {
 public:
  Tag(std::string& out, std::string_view name);

  // `value` is written as given: for fixed names and numbers the writer composed itself.
  Tag& attr(std::string_view name, std::string_view value);
  // User text, escaped.
  Tag& escaped(std::string_view name, std::string_view value);
  Tag& num(std::string_view name, double value);

  void close();                       // `/>`
  void text(std::string_view text);   // `>` escaped text `</name>`
  void open();                        // `>`: children follow, then end(out, name)

  // `>` then the label, `</name>`. A label with break tags (see textLines) becomes one
  // `tspan` per line at `x`, 18 apart; `stack` says where the lines go relative to the
  // element's own y: centred on it, growing upward from it (the last line sits on y) or
  // downward (the first line sits on y). A label without breaks is written as text().
  enum class Stack { Centred, Upward, Downward };
  void lines(std::string_view label, double x, Stack stack);

 private:
  std::string& out_;
  std::string_view name_;
};

void end(std::string& out, std::string_view name);

// Path data: commands and numbers separated by single spaces, the three points of a
// cubic curve by a comma and a space: "M 88 124 C 168 124, 168 49, 240 49".
class PathData {
 public:
  PathData& move(Point p);
  PathData& line(Point p);
  PathData& quad(Point control, Point end);
  PathData& cubic(Point c1, Point c2, Point end);
  PathData& arc(double rx, double ry, Point end);  // "A rx ry 0 0 0 x y"
  PathData& close();                               // "Z"
  const std::string& str() const { return text_; }

 private:
  void command(char letter);
  void point(Point p);
  std::string text_;
};

// Polygon points: "x,y" pairs separated by single spaces.
std::string polygonPoints(std::initializer_list<Point> points);

// `<svg xmlns=… class="tm-mermaid__svg" role="img" viewBox="0 0 W H" width="W" height="H">`
void openEnvelope(std::string& out, double width, double height);
void closeEnvelope(std::string& out);

}  // namespace vellit::mermaid
