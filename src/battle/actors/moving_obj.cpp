/*
 * Turns a direction and a speed into one step scaled by the clock's delta, and rotates the node
 * only when the facing side changes.
 */
#include "battle/actors/moving_obj.h"

#include "engine/time/clock.h"

namespace ringfall {

void MovingObj::MoveObjLR(float xaxis, float speed) {
  const float dir = xaxis >= 0 ? 1 : -1;
  Face(dir);
  MoveObj(kRight * dir, speed);
}

void MovingObj::MoveObj(Vec3 dir, float speed) { Shift(dir * (speed * Clock::Delta())); }

void MovingObj::Face(float dir) {
  if (dir == CurXDir) return;
  CurXDir = dir;
  GetNode().SetRotation(dir > 0 ? m_R_Rota : m_L_RotaYaxis);
}

}  // namespace ringfall
