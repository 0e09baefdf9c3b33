#pragma once

#include "content/ui/kit.h"

// The card and pause screens share the screen with the enlarged chart, half and half.
namespace ringfall {

namespace Anchor {

inline constexpr Vec2 kChartHalf{0.25f, 0.5f}, kMenuHalf{0.75f, 0.5f};

}  // namespace Anchor

// Keeps touches on the menu's half from whatever lies behind, and leaves the chart's half alone.
inline void BlockMenuHalf(Node& form) { AddVeil(form, 0).Rect().SetAnchors({0.5f, 0}, {1, 1}); }

}  // namespace ringfall
