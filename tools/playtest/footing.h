#pragma once

#include <algorithm>

#include "content/world/arena_plan.h"
#include "foundation/common.h"

// What a practised player knows of the arena and of how things fall in it.
namespace ringfall::playtest {

inline constexpr float kGravity = 29.4f;
// From the robot's centre down to its soles.
inline constexpr float kStandHeight = 0.7f;

// The top of the highest platform, or else of the floor, at or below the point.
inline float GroundBelow(Vec2 point) {
  // The robot stands for as long as any part of its feet does.
  constexpr float kOverhang = 0.301f, kSlack = 0.05f;
  float ground = Arena::kFloorTop;
  for (const Arena::Platform& platform : Arena::kPlatforms) {
    if (point.x > platform.left - kOverhang && point.x < platform.right + kOverhang &&
        platform.top <= point.y + kSlack) {
      ground = std::max(ground, platform.top);
    }
  }
  return ground;
}

// Where the robot's centre comes to rest when it is let go at the point.
inline Vec2 StandingBelow(Vec2 point) {
  return {point.x, GroundBelow({point.x, point.y - kStandHeight}) + kStandHeight};
}

}  // namespace ringfall::playtest
