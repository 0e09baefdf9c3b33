#pragma once

#include "engine/time/clock.h"

namespace ringfall {

// A zone's dashed outline lights up while the player is inside, and its dashes keep moving.
template <class Outline>
void SignalPresence(Outline& outline, bool inside, float dashSpeed) {
  constexpr float kInsideAlpha = 0.8f, kOutsideAlpha = 0.3f;
  outline.color.a = inside ? kInsideAlpha : kOutsideAlpha;
  outline.dashes.offset += dashSpeed * engine::Clock::Delta();
}

}  // namespace ringfall
