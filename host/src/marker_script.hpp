#pragma once

namespace vellit::host {

// Injected before the page's own scripts: the desktop marker, which is also the page's
// way into the host. `invoke` posts {command, args} as JSON text to the bridge and
// resolves with the command's JSON result or rejects with an Error carrying the host's
// error text.
inline constexpr const char* kMarkerScript = R"JS(
(() => {
  const bridge = window.webkit.messageHandlers.tamselHost;
  const host = Object.freeze({
    invoke(command, args) {
      return bridge.postMessage(JSON.stringify({ command: String(command), args: args ?? {} }));
    },
  });
  Object.defineProperty(window, "__TAMSEL_HOST__", { value: host, enumerable: false });
})();
)JS";

}  // namespace vellit::host
