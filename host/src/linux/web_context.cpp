#include "linux/web_context.hpp"

#include "linux/interface_scheme.hpp"
#include "policy/spelling_languages.hpp"

namespace vellit::host {

namespace {

constexpr const char* kDataFolderName = "tamsel-vellit-lite";

// Text areas are checked against the system's dictionaries in the user's languages; the
// interface turns checking off where it shows source (code, equations, diagrams).
void enableSpellChecking(WebKitWebContext* context) {
  std::vector<std::string> names;
  for (const gchar* const* name = g_get_language_names(); *name != nullptr; ++name) names.emplace_back(*name);
  const std::vector<std::string> languages = spellingLanguages(names);
  std::vector<const gchar*> list;
  for (const std::string& language : languages) list.push_back(language.c_str());
  list.push_back(nullptr);
  webkit_web_context_set_spell_checking_enabled(context, TRUE);
  webkit_web_context_set_spell_checking_languages(context, list.data());
}

// Loading the dictionaries takes longer than anything else the host does at start (on
// the order of 100 ms, on the main thread that also serves the page its files), so it
// waits until the page has loaded and had a moment to show the document.
constexpr guint kSpellCheckingDelayMs = 1000;

struct PendingSpellChecking {
  WebKitWebContext* context;
  gulong handler = 0;
};

void onFirstLoadChanged(WebKitWebView* view, WebKitLoadEvent event, gpointer data) {
  if (event != WEBKIT_LOAD_FINISHED) return;
  auto* pending = static_cast<PendingSpellChecking*>(data);
  g_signal_handler_disconnect(view, pending->handler);
  g_timeout_add_once(
      kSpellCheckingDelayMs,
      [](gpointer data) {
        auto* pending = static_cast<PendingSpellChecking*>(data);
        enableSpellChecking(pending->context);
        g_object_unref(pending->context);
        delete pending;
      },
      pending);
}

}  // namespace

WebKitWebContext* createInterfaceContext() {
  WebKitWebContext* context = webkit_web_context_new();
  registerInterfaceScheme(context);
  return context;
}

void enableSpellCheckingAfterFirstLoad(WebKitWebContext* context, WebKitWebView* view) {
  auto* pending = new PendingSpellChecking{WEBKIT_WEB_CONTEXT(g_object_ref(context))};
  pending->handler = g_signal_connect(view, "load-changed", G_CALLBACK(onFirstLoadChanged), pending);
}

WebKitNetworkSession* createPersistentSession() {
  gchar* data = g_build_filename(g_get_user_data_dir(), kDataFolderName, nullptr);
  gchar* cache = g_build_filename(g_get_user_cache_dir(), kDataFolderName, nullptr);
  WebKitNetworkSession* session = webkit_network_session_new(data, cache);
  g_free(data);
  g_free(cache);
  return session;
}

}  // namespace vellit::host
