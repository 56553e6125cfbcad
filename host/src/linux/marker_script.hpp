#pragma once

namespace vellit::host {

// Injected before the page's own scripts: the desktop marker, which is also the page's
// way into the host.
//  - `invoke(command, args)` posts {command, args} as JSON text to the bridge and
//    resolves with the command's JSON result or rejects with an Error carrying the
//    host's error text.
//  - `listen(event, handler)` registers a handler for a host event and returns the
//    function that removes it. The first registration tells the host the page is ready
//    for events; events sent before that, or with no handler, are lost.
//  - `__deliver(name, payloadJson)` is how the host hands an event over (page_events.cpp).
//    A handler that throws does not keep the others from running.
inline constexpr const char* kMarkerScript = R"JS(
(() => {
  const bridge = window.webkit.messageHandlers.tamselHost;
  const post = (command, args) =>
    bridge.postMessage(JSON.stringify({ command: String(command), args: args ?? {} }));
  const listeners = new Map();
  let announced = false;
  const host = {
    invoke(command, args) {
      return post(command, args);
    },
    listen(event, handler) {
      if (typeof handler !== "function") throw new TypeError("listen needs a handler function");
      const name = String(event);
      const entry = (payload) => handler(payload);
      if (!listeners.has(name)) listeners.set(name, new Set());
      listeners.get(name).add(entry);
      if (!announced) {
        announced = true;
        post("events_ready").catch(() => {});
      }
      return () => {
        listeners.get(name)?.delete(entry);
      };
    },
  };
  Object.defineProperty(host, "__deliver", {
    value(name, payloadJson) {
      const handlers = listeners.get(name);
      if (!handlers || handlers.size === 0) return;
      const payload = JSON.parse(payloadJson);
      for (const handler of [...handlers]) {
        try {
          handler(payload);
        } catch (error) {
          setTimeout(() => {
            throw error;
          });
        }
      }
    },
  });
  Object.defineProperty(window, "__TAMSEL_HOST__", { value: Object.freeze(host), enumerable: false });
})();
)JS";

}  // namespace vellit::host
