// Small pieces of inline markup shared by export and import.
#pragma once

#include <string>
#include <string_view>

namespace vellit::formats {

// Two buffers the inline Markdown passes write into in turn; one per import keeps a
// conversion from allocating a string per pass.
struct InlineScratch {
  std::string current;
  std::string next;
};

// markdownInlineToHtml(text) appended to `out`.
void appendInlineHtml(std::string& out, std::string_view text, InlineScratch& scratch);

// How a line-break element is written: a line feed (htmlToMarkdownInline), or a
// backslash and a line feed, the hard break that reads back as a line break.
enum class LineBreaks { LineFeed, Hard };

// htmlToMarkdownInline(html) appended to `out`, line breaks written as `breaks` says.
void appendMarkdownInline(std::string& out, std::string_view html, InlineScratch& scratch,
                          LineBreaks breaks = LineBreaks::LineFeed);

// The characters that inline Markdown reads as syntax, written in attribute values as
// character references; export turns them back (appendAttributeValue).
struct AttributeMark {
  char character;
  std::string_view reference;
};
inline constexpr AttributeMark kAttributeMarks[] = {{'[', "&#91;"}, {']', "&#93;"}, {'*', "&#42;"}, {'`', "&#96;"}};

// An attribute value appended with the references of kAttributeMarks turned back.
void appendAttributeValue(std::string& out, std::string_view value);

// "&", "<" and ">" written as "&amp;", "&lt;" and "&gt;" (quotes left alone).
std::string escapeHtmlText(std::string_view text);
void appendEscapedHtmlText(std::string& out, std::string_view text);

// The entities "&nbsp;" (as a plain space), "&lt;", "&gt;", "&quot;", "&#39;" and
// "&amp;" decoded, in any letter case. One pass, so a decoded "&" never starts another
// entity, exactly as decoding "&amp;" last gives.
std::string decodeBasicEntities(std::string_view text);
void appendDecodedBasicEntities(std::string& out, std::string_view text);

}  // namespace vellit::formats
