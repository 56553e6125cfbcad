// The tokens of an HTML fragment as a browser's tokenizer reads them, for the export's
// sanitiser: start tags with their attributes (names lower-cased, values with character
// references decoded, in the order written: of duplicate names the first counts), end tags, and text with
// character references decoded. Comments, doctypes and processing instructions are
// skipped; the content of raw-text elements (script, style, textarea, title …) is text
// up to their own end tag; inside SVG and MathML every tag is marked foreign.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vellit::formats {

struct HtmlAttribute {
  std::string name;   // lower case
  std::string value;  // decoded
};

struct HtmlToken {
  enum class Kind { StartTag, EndTag, Text };
  Kind kind = Kind::Text;
  std::string name;  // tags: lower case; text: the decoded text
  std::vector<HtmlAttribute> attributes;
  bool selfClosing = false;
  // Read inside SVG or MathML: never an HTML element, whatever its name.
  bool foreign = false;
};

// The tokens of `html`, in order. Line endings are normalised to "\n" and NUL characters
// dropped. A tag cut off by the end of the input is dropped, as the browser drops it.
// Adjacent text is one token.
std::vector<HtmlToken> tokenizeHtml(std::string_view html);

}  // namespace vellit::formats
