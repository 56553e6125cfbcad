#include "linux/gtk_recent_documents.hpp"

#include <gtk/gtk.h>

namespace vellit::host {

namespace {

// The recent manager belongs to the main thread; file commands finish on a worker.
gboolean addOnMainThread(gpointer data) {
  auto* path = static_cast<gchar*>(data);
  if (gchar* uri = g_filename_to_uri(path, nullptr, nullptr)) {
    gtk_recent_manager_add_item(gtk_recent_manager_get_default(), uri);
    g_free(uri);
  }
  g_free(path);
  return G_SOURCE_REMOVE;
}

}  // namespace

void GtkRecentDocuments::add(const std::string& path) {
  if (!g_path_is_absolute(path.c_str())) return;
  g_idle_add(addOnMainThread, g_strdup(path.c_str()));
}

}  // namespace vellit::host
