// Sanitising for the export (html_sanitize.hpp): tokens → a tree built with the
// browser's main nesting rules → valid HTML. The tree holds only allowed elements, each
// with its kept attributes already written, so writing it out cannot produce anything
// the allow list does not permit.
#include "html_sanitize.hpp"

#include <memory>
#include <optional>
#include <vector>

#include "html_allow_list.hpp"
#include "html_export_parts.hpp"
#include "html_tokens.hpp"
#include "inline_markup.hpp"
#include "text_scan.hpp"
#include "vellit/text.hpp"

namespace vellit::formats {

namespace {

using enum ElementRole;

struct Node {
  const AllowedElement* element = nullptr;  // nullptr: a text node, or the root
  std::string text;                         // text nodes: the decoded text
  std::string attributes;                   // elements: the kept attributes, written
  Node* parent = nullptr;
  std::vector<std::unique_ptr<Node>> children;
};

void appendAttribute(std::string& out, std::string_view name, std::string_view value) {
  out += ' ';
  out += name;
  out += "=\"";
  appendAttributeText(out, value);
  out += '"';
}

// The allowed attributes of a start tag, written in a fixed order. A font's colour
// becomes the span's text colour unless its style sets one (the style wins, as in CSS).
std::string keptAttributes(const AllowedElement& element, const std::vector<HtmlAttribute>& attributes) {
  // Of attributes with the same name only the first counts, as the tokenizer keeps it.
  const auto first = [&](std::string_view name) -> const HtmlAttribute* {
    for (const auto& attribute : attributes)
      if (attribute.name == name) return &attribute;
    return nullptr;
  };
  const HtmlAttribute* href = element.name == "a" ? first("href") : nullptr;
  if (href != nullptr && !isAllowedHref(href->value)) href = nullptr;
  const HtmlAttribute* mentionId = first("data-mention-id");
  const HtmlAttribute* classes = first("class");
  const bool mentionClass = classes != nullptr && classes->value.find(kMentionClass) != std::string::npos;
  const HtmlAttribute* styleAttribute = first("style");
  std::string style = styleAttribute != nullptr ? keptStyle(styleAttribute->value) : std::string();
  const HtmlAttribute* colour = element.name == "font" ? first("color") : nullptr;
  const auto fontColour = colour != nullptr ? safeColour(colour->value) : std::nullopt;
  if (fontColour && !style.starts_with("color:")) style = "color:" + std::string(*fontColour) + (style.empty() ? "" : ";") + style;
  std::string out;
  if (mentionClass) appendAttribute(out, "class", kMentionClass);
  if (mentionId != nullptr) appendAttribute(out, "data-mention-id", mentionId->value);
  if (href != nullptr) appendAttribute(out, "href", jsTrim(href->value));
  if (!style.empty()) appendAttribute(out, "style", style);
  return out;
}

bool isTablePart(ElementRole role) { return role == Table || role == Section || role == Row; }

class TreeBuilder {
 public:
  explicit TreeBuilder(HtmlContext context) : context_(context) { open_.push_back(&root_); }

  void build(const std::vector<HtmlToken>& tokens) {
    for (const auto& token : tokens) {
      if (dropping(token)) continue;
      switch (token.kind) {
        case HtmlToken::Kind::Text: text(token.name); break;
        case HtmlToken::Kind::StartTag: startTag(token); break;
        case HtmlToken::Kind::EndTag: endTag(token); break;
      }
    }
  }

  const Node& root() const { return root_; }

