// Brackets and arrows drawn as strokes when they grow past their glyph.
#pragma once

#include <string>
#include <string_view>

namespace vellit::equation {

// Appends the path data of a bracket filling the box (x, top, width, height), or returns
// false when the character has no drawn shape (the caller then writes its glyph).
bool appendDelimiterPath(std::string& out, std::string_view character, double x, double top, double width, double height);

// Appends the path data of an arrow character stretched over [left, right] on the height
// `y`, or returns false when the character is no stretchable arrow.
bool appendArrowPath(std::string& out, std::string_view character, double left, double right, double y);

}  // namespace vellit::equation
