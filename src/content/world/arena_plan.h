#pragma once

#include <array>

// The measures of the arena.
namespace ringfall::Arena {

inline constexpr float kGravity = 29.4f;
inline constexpr float kFloorTop = -2;
// The walls' inner faces lie this far to either side of the centre.
inline constexpr float kHalfWidth = 15;
inline constexpr float kWallTop = 60;

struct Platform {
  float left, right, top;
};

// Each tier is a jump above the last, and every zone holds or nears a place to stand. The top tier
// brings every point where a turret can appear within the gun's range and the ball's jump.
inline constexpr std::array<Platform, 13> kPlatforms{{
    {-11, -5, 0.3f},
    {-2.5f, 2.5f, 0.3f},
    {5, 11, 0.3f},
    {-15, -9.5f, 2.6f},
    {-7.5f, -1.5f, 2.6f},
    {1.5f, 7.5f, 2.6f},
    {9.5f, 15, 2.6f},
    {-11, -5.5f, 4.9f},
    {-3, 3, 4.9f},
    {5.5f, 11, 4.9f},
    {-13.5f, -8, 7.2f},
    {-2, 2, 7.2f},
    {8, 13.5f, 7.2f},
}};

}  // namespace ringfall::Arena