 private:
  // Script and style elements vanish with everything inside them: their start tag begins
  // a run of dropped tokens that their own end tag ends (nested ones counted in SVG).
  bool dropping(const HtmlToken& token) {
    if (token.kind == HtmlToken::Kind::Text) return dropDepth_ > 0;
    if (dropDepth_ > 0) {
      if (token.name == dropName_ && token.foreign == dropForeign_) {
        if (token.kind == HtmlToken::Kind::StartTag && !token.selfClosing) ++dropDepth_;
        if (token.kind == HtmlToken::Kind::EndTag) --dropDepth_;
      }
      return true;
    }
    if (token.kind == HtmlToken::Kind::StartTag && isDroppedWithContent(token.name) && !token.selfClosing) {
      dropName_ = token.name;
      dropForeign_ = token.foreign;
      dropDepth_ = 1;
      return true;
    }
    return token.kind == HtmlToken::Kind::StartTag && isDroppedWithContent(token.name);
  }

  ElementRole roleOf(const Node* node) const {
    if (node->element != nullptr) return node->element->role;
    return context_ == HtmlContext::Flow ? Flow : TextBlock;
  }

  Node* current() const { return open_.back(); }

  // The index in open_ of the nearest open element for which `match` holds, scanning down
  // from the top and giving up at the first one for which `stop` holds; 0 when none.
  template <class Match, class Stop>
  std::size_t findOpen(Match match, Stop stop) const {
    for (std::size_t i = open_.size() - 1; i > 0; --i) {
      if (match(open_[i])) return i;
      if (stop(open_[i])) return 0;
    }
    return 0;
  }

  void popTo(std::size_t index) { open_.resize(index); }

  // Inserts `node` where the current node takes it; content a table cannot hold goes
  // before the table instead (foster parenting).
  Node* insert(std::unique_ptr<Node> node) {
    Node* parent = current();
    const ElementRole nodeRole = node->element != nullptr ? node->element->role : Phrasing;
    const bool tableChild = node->element != nullptr &&
                            (nodeRole == Section || nodeRole == Row || node->element->name == "td" ||
                             node->element->name == "th");
    if (isTablePart(roleOf(parent)) && !tableChild) {
      const std::size_t table = findOpen([&](const Node* n) { return roleOf(n) == Table; }, [](const Node*) { return false; });
      Node* tableNode = open_[table];
      Node* host = tableNode->parent;
      node->parent = host;
      // An open table is its parent's last child (all else goes before it), so the search
      // from the end stops at once.
      for (auto it = host->children.end(); it != host->children.begin();) {
        if ((--it)->get() == tableNode) return host->children.insert(it, std::move(node))->get();
      }
    }
    node->parent = parent;
    parent->children.push_back(std::move(node));
    return parent->children.back().get();
  }

  Node* insertElement(const AllowedElement& element, std::string attributes = {}) {
    auto node = std::make_unique<Node>();
    node->element = &element;
    node->attributes = std::move(attributes);
    Node* inserted = insert(std::move(node));
    if (element.role != Void) open_.push_back(inserted);
    return inserted;
  }

  void insertImplicit(std::string_view name) { insertElement(*allowedElement(name)); }

  // Text-level content in a list goes into a new item.
  void preparePhrasing() {
    if (roleOf(current()) == List) insertImplicit("li");
  }

  // A block ends the paragraph and the text-level elements it stands in.
  void closeTextLevel() {
    while (open_.size() > 1 && (roleOf(current()) == Phrasing || roleOf(current()) == TextBlock)) open_.pop_back();
  }

  // ... and goes into a new item when it stands in a list.
  void prepareBlock() {
    closeTextLevel();
    preparePhrasing();
  }

  void text(const std::string& value) {
    const ElementRole role = roleOf(current());
    if ((role == List || isTablePart(role)) && isBlank(value)) return;
    preparePhrasing();
    Node* parent = current();
    // Text after text (an unwrapped element between them) joins it.
    if (!isTablePart(role) && !parent->children.empty() && parent->children.back()->element == nullptr) {
      parent->children.back()->text += value;
      return;
    }
    auto node = std::make_unique<Node>();
    node->text = value;
    insert(std::move(node));
  }

