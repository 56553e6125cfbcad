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

#include <string>

#include "vellit/model.hpp"

namespace vellit {

// The page of a document. Never fails: unknown block types are written as paragraphs,
// diagrams and equations that cannot be drawn show their message and source.
std::string documentToHtml(const Document& document);

}  // namespace vellit
