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

}  // namespace

void appendBlocksHtml(std::string& out, const std::vector<BlockView>& blocks, std::size_t nesting) {
  ListRuns lists(out);
  for (const auto& block : blocks) {
    if (const ListKind* kind = listKindOf(block)) {
      lists.item(block, *kind);
      continue;
    }
    if (!lists.nests(block)) {
      lists.closeAll();
      if (const int depth = shownIndent(block); depth > 0) {
        out += "<div class=\"vl-indent-";
        out += static_cast<char>('0' + depth);
        out += "\">";
        appendBlockHtml(out, block, nesting);
        out += "</div>\n";
        continue;
      }
    }
    appendBlockHtml(out, block, nesting);
    out += '\n';
  }
  lists.closeAll();
}

}  // namespace formats

std::string documentToHtml(const Document& document) {
  std::string title = documentTitle(document.blocks);
  if (title.empty()) title = "Untitled";
  std::vector<formats::BlockView> blocks;
  blocks.reserve(document.blocks.size());
  for (const auto& block : document.blocks) blocks.push_back(formats::BlockView::of(block));

  std::string out =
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
  formats::appendBlocksHtml(out, blocks, 0);
  out += "</main>\n</body>\n</html>\n";
  return out;
}

}  // namespace vellit