  void startTag(const HtmlToken& token) {
    const AllowedElement* element = token.foreign ? nullptr : allowedElement(token.name);
    if (element == nullptr) return;  // not allowed: its children take its place
    const ElementRole role = element->role;
    const bool textLevel = role == Phrasing || element->name == "br";
    if (context_ == HtmlContext::Phrasing && !textLevel) return;
    if (open_.size() > kMaxSanitizedDepth) return;
    std::string attributes = keptAttributes(*element, token.attributes);
    if (element->name == "a") {
      // Links do not nest: a new one ends the open one.
      const std::size_t open = findOpen([](const Node* n) { return n->element->name == "a"; },
                                        [&](const Node* n) { return roleOf(n) != Phrasing; });
      if (open > 0) popTo(open);
    }
    if (textLevel) {
      preparePhrasing();
    } else if (element->name == "li") {
      closeTextLevel();
      if (current()->element != nullptr && current()->element->name == "li") open_.pop_back();
      if (roleOf(current()) != List) insertImplicit("ul");
    } else if (role == Row || role == Section || element->name == "td" || element->name == "th") {
      if (!prepareTablePart(*element)) return;
    } else {
      prepareBlock();
    }
    insertElement(*element, std::move(attributes));
  }

  // Closes what the nearest table, section or row holds and opens the parts the new one
  // needs between; false when no table is open, where the browser ignores the tag.
  bool prepareTablePart(const AllowedElement& element) {
    const ElementRole role = element.role;
    const auto container = [&](const Node* n) {
      const ElementRole r = roleOf(n);
      if (role == Section) return r == Table;
      if (role == Row) return r == Table || r == Section;
      return isTablePart(r);
    };
    const std::size_t found = findOpen(container, [](const Node*) { return false; });
    if (found == 0) return false;
    popTo(found + 1);
    if (role == Section) return true;
    if (roleOf(current()) == Table) insertImplicit("tbody");
    if (role == Row) return true;
    if (roleOf(current()) == Section) insertImplicit("tr");
    return true;
  }

  void endTag(const HtmlToken& token) {
    const AllowedElement* element = token.foreign ? nullptr : allowedElement(token.name);
    if (element == nullptr || element->role == Void) return;
    const ElementRole role = element->role;
    if (context_ == HtmlContext::Phrasing && role != Phrasing) return;
    const auto stop = [&](const Node* n) {
      const ElementRole r = roleOf(n);
      if (role == Phrasing) return r != Phrasing;
      if (isTablePart(role) || element->name == "td" || element->name == "th") return r == Table;
      if (element->name == "li") return r == List || r == Table || n->element->name == "td" || n->element->name == "th";
      return r == Table || n->element->name == "td" || n->element->name == "th";
    };
    const std::size_t open = findOpen([&](const Node* n) { return n->element == element; }, stop);
    if (open > 0) popTo(open);
  }

  HtmlContext context_;
  Node root_;
  std::vector<Node*> open_;
  std::string dropName_;
  bool dropForeign_ = false;
  int dropDepth_ = 0;
};

void writeNode(std::string& out, const Node& node) {
  if (node.element == nullptr) {
    appendEscapedHtmlText(out, node.text);
    return;
  }
  out += '<';
  out += node.element->writtenAs;
  out += node.attributes;
  out += '>';
  if (node.element->role == Void) return;
  // The parser drops a line feed right after <pre>: a leading one is written twice.
  if (node.element->name == "pre" && !node.children.empty() && node.children.front()->element == nullptr &&
      node.children.front()->text.starts_with('\n'))
    out += '\n';
  for (const auto& child : node.children) writeNode(out, *child);
  out += "</";
  out += node.element->writtenAs;
  out += '>';
}

}  // namespace

SanitizedHtml sanitizeHtml(std::string_view html, HtmlContext context) {
  TreeBuilder builder(context);
  builder.build(tokenizeHtml(html));
  SanitizedHtml result;
  for (const auto& child : builder.root().children) {
    writeNode(result.html, *child);
    if (child->element != nullptr && child->element->role != Phrasing && child->element->name != "br")
      result.hasBlocks = true;
  }
  return result;
}

}  // namespace vellit::formats
