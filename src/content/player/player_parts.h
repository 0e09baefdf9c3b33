#pragma once

#include "foundation/common.h"

namespace engine {
class StateMachine;
}  // namespace engine

// The pieces of the player, each added as a child of its node.
namespace ringfall {

// How far the soles lie below the player's centre.
inline constexpr float kPlayerFootDepth = 0.7f;
// How near the centre comes to a wall.
inline constexpr float kPlayerHalfWidth = 0.3f;
// How far the gauges around the robot reach from its centre, their edges included.
inline constexpr float kRingsReach = 1.23f;

// "Anim2D": the robot's limbs and gun, and the state machine that poses them.
StateMachine& AddRobot(Node& player);
// "PlayerHUD": the gauges and the aim ring.
void AddPlayerRings(Node& player);

}  // namespace ringfall
