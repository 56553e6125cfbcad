// Text content of an HTML fragment, following the HTML tokenizer's states closely enough
// that tags, comments, raw-text elements and character references come out as a browser
// parsing the fragment into an element would give them. Tree fix-ups that reorder text
// (table foster parenting) are not reproduced.
#include <algorithm>
#include <array>

#include "vellit/html_text.hpp"

namespace vellit {

namespace {

enum class TextMode { Raw, Escapable };  // Escapable: character references decoded

struct RawTextElement {
  std::string_view name;
  TextMode mode;
};

// Elements whose content is text up to their own end tag.
constexpr std::array<RawTextElement, 9> kRawTextElements = {{
    {"script", TextMode::Raw},
    {"style", TextMode::Raw},
    {"xmp", TextMode::Raw},
    {"iframe", TextMode::Raw},
    {"noembed", TextMode::Raw},
    {"noframes", TextMode::Raw},
    {"noscript", TextMode::Raw},
    {"textarea", TextMode::Escapable},
    {"title", TextMode::Escapable},
}};

// A line feed right after these start tags is dropped by the parser.
constexpr std::array<std::string_view, 3> kLeadingNewlineElements = {"pre", "listing", "textarea"};

bool isAsciiAlpha(char ch) { return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z'); }

bool isTagSpace(char ch) { return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\f'; }

char toLower(char ch) { return (ch >= 'A' && ch <= 'Z') ? static_cast<char>(ch + 32) : ch; }

bool startsWithIgnoringCase(std::string_view text, std::size_t pos, std::string_view prefix) {
  if (text.size() - pos < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (toLower(text[pos + i]) != prefix[i]) return false;
  return true;
}

// CR LF and lone CR become LF, as the parser's input preprocessing does.
std::string normaliseNewlines(std::string_view html) {
  std::string out;
  out.reserve(html.size());
  for (std::size_t i = 0; i < html.size(); ++i) {
    if (html[i] == '\r') {
      out += '\n';
      if (i + 1 < html.size() && html[i + 1] == '\n') ++i;
    } else {
      out += html[i];
    }
  }
  return out;
}

// Characters that end a run of plain text.
constexpr std::string_view kTextBreaks{"<&\0", 3};

class PlainTextReader {
 public:
  explicit PlainTextReader(std::string_view html) : html_(html) {}

  std::string read() {
    while (pos_ < html_.size()) {
      const char ch = html_[pos_];
      if (ch == '<') {
        readMarkup();
      } else if (ch == '&') {
        readReference();
      } else if (ch == '\0') {
        ++pos_;  // the tree builder drops NUL in body text
      } else {
        const std::size_t end = std::min(html_.find_first_of(kTextBreaks, pos_), html_.size());
        out_.append(html_.substr(pos_, end - pos_));
        pos_ = end;
      }
    }
    return std::move(out_);
  }

 private:
  void readReference() {
    if (const std::size_t used = decodeCharacterReference(html_, pos_, out_)) {
      pos_ += used;
    } else {
      out_ += '&';
      ++pos_;
    }
  }

  void readMarkup() {
    const std::size_t next = pos_ + 1;
    if (next >= html_.size()) {
      out_ += '<';
      ++pos_;
      return;
    }
    const char ch = html_[next];
    if (isAsciiAlpha(ch)) {
      readStartTag();
    } else if (ch == '/') {
      readEndTag();
    } else if (ch == '!') {
      readMarkupDeclaration();
    } else if (ch == '?') {
      skipBogusComment(next);
    } else {
      out_ += '<';
      ++pos_;
    }
  }

  // Reads a tag's name, lower-cased, starting at `pos`; leaves pos_ after the name.
  std::string readTagName(std::size_t pos) {
    std::string name;
    while (pos < html_.size() && !isTagSpace(html_[pos]) && html_[pos] != '/' && html_[pos] != '>')
      name += toLower(html_[pos++]);
    pos_ = pos;
    return name;
  }

  // Skips attributes up to and including the closing '>' (quoted values may hold '>').
  // Returns whether the tag closed itself with "/>" and whether it closed at all.
  struct TagEnd {
    bool closed = false;
    bool selfClosing = false;
  };
  TagEnd skipAttributes() {
    TagEnd end;
    bool afterEquals = false;  // a quote opens a value only after '=' (spaces may come between)
    while (pos_ < html_.size()) {
      const char ch = html_[pos_];
      if (ch == '>') {
        ++pos_;
        end.closed = true;
        return end;
      }
      if (afterEquals && (ch == '"' || ch == '\'')) {
        const std::size_t close = html_.find(ch, pos_ + 1);
        pos_ = close == std::string_view::npos ? html_.size() : close + 1;
        afterEquals = false;
        end.selfClosing = false;
        continue;
      }
      if (ch == '=') {
        afterEquals = true;
      } else if (!isTagSpace(ch)) {
        afterEquals = false;
      }
      end.selfClosing = ch == '/';
      ++pos_;
    }
    return end;  // end of input inside a tag: the tag is dropped
  }

  void readStartTag() {
    const std::string name = readTagName(pos_ + 1);
    const TagEnd end = skipAttributes();
    if (!end.closed) return;

    if (name == "svg" || name == "math") {
      if (!end.selfClosing) ++foreignDepth_;
      return;
    }
    if (foreignDepth_ > 0) return;  // inside SVG or MathML every element is an ordinary one

    if (name == "plaintext") {
      out_.append(html_.substr(pos_));
      pos_ = html_.size();
      return;
    }
    for (const auto leading : kLeadingNewlineElements)
      if (name == leading && pos_ < html_.size() && html_[pos_] == '\n') ++pos_;
    for (const auto& element : kRawTextElements)
      if (name == element.name) return readRawText(element);
  }

  void readRawText(const RawTextElement& element) {
    while (pos_ < html_.size()) {
      if (html_[pos_] == '<' && pos_ + 1 < html_.size() && html_[pos_ + 1] == '/' &&
          startsWithIgnoringCase(html_, pos_ + 2, element.name)) {
        const std::size_t after = pos_ + 2 + element.name.size();
        if (after >= html_.size() || isTagSpace(html_[after]) || html_[after] == '/' || html_[after] == '>') {
          return;  // the end tag is read as markup by the main loop
        }
      }
      if (element.mode == TextMode::Escapable && html_[pos_] == '&') {
        readReference();
      } else {
        out_ += html_[pos_] == '\0' ? std::string_view("\xEF\xBF\xBD") : html_.substr(pos_, 1);
        ++pos_;
      }
    }
  }

  void readEndTag() {
    const std::size_t afterSlash = pos_ + 2;
    if (afterSlash >= html_.size()) {
      out_ += "</";
      pos_ = html_.size();
      return;
    }
    if (html_[afterSlash] == '>') {  // "</>" is dropped
      pos_ = afterSlash + 1;
      return;
    }
    if (!isAsciiAlpha(html_[afterSlash])) {
      skipBogusComment(afterSlash);
      return;
    }
    const std::string name = readTagName(afterSlash);
    if (!skipAttributes().closed) return;
    if ((name == "svg" || name == "math") && foreignDepth_ > 0) --foreignDepth_;
  }

  void readMarkupDeclaration() {
    const std::size_t body = pos_ + 2;  // past "<!"
    if (html_.substr(body, 2) == "--") {
      skipComment(body + 2);
    } else if (foreignDepth_ > 0 && html_.substr(body, 7) == "[CDATA[") {
      const std::size_t start = body + 7;
      const std::size_t close = html_.find("]]>", start);
      if (close == std::string_view::npos) {
        out_.append(html_.substr(start));
        pos_ = html_.size();
      } else {
        out_.append(html_.substr(start, close - start));
        pos_ = close + 3;
      }
    } else {
      skipBogusComment(body);
    }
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
    pos_ = html_.size();
  }

  void skipBogusComment(std::size_t pos) {
    const std::size_t close = html_.find('>', pos);
    pos_ = close == std::string_view::npos ? html_.size() : close + 1;
  }

  std::string_view html_;
  std::size_t pos_ = 0;
  int foreignDepth_ = 0;
  std::string out_;
};

}  // namespace

std::string htmlToPlainText(std::string_view html) {
  const std::string normalised = normaliseNewlines(html);
  return PlainTextReader(normalised).read();
}

}  // namespace vellit
