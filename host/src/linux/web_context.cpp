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

}  // namespace

WebKitWebContext* createInterfaceContext() {
  WebKitWebContext* context = webkit_web_context_new();
  registerInterfaceScheme(context);
  enableSpellChecking(context);
  return context;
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
