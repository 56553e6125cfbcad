// tamsel-vellit-lite: the desktop shell of Tamsel Vellit Lite.
#include <gtk/gtk.h>

#include <cstdio>
#include <string>

#include "linux/application.hpp"
#include "policy/host_identity.hpp"

namespace {

// The exit status when GTK cannot start; runApplication is then never reached.
constexpr int kBuildFailureStatus = 101;

int failToBuild(const std::string& reason) {
  std::fprintf(stderr, "error while building %s: %s\n", std::string(vellit::host::kProductName).c_str(),
               reason.c_str());
  return kBuildFailureStatus;
}

// Names the display that was tried, Wayland first; WAYLAND_DISPLAY=wayland-0 gives "cannot open
// display wayland-0".
std::string displayFailure() {
  const char* wayland = g_getenv("WAYLAND_DISPLAY");
  const char* x11 = g_getenv("DISPLAY");
  const char* name = wayland != nullptr ? wayland : x11;
  return name != nullptr ? "cannot open display " + std::string(name) : "cannot open display: no display is set";
}

}  // namespace

int main(int argc, char** argv) {
  // gtk_init_check returns false instead of aborting when no display opens.
  if (!gtk_init_check()) return failToBuild(displayFailure());
  return vellit::host::runApplication(argc, argv);
}
