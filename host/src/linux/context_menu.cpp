#include "linux/context_menu.hpp"

#include <algorithm>
#include <array>
#include <vector>

namespace vellit::host {

namespace {

// The editing commands, in menu order; WebKit labels them and greys out what does not
// apply where the user clicked.
constexpr std::array kEditingActions = {
    WEBKIT_CONTEXT_MENU_ACTION_CUT,
    WEBKIT_CONTEXT_MENU_ACTION_COPY,
    WEBKIT_CONTEXT_MENU_ACTION_PASTE,
    WEBKIT_CONTEXT_MENU_ACTION_PASTE_AS_PLAIN_TEXT,
    WEBKIT_CONTEXT_MENU_ACTION_SELECT_ALL,
};

// What spell checking offers for a misspelled word; kept above the editing commands.
constexpr std::array kSpellingActions = {
    WEBKIT_CONTEXT_MENU_ACTION_SPELLING_GUESS,
    WEBKIT_CONTEXT_MENU_ACTION_NO_GUESSES_FOUND,
    WEBKIT_CONTEXT_MENU_ACTION_IGNORE_SPELLING,
    WEBKIT_CONTEXT_MENU_ACTION_LEARN_SPELLING,
};

bool isSpellingItem(WebKitContextMenuItem* item) {
  const auto action = webkit_context_menu_item_get_stock_action(item);
  return std::find(kSpellingActions.begin(), kSpellingActions.end(), action) != kSpellingActions.end();
}

gboolean onContextMenu(WebKitWebView*, WebKitContextMenu* menu, WebKitHitTestResult*, gpointer) {
  std::vector<WebKitContextMenuItem*> spelling;
  for (GList* entry = webkit_context_menu_get_items(menu); entry != nullptr; entry = entry->next) {
    auto* item = WEBKIT_CONTEXT_MENU_ITEM(entry->data);
    if (isSpellingItem(item)) spelling.push_back(WEBKIT_CONTEXT_MENU_ITEM(g_object_ref_sink(item)));
  }
  webkit_context_menu_remove_all(menu);
  for (WebKitContextMenuItem* item : spelling) {
    webkit_context_menu_append(menu, item);
    g_object_unref(item);
  }
  if (!spelling.empty()) webkit_context_menu_append(menu, webkit_context_menu_item_new_separator());
  for (const auto action : kEditingActions)
    webkit_context_menu_append(menu, webkit_context_menu_item_new_from_stock_action(action));
  return FALSE;  // show the menu as it now is
}

}  // namespace

void useEditingContextMenu(WebKitWebView* view) {
  g_signal_connect(view, "context-menu", G_CALLBACK(onContextMenu), nullptr);
}

}  // namespace vellit::host
