// HTML export: a document as one self-contained web page that reads well without the
// program, on screen and on paper.
//
// The page holds its styles in one <style> element and needs nothing else: diagrams and
// equations are inline SVG drawn by the engines, code is highlighted, images keep their
// addresses. It is safe to open in any browser: block HTML passes the same allow list as
// the editor's display (no script, no event attributes, no script or data link
// addresses), every text is escaped, and a content security policy in the page forbids
// scripts should anything slip through. The markup is valid HTML5.
//
// Example: documentToHtml({blocks: [title "Notes", paragraph "Hi <b>there</b>"]}) starts
// with "<!DOCTYPE html>", holds "<title>Notes</title>", and its body holds
// "<h1 class=\"vl-title\">Notes</h1>" and "<p>Hi <b>there</b></p>".
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "vellit/chunked_text.hpp"
#include "vellit/model.hpp"

namespace vellit {

// The page of a document. Never fails: unknown block types are written as paragraphs,
// diagrams and equations that cannot be drawn show their message and source.
std::string documentToHtml(const Document& document);

// The page documentToHtml gives, written as the document's blocks arrive and handed to
// the sink in pieces of `chunkBytes` or more (the last by finish()). The page's title is
// the first block's text when that block is the "title" block, so the head is written
// once the first block (or finish()) comes; the lists still open are all that is held.
class HtmlPageWriter {
 public:
  explicit HtmlPageWriter(TextSink sink, std::size_t chunkBytes = kTextChunkBytes);
  // Writes the whole page into `whole` instead, handing nothing on.
  explicit HtmlPageWriter(std::string& whole);
  ~HtmlPageWriter();
  HtmlPageWriter(const HtmlPageWriter&) = delete;
  HtmlPageWriter& operator=(const HtmlPageWriter&) = delete;
  void add(const Block& block);
  // Closes the page and hands on the rest of it; add nothing after it.
  void finish();

 private:
  struct Body;
  void writeHead(std::string title);

  ChunkedText page_;
  std::unique_ptr<Body> body_;
  bool headWritten_ = false;
};

}  // namespace vellit
