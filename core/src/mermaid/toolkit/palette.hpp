// The colours diagrams give to series, slices and groups, in this order.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace vellit::mermaid {

inline constexpr std::array<std::string_view, 10> kPalette = {
    "#3b82f6", "#22c55e", "#f59e0b", "#ef4444", "#8b5cf6",
    "#06b6d4", "#ec4899", "#84cc16", "#f97316", "#14b8a6",
};

// Entry i mod 10.
inline std::string_view paletteColor(std::size_t i) { return kPalette[i % kPalette.size()]; }

}  // namespace vellit::mermaid
