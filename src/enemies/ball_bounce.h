#pragma once

#include "battle/player/player_ctrl.h"

namespace ringfall {

// Throws the ball back up from an enemy or a hittable shot, at the price of one charge.
inline void BounceBall(PlayerCtrl& player) {
  constexpr float kBounceForce = 12;
  player.AddRbForce(kBounceForce, kUp.XY());
  player.SubJump(1);
}

}  // namespace ringfall
