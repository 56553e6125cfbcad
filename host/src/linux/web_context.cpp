#include "linux/web_context.hpp"

#include "linux/interface_scheme.hpp"

namespace vellit::host {

namespace {

constexpr const char* kDataFolderName = "tamsel-vellit-lite";

}  // namespace

WebKitWebContext* createInterfaceContext() {
  WebKitWebContext* context = webkit_web_context_new();
  registerInterfaceScheme(context);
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
