// The start benchmark's yardstick: the least a GTK 4 + WebKitGTK program does to show a
// page. One maximized frameless window, as the program's own, with a web view showing
// the static HTML file named on the command line. It reports its start exactly as the
// program does with VELLIT_REPORT_START set (linux/start_report.hpp), so the benchmark
// compares the two like for like.
//
// usage: bare-webview-start PAGE.html
#include <gtk/gtk.h>
#include <webkit/webkit.h>

#include <array>
#include <cstdio>

#include "linux/start_report.hpp"

namespace {

constexpr std::array kMilestones{vellit::host::kFirstPaint};

void onActivate(GtkApplication* application, gpointer uri) {
  GtkWindow* window = GTK_WINDOW(gtk_application_window_new(application));
  gtk_window_set_decorated(window, FALSE);
  gtk_window_set_default_size(window, 1100, 800);
  auto* view = WEBKIT_WEB_VIEW(webkit_web_view_new());
  gtk_window_set_child(window, GTK_WIDGET(view));
  vellit::host::reportStart(view, kMilestones);
  webkit_web_view_load_uri(view, static_cast<const char*>(uri));
  gtk_window_maximize(window);
  gtk_window_present(window);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: bare-webview-start PAGE.html\n", stderr);
    return 2;
  }
  GFile* page = g_file_new_for_commandline_arg(argv[1]);
  gchar* uri = g_file_get_uri(page);
  g_object_unref(page);
  GtkApplication* application = gtk_application_new("dev.tamsel.VellitLite.BareWebViewStart", G_APPLICATION_DEFAULT_FLAGS);
  g_signal_connect(application, "activate", G_CALLBACK(onActivate), uri);
  const int status = g_application_run(G_APPLICATION(application), 1, argv);
  g_object_unref(application);
  g_free(uri);
  return status;
}
