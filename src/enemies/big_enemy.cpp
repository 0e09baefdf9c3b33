/*
 * Scatters a big enemy's brood around its centre in random directions, folding the lower half
 * upward for ground dwellers.
 */
#include "enemies/big_enemy.h"

#include "battle/rounds/game_mgr.h"
#include "engine/core/random.h"

namespace ringfall {

void Brood::SpownAround(Vec3 center) const {
  for (int i = 0; i < count; ++i) {
    Vec2 offset = Random().Direction() * radius;
    if (upward) offset.y = std::abs(offset.y);
    GameMgr::Instance()->ShowAppenditemEnemy(kind, center + Vec3(offset));
  }
}

}  // namespace ringfall
