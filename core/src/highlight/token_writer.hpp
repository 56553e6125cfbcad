// Writes highlighted HTML: tokens in spans, plain text between them, both escaped.
#pragma once

#include <string>
#include <string_view>

namespace vellit::highlight {

enum class TokenKind { Comment, String, Number, Keyword, Boolean, Function, Tag, Attr, Punct };

// Appends `text` with "&", "<" and ">" escaped (and nothing else).
void appendEscapedHtml(std::string& out, std::string_view text);

class TokenWriter {
 public:
  explicit TokenWriter(std::string& out) : out_(out) {}

  void plain(std::string_view text) { appendEscapedHtml(out_, text); }
  void token(TokenKind kind, std::string_view text);

 private:
  std::string& out_;
};

}  // namespace vellit::highlight
