// Document → HTML page: the page envelope, and the body's blocks with runs of list items
// built into nested lists (html_export_parts.hpp has the writers).
#include <algorithm>
#include <cmath>

#include "html_export_parts.hpp"
#include "inline_markup.hpp"
#include "vellit/html_export.hpp"
#include "vellit/json_text.hpp"

namespace vellit {

namespace formats {

namespace {

// Indentation is shown up to this depth, as the editor shows it.
constexpr double kMaxShownIndent = 6;

struct ListKind {
  std::string_view type;
  std::string_view open;  // the list's start tag
  std::string_view close;
};
constexpr ListKind kListKinds[] = {
    {"bullet-list", "<ul>", "</ul>"},
    {"numbered-list", "<ol>", "</ol>"},
    {"todo", "<ul class=\"vl-todo\">", "</ul>"},
};

const ListKind* listKindOf(const BlockView& block) {
  for (const auto& kind : kListKinds)
    if (kind.type == block.type) return &kind;
  return nullptr;
}

int shownIndent(const BlockView& block) {
  return static_cast<int>(std::min(std::floor(metaIndent(block)), kMaxShownIndent));
}

// An open list of the current run: its kind and the depth of its items. The item last
// written in it is open too, so deeper blocks nest inside it.
struct OpenList {
  const ListKind* kind;
  int depth;
};

class ListRuns {
 public:
  explicit ListRuns(std::string& out) : out_(out) {}

  // Closes every list deeper than `depth`, and at `depth` too unless `keepAtDepth`.
  void closeTo(int depth, bool keepAtDepth = true) {
    while (!open_.empty() && (open_.back().depth > depth || (!keepAtDepth && open_.back().depth == depth))) {
      out_ += "</li>";
      out_ += open_.back().kind->close;
      open_.pop_back();
    }
  }

  void closeAll() {
    if (open_.empty()) return;
    closeTo(-1);
    out_ += '\n';
  }

  void item(const BlockView& block, const ListKind& kind) {
    const int depth = shownIndent(block);
    closeTo(depth);
    if (!open_.empty() && open_.back().depth == depth && open_.back().kind != &kind) closeTo(depth, false);
    if (!open_.empty() && open_.back().depth == depth) {
      out_ += "</li>";
    } else {
      out_ += kind.open;
      open_.push_back({&kind, depth});
    }
    out_ += "<li";
    if (kind.type == "numbered-list") writeItemNumber(block);
    if (kind.type == "todo") out_ += metaIsTrue(block, "done") ? " class=\"vl-todo__item vl-todo__item--done\"" : " class=\"vl-todo__item\"";
    out_ += '>';
    appendListItemHtml(out_, block);
  }

  // Whether a block indented by `depth` belongs inside the open item of a shallower list;
  // lists at its depth or deeper end first.
  bool nests(const BlockView& block) {
    const int depth = shownIndent(block);
    if (depth == 0) return false;
    closeTo(depth - 1);
    return !open_.empty();
  }

 private:
  // The item's stored number, as the editor shows it.
  void writeItemNumber(const BlockView& block) {
    const Json* index = metaValue(block, "index");
    if (index == nullptr || !index->is_number()) return;
    const double number = index->get<double>();
    if (!std::isfinite(number) || number != std::floor(number) || std::abs(number) > 1e15) return;
    out_ += " value=\"";
    appendJsNumber(out_, number);
    out_ += '"';
  }

  std::string& out_;
  std::vector<OpenList> open_;
};

// Blocks written one after another into `out`, runs of list items as nested lists; the
// lists still open when the blocks end are closed by finish().
class BlockRuns {
 public:
  BlockRuns(std::string& out, std::size_t nesting) : out_(out), lists_(out), nesting_(nesting) {}

  void add(const BlockView& block) {
    if (const ListKind* kind = listKindOf(block)) {
      lists_.item(block, *kind);
      return;
    }
    if (!lists_.nests(block)) {
      lists_.closeAll();
      if (const int depth = shownIndent(block); depth > 0) {
        out_ += "<div class=\"vl-indent-";
        out_ += static_cast<char>('0' + depth);
        out_ += "\">";
        appendBlockHtml(out_, block, nesting_);
        out_ += "</div>\n";
        return;
      }
    }
    appendBlockHtml(out_, block, nesting_);
    out_ += '\n';
  }

  void finish() { lists_.closeAll(); }

 private:
  std::string& out_;
  ListRuns lists_;
  std::size_t nesting_;
};

}  // namespace

void appendBlocksHtml(std::string& out, const std::vector<BlockView>& blocks, std::size_t nesting) {
  BlockRuns runs(out, nesting);
  for (const auto& block : blocks) runs.add(block);
  runs.finish();
}

}  // namespace formats

std::string documentToHtml(const Document& document) {
  std::string page;
  HtmlPageWriter writer(page);
  for (const auto& block : document.blocks) writer.add(block);
  writer.finish();
  return page;
}

struct HtmlPageWriter::Body {
  explicit Body(std::string& out) : runs(out, 0) {}
  formats::BlockRuns runs;
};

HtmlPageWriter::HtmlPageWriter(TextSink sink, std::size_t chunkBytes)
    : page_(std::move(sink), chunkBytes), body_(std::make_unique<Body>(page_.text())) {}

HtmlPageWriter::HtmlPageWriter(std::string& whole) : page_(whole), body_(std::make_unique<Body>(page_.text())) {}

HtmlPageWriter::~HtmlPageWriter() = default;

void HtmlPageWriter::writeHead(std::string title) {
  if (title.empty()) title = "Untitled";
  std::string& out = page_.text();
  out +=
      "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
      // Nothing in the page runs or loads but its pictures, whatever its content.
      "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; style-src 'unsafe-inline'; "
      "img-src * data: file:\">\n"
      "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
      "<meta name=\"generator\" content=\"Tamsel Vellit Lite\">\n<title>";
  formats::appendEscapedHtmlText(out, title);
  out += "</title>\n<style>\n";
  out += formats::exportStyleSheet();
  out += "</style>\n</head>\n<body>\n<main class=\"vl-document\">\n";
  headWritten_ = true;
}

void HtmlPageWriter::add(const Block& block) {
  // Only a leading title block names the page.
  if (!headWritten_) writeHead(block.type == "title" ? documentTitle({block}) : std::string());
  body_->runs.add(formats::BlockView::of(block));
  page_.handOnWhenFull();
}

void HtmlPageWriter::finish() {
  if (!headWritten_) writeHead({});
  body_->runs.finish();
  page_.text() += "</main>\n</body>\n</html>\n";
  page_.flush();
}

}  // namespace vellit
