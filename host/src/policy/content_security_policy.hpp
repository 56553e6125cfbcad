#pragma once

#include <string_view>

namespace vellit::host {

// Sent with every response of the interface: the page may load only its own files, may
// fetch from itself, any HTTPS server and HTTP servers on this machine, may compile the
// engine's WebAssembly but not evaluate strings as code.
inline constexpr std::string_view kContentSecurityPolicy =
    "default-src 'self'; "
    "script-src 'self' 'wasm-unsafe-eval'; "
    "connect-src 'self' https: http://127.0.0.1:* http://localhost:*; "
    "img-src 'self' data: blob: https: http:; "
    "style-src 'self' 'unsafe-inline'; "
    "font-src 'self' data:";

}  // namespace vellit::host
