// The HTML tokenizer's states, reduced to what sanitising needs (html_tokens.hpp).
#include "html_tokens.hpp"

#include <algorithm>
#include <array>

#include "text_scan.hpp"
#include "vellit/html_text.hpp"

namespace vellit::formats {

namespace {

// Raw content is copied byte for byte up to the end tag; Escapable content passes each '&' through
// readReference, so "&amp;" in a textarea becomes "&".
enum class RawText { Raw, Escapable };  // Escapable: character references decoded

// readStartTag matches `name` against the lower-cased tag name, and readRawText looks for it after
// "</" to find where the text ends.
struct RawTextElement {
  std::string_view name;
  RawText mode;
};

// Elements whose content is text up to their own end tag. (Sanitising parses without
// scripting, so "noscript" holds markup.)
constexpr std::array<RawTextElement, 8> kRawTextElements = {{
    {"script", RawText::Raw},
    {"style", RawText::Raw},
    {"xmp", RawText::Raw},
    {"iframe", RawText::Raw},
    {"noembed", RawText::Raw},
    {"noframes", RawText::Raw},
    {"textarea", RawText::Escapable},
    {"title", RawText::Escapable},
}};

// A line feed right after these start tags is dropped by the parser.
constexpr std::array<std::string_view, 3> kLeadingNewlineElements = {"pre", "listing", "textarea"};

// HTML start tags that end SVG or MathML content wherever they appear in it.
constexpr std::array<std::string_view, 44> kForeignBreakouts = {
    "b",  "big", "blockquote", "body", "br",   "center", "code",    "dd",   "div",    "dl",     "dt",
    "em", "embed", "h1",       "h2",   "h3",   "h4",     "h5",      "h6",   "head",   "hr",     "i",
    "img", "li",  "listing",   "menu", "meta", "nobr",   "ol",      "p",    "pre",    "ruby",   "s",
    "small", "span", "strong", "strike", "sub", "sup",   "table",   "tt",   "u",      "ul",     "var",
};

bool isAsciiAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
// Carriage return is not needed here because preprocess has already turned every CR into LF.
bool isTagSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\f'; }

template <std::size_t N>
bool contains(const std::array<std::string_view, N>& names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// CR LF and lone CR become LF; NUL is dropped (the tree builder drops it from text, and
// in names and values it would only make the text unsafe to compare).
std::string preprocess(std::string_view html) {
  std::string out;
  out.reserve(html.size());
  for (std::size_t i = 0; i < html.size(); ++i) {
    if (html[i] == '\r') {
      out += '\n';
      // Skipping the LF that follows a CR makes CR LF one line feed, so "a\r\nb\rc" becomes
      // "a\nb\nc".
      if (i + 1 < html.size() && html[i + 1] == '\n') ++i;
    } else if (html[i] != '\0') {
      out += html[i];
    }
  }
  return out;
}

// Makes one forward pass with pos_ as its only cursor. Text gathers in text_ until a tag is
// emitted, so plain runs, decoded references and stray '<' characters merge into one text token.
// foreignDepth_ counts the SVG or MathML elements left open.
class Tokenizer {
 public:
  explicit Tokenizer(std::string_view html) : html_(html) {}

  // Each branch moves pos_ forward by at least one character, so the loop always ends. Call run
  // once, because it moves tokens_ out.
  std::vector<HtmlToken> run() {
    while (pos_ < html_.size()) {
      const char c = html_[pos_];
      if (c == '<') {
        readMarkup();
      } else if (c == '&') {
        readReference(text_);
      } else {
        // When neither '<' nor '&' follows, find_first_of gives npos and min clamps the run to the
        // end of the input.
        const std::size_t end = std::min(html_.find_first_of("<&", pos_), html_.size());
        text_.append(html_.substr(pos_, end - pos_));
        pos_ = end;
      }
    }
    flushText();
    return std::move(tokens_);
  }

 private:
  void readReference(std::string& out) {
    // A result of zero means no reference was recognised; the '&' then stays literal and scanning
    // resumes after it.
    if (const std::size_t used = decodeCharacterReference(html_, pos_, out)) {
      pos_ += used;
    } else {
      out += '&';
      ++pos_;
    }
  }

  // A text token keeps its kind default of Text and holds its decoded text in `name`; text_ is
  // cleared after the move so the next run starts empty.
  void flushText() {
    if (text_.empty()) return;
    HtmlToken token;
    token.name = std::move(text_);
    tokens_.push_back(std::move(token));
    text_.clear();
  }

  void emit(HtmlToken token) {
    // Flushing first keeps text that comes before a tag ahead of it in token order.
    flushText();
    tokens_.push_back(std::move(token));
  }

  void readMarkup() {
    const std::size_t next = pos_ + 1;
    const char c = next < html_.size() ? html_[next] : '\0';
    // Only a letter, '/', '!' or '?' after '<' starts markup, so in "a < b" the '<' stays text.
    // "<?xml …>" is skipped up to its '>'.
    if (isAsciiAlpha(c)) {
      readStartTag();
    } else if (c == '/') {
      readEndTag();
    } else if (c == '!') {
      readMarkupDeclaration();
    } else if (c == '?') {
      skipBogusComment(next);
    } else {
      text_ += '<';
      ++pos_;
    }
  }

  std::string readTagName(std::size_t pos) {
    std::string name;
    while (pos < html_.size() && !isTagSpace(html_[pos]) && html_[pos] != '/' && html_[pos] != '>')
      name += lowerAscii(html_[pos++]);
    // pos_ is left on the character that ended the name, which readAttributes then reads.
    pos_ = pos;
    return name;
  }

  // Reads attributes up to and including the tag's '>'. Returns false when the input ends
  // first.
  bool readAttributes(HtmlToken& token) {
    while (pos_ < html_.size()) {
      const char c = html_[pos_];
      if (c == '>') {
        ++pos_;
        return true;
      }
      if (isTagSpace(c)) {
        ++pos_;
        continue;
      }
      if (c == '/') {
        ++pos_;
        // The flag holds only when '>' comes right after the slash: "<br/>" is self-closing, while
        // "<br / x>" is reset to false when the attribute x follows.
        token.selfClosing = pos_ < html_.size() && html_[pos_] == '>';
        continue;
      }
      token.selfClosing = false;
      HtmlAttribute attribute;
      // The first character may be '='; the name then runs to white space, '/', '>' or '='.
      attribute.name += lowerAscii(html_[pos_++]);
      while (pos_ < html_.size() && !isTagSpace(html_[pos_]) && html_[pos_] != '/' && html_[pos_] != '>' &&
             html_[pos_] != '=')
        attribute.name += lowerAscii(html_[pos_++]);
      // Spaces are only looked past; without '=' the attribute gets an empty value and pos_ stays
      // put for the loop, as in "<input disabled>".
      std::size_t after = pos_;
      while (after < html_.size() && isTagSpace(html_[after])) ++after;
      if (after < html_.size() && html_[after] == '=') {
        pos_ = after + 1;
        while (pos_ < html_.size() && isTagSpace(html_[pos_])) ++pos_;
        // When the input ends inside a value, the whole tag is dropped.
        if (!readAttributeValue(attribute.value)) return false;
      }
      token.attributes.push_back(std::move(attribute));
    }
    return false;
  }

  bool readAttributeValue(std::string& value) {
    if (pos_ >= html_.size()) return false;
    const char quote = html_[pos_];
    // A quoted value runs to its matching quote and may hold spaces and '>', so title="a>b" gives
    // "a>b".
    if (quote == '"' || quote == '\'') {
      ++pos_;
      while (pos_ < html_.size() && html_[pos_] != quote) {
        if (html_[pos_] == '&') {
          readReference(value);
        } else {
          value += html_[pos_++];
        }
      }
      if (pos_ >= html_.size()) return false;
      ++pos_;
      return true;
    }
    while (pos_ < html_.size() && !isTagSpace(html_[pos_]) && html_[pos_] != '>') {
      if (html_[pos_] == '&') {
        readReference(value);
      } else {
        value += html_[pos_++];
      }
    }
    return true;
  }

  void readStartTag() {
    HtmlToken token;
    token.kind = HtmlToken::Kind::StartTag;
    token.name = readTagName(pos_ + 1);
    // When the tag is cut off by the end of the input, it and the rest of the input are dropped.
    if (!readAttributes(token)) return void(pos_ = html_.size());

    // One HTML breakout closes all open foreign elements at once: in "<svg><g><p>" the p is an
    // ordinary element and the depth returns to 0.
    if (foreignDepth_ > 0 && contains(kForeignBreakouts, token.name)) foreignDepth_ = 0;
    if (foreignDepth_ > 0 || token.name == "svg" || token.name == "math") {
      token.foreign = true;
      // "<svg/>" opens nothing, so the depth is not raised.
      if (!token.selfClosing) ++foreignDepth_;
      return emit(std::move(token));
    }
    const std::string name = token.name;
    emit(std::move(token));
    // There is no end tag for plaintext: the rest of the input becomes one text token.
    if (name == "plaintext") {
      text_.append(html_.substr(pos_));
      pos_ = html_.size();
      return;
    }
    // Dropping the line feed here means "<pre>\nx" yields the text "x".
    if (contains(kLeadingNewlineElements, name) && pos_ < html_.size() && html_[pos_] == '\n') ++pos_;
    // Foreign tags have already returned above, so a style inside svg is read as markup, not as
    // raw text.
    for (const auto& element : kRawTextElements)
      if (name == element.name) return readRawText(element);
  }

  // Text up to the element's own end tag, which the main loop then reads as a tag.
  void readRawText(const RawTextElement& element) {
    while (pos_ < html_.size()) {
      if (html_[pos_] == '<' && pos_ + 1 < html_.size() && html_[pos_ + 1] == '/' &&
          matchesNoCase(html_, pos_ + 2, element.name)) {
        const std::size_t after = pos_ + 2 + element.name.size();
        // The end tag must be followed by a space, '/', '>' or the end of the input, so
        // "</scriptx>" does not end a script. Returning leaves pos_ on '<' for the main loop.
        if (after >= html_.size() || isTagSpace(html_[after]) || html_[after] == '/' || html_[after] == '>') return;
      }
      if (element.mode == RawText::Escapable && html_[pos_] == '&') {
        readReference(text_);
      } else {
        text_ += html_[pos_++];
      }
    }
  }

  void readEndTag() {
    const std::size_t afterSlash = pos_ + 2;
    if (afterSlash >= html_.size()) {
      text_ += "</";
      pos_ = html_.size();
      return;
    }
    // An end tag that does not start with a letter, as in "</3>", is skipped up to '>' as a bogus
    // comment.
    if (html_[afterSlash] == '>') {  // "</>" is dropped
      pos_ = afterSlash + 1;
      return;
    }
    if (!isAsciiAlpha(html_[afterSlash])) return skipBogusComment(afterSlash);
    HtmlToken token;
    token.kind = HtmlToken::Kind::EndTag;
    token.name = readTagName(afterSlash);
    HtmlToken ignored;  // attributes of end tags mean nothing
    // Attributes are read only to find the tag's end, with quotes respected.
    if (!readAttributes(ignored)) return void(pos_ = html_.size());
    // Any end tag inside foreign content closes one level whatever its name: "<svg><g></x>" goes
    // from depth 2 to 1.
    if (foreignDepth_ > 0) {
      token.foreign = true;
      --foreignDepth_;
    }
    emit(std::move(token));
  }

  void readMarkupDeclaration() {
    const std::size_t body = pos_ + 2;  // past "<!"
    if (html_.substr(body, 2) == "--") return skipComment(body + 2);
    if (foreignDepth_ > 0 && html_.substr(body, 7) == "[CDATA[") {
      const std::size_t start = body + 7;
      // An unterminated CDATA section gives npos, which is clamped to the input size, so it takes
      // the rest of the input as text.
      const std::size_t close = std::min(html_.find("]]>", start), html_.size());
      text_.append(html_.substr(start, close - start));
      pos_ = std::min(close + 3, html_.size());
      return;
    }
    // Anything else, such as a doctype, is skipped up to its '>'.
    skipBogusComment(body);
  }

  // A comment body starts at `pos`; it ends at "-->", "--!>", or at once for "<!-->" and
  // "<!--->".
  void skipComment(std::size_t pos) {
    if (html_.substr(pos, 1) == ">") return void(pos_ = pos + 1);
    if (html_.substr(pos, 2) == "->") return void(pos_ = pos + 2);
    for (std::size_t i = pos; i < html_.size(); ++i) {
      if (html_.substr(i, 3) == "-->") return void(pos_ = i + 3);
      if (html_.substr(i, 4) == "--!>") return void(pos_ = i + 4);
    }
    // An unterminated comment takes the rest of the input.
    pos_ = html_.size();
  }

  void skipBogusComment(std::size_t pos) {
    const std::size_t close = html_.find('>', pos);
    pos_ = close == std::string_view::npos ? html_.size() : close + 1;
  }

  std::string_view html_;
  std::size_t pos_ = 0;
  int foreignDepth_ = 0;
  std::string text_;
  std::vector<HtmlToken> tokens_;
};

}  // namespace

std::vector<HtmlToken> tokenizeHtml(std::string_view html) {
  // Tokens own their strings, so they stay valid after the preprocessed copy that the Tokenizer
  // views is destroyed.
  const std::string text = preprocess(html);
  return Tokenizer(text).run();
}

}  // namespace vellit::formats
