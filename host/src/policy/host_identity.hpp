#pragma once

#include <string_view>

namespace vellit::host {

inline constexpr std::string_view kProductName = "Tamsel Vellit Lite";
inline constexpr const char* kApplicationId = "dev.tamsel.VellitLite";
// The interface is served from "tamsel://app/".
inline constexpr const char* kInterfaceScheme = "tamsel";
inline constexpr std::string_view kInterfaceOrigin = "tamsel://app";
inline constexpr const char* kInterfaceUri = "tamsel://app/index.html";
// The addresses the desktop marker is injected into.
inline constexpr const char* kInterfaceUriPattern = "tamsel://app/*";
// The name under which the page posts bridge messages.
inline constexpr const char* kBridgeHandlerName = "tamselHost";

}  // namespace vellit::host
