// Right-clicks (through xdotool) on an editable area, a link and plain text of a page in a
// view with the program's context menu, and prints the menu WebKit would show for each:
// "menu editable: Cut Copy Paste PasteAsPlainText SelectAll". The menu itself is never
// shown. WebDriver cannot show this: its clicks do not open the native menu.
#include <gtk/gtk.h>
#include <webkit/webkit.h>

#include <array>
#include <cstdio>
#include <string>

#include "linux/context_menu.hpp"

namespace {

constexpr const char* kTitle = "vellit-context-menu-probe";
constexpr const char* kPage =
    "<body style='margin:0;font:16px sans-serif'>"
    "<div contenteditable style='height:100px'>Some editable text</div>"
    "<a href='http://127.0.0.1:9/' style='display:block;height:100px'>A link</a>"
    "<p style='height:100px;margin:0'>Plain text</p></body>";

struct Case {
  const char* name;
  int y;
};
constexpr std::array kCases = {Case{"editable", 40}, Case{"link", 140}, Case{"page", 240}};
// Clicks sent for one case before giving up: the first may come before the view has
// drawn the page.
constexpr int kClicksPerCase = 10;
constexpr unsigned kSecondsPerClick = 3;

struct Probe {
  GMainLoop* loop = nullptr;
  std::size_t current = 0;
  int clicks = 0;
  guint retry = 0;
  int status = 1;
};

const char* actionName(WebKitContextMenuAction action) {
  switch (action) {
    case WEBKIT_CONTEXT_MENU_ACTION_CUT: return "Cut";
    case WEBKIT_CONTEXT_MENU_ACTION_COPY: return "Copy";
    case WEBKIT_CONTEXT_MENU_ACTION_PASTE: return "Paste";
    case WEBKIT_CONTEXT_MENU_ACTION_PASTE_AS_PLAIN_TEXT: return "PasteAsPlainText";
    case WEBKIT_CONTEXT_MENU_ACTION_SELECT_ALL: return "SelectAll";
    case WEBKIT_CONTEXT_MENU_ACTION_GO_BACK: return "Back";
    case WEBKIT_CONTEXT_MENU_ACTION_GO_FORWARD: return "Forward";
    case WEBKIT_CONTEXT_MENU_ACTION_STOP: return "Stop";
    case WEBKIT_CONTEXT_MENU_ACTION_RELOAD: return "Reload";
    case WEBKIT_CONTEXT_MENU_ACTION_OPEN_LINK: return "OpenLink";
    default: return "Other";
  }
}

void click(Probe& probe) {
  ++probe.clicks;
  const std::string command = std::string("xdotool search --sync --name ") + kTitle +
                              " mousemove --window %1 50 " + std::to_string(kCases[probe.current].y) + " click 3";
  GError* error = nullptr;
  if (!g_spawn_command_line_async(command.c_str(), &error)) {
    std::fprintf(stderr, "cannot run xdotool: %s\n", error->message);
    g_error_free(error);
    g_main_loop_quit(probe.loop);
  }
}

gboolean clickAgain(gpointer data) {
  auto& probe = *static_cast<Probe*>(data);
  if (probe.clicks >= kClicksPerCase) {
    std::fprintf(stderr, "no menu for %s\n", kCases[probe.current].name);
    probe.retry = 0;
    g_main_loop_quit(probe.loop);
    return G_SOURCE_REMOVE;
  }
  click(probe);
  return G_SOURCE_CONTINUE;
}

void startCase(Probe& probe) {
  probe.clicks = 0;
  click(probe);
  probe.retry = g_timeout_add_seconds(kSecondsPerClick, clickAgain, &probe);
}

// Runs after the program's handler has rewritten the menu; keeps it from showing.
gboolean onMenu(WebKitWebView*, WebKitContextMenu* menu, WebKitHitTestResult*, gpointer data) {
  auto& probe = *static_cast<Probe*>(data);
  if (probe.current >= kCases.size()) return TRUE;
  std::string items;
  for (GList* entry = webkit_context_menu_get_items(menu); entry != nullptr; entry = entry->next) {
    auto* item = WEBKIT_CONTEXT_MENU_ITEM(entry->data);
    if (webkit_context_menu_item_is_separator(item)) continue;
    items += std::string(" ") + actionName(webkit_context_menu_item_get_stock_action(item));
  }
  std::printf("menu %s:%s\n", kCases[probe.current].name, items.c_str());
  std::fflush(stdout);
  g_source_remove(probe.retry);
  if (++probe.current == kCases.size()) {
    probe.status = 0;
    g_main_loop_quit(probe.loop);
  } else {
    startCase(probe);
  }
  return TRUE;
}

void onLoadChanged(WebKitWebView*, WebKitLoadEvent event, gpointer data) {
  if (event == WEBKIT_LOAD_FINISHED) startCase(*static_cast<Probe*>(data));
}

}  // namespace

int main() {
  Probe probe;
  gtk_init();
  probe.loop = g_main_loop_new(nullptr, FALSE);
  auto* view = WEBKIT_WEB_VIEW(webkit_web_view_new());
  vellit::host::useEditingContextMenu(view);
  g_signal_connect(view, "context-menu", G_CALLBACK(onMenu), &probe);
  GtkWidget* window = gtk_window_new();
  gtk_window_set_title(GTK_WINDOW(window), kTitle);
  gtk_window_set_default_size(GTK_WINDOW(window), 400, 300);
  gtk_window_set_child(GTK_WINDOW(window), GTK_WIDGET(view));
  gtk_window_present(GTK_WINDOW(window));
  g_signal_connect(view, "load-changed", G_CALLBACK(onLoadChanged), &probe);
  webkit_web_view_load_html(view, kPage, "about:blank");
  g_main_loop_run(probe.loop);
  gtk_window_destroy(GTK_WINDOW(window));
  return probe.status;
}
