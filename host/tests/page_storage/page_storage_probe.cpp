// Loads the interface page with the program's own web context and persistent session,
// then stores a value in the page's local storage ("store KEY VALUE") or prints the one
// stored ("print KEY"), and ends at once, as the program does when its window closes.
// WebDriver cannot show this: WebKit gives automated views an ephemeral session.
#include <gtk/gtk.h>
#include <webkit/webkit.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "policy/host_identity.hpp"
#include "linux/web_context.hpp"

namespace {

struct Probe {
  bool store = false;
  const char* key = nullptr;
  const char* value = "";
  GMainLoop* loop = nullptr;
  int status = 1;
};

void onAnswer(GObject* view, GAsyncResult* result, gpointer data) {
  auto& probe = *static_cast<Probe*>(data);
  GError* error = nullptr;
  JSCValue* answer = webkit_web_view_call_async_javascript_function_finish(WEBKIT_WEB_VIEW(view), result, &error);
  if (answer == nullptr) {
    std::fprintf(stderr, "script failed: %s\n", error->message);
    g_error_free(error);
  } else {
    gchar* text = jsc_value_is_null(answer) ? g_strdup("(none)") : jsc_value_to_string(answer);
    std::printf("answer: %s\n", text);  // services on the bus may print too
    g_free(text);
    g_object_unref(answer);
    probe.status = 0;
  }
  g_main_loop_quit(probe.loop);
}

void onLoadChanged(WebKitWebView* view, WebKitLoadEvent event, gpointer data) {
  auto& probe = *static_cast<Probe*>(data);
  if (event != WEBKIT_LOAD_FINISHED) return;
  GVariantDict arguments;
  g_variant_dict_init(&arguments, nullptr);
  g_variant_dict_insert(&arguments, "key", "s", probe.key);
  g_variant_dict_insert(&arguments, "value", "s", probe.value);
  const char* body = probe.store ? "localStorage.setItem(key, value); return 'stored';" : "return localStorage.getItem(key);";
  webkit_web_view_call_async_javascript_function(view, body, -1, g_variant_dict_end(&arguments), nullptr, nullptr,
                                                 nullptr, onAnswer, &probe);
}

gboolean giveUp(gpointer data) {
  std::fprintf(stderr, "the page did not load\n");
  g_main_loop_quit(static_cast<Probe*>(data)->loop);
  return G_SOURCE_REMOVE;
}

}  // namespace

int main(int argc, char** argv) {
  Probe probe;
  probe.store = argc == 4 && std::strcmp(argv[1], "store") == 0;
  if (!probe.store && !(argc == 3 && std::strcmp(argv[1], "print") == 0)) {
    std::fprintf(stderr, "usage: %s store KEY VALUE | print KEY\n", argv[0]);
    return 2;
  }
  probe.key = argv[2];
  if (probe.store) probe.value = argv[3];
  gtk_init();
  probe.loop = g_main_loop_new(nullptr, FALSE);

  WebKitWebContext* context = vellit::host::createInterfaceContext();
  WebKitNetworkSession* session = vellit::host::createPersistentSession();
  auto* view =
      WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context, "network-session", session, nullptr));
  GtkWidget* window = gtk_window_new();
  gtk_window_set_child(GTK_WINDOW(window), GTK_WIDGET(view));
  gtk_window_present(GTK_WINDOW(window));
  g_signal_connect(view, "load-changed", G_CALLBACK(onLoadChanged), &probe);
  webkit_web_view_load_uri(view, vellit::host::kInterfaceUri);
  g_timeout_add_seconds(30, giveUp, &probe);

  g_main_loop_run(probe.loop);
  gtk_window_destroy(GTK_WINDOW(window));
  return probe.status;
}
