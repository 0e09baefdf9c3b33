/*
 * Walks an enemy along x toward the player on each physics step, provided that a target is known,
 * the player is not near, and the enemy is alive and able to act.
 */
#include "enemies/ground/enemy_ctrl.h"

#include "battle/rounds/game_mgr.h"

namespace ringfall {

void EnemyCtrl::InitData() {
  CopyAtrbs(Data);
  SetMoveSpeed(Data.MoveSpeed);
}

void EnemyCtrl::OnPhysicsStep() {
  const bool hasTarget = m_TarPos != Vec3{};
  if (hasTarget && !NearPlayer()) MoveToPlayer();
}

void EnemyCtrl::MoveToPlayer() {
  if (!m_IsDead && CanAct()) MoveObjLR(m_TarPos.x - Position().x, MoveSpeed());
}

Brood EnemyNBigCtrl::GetBrood() const {
  return {.kind = GameMgr::Instance()->EnemyPfb(), .count = 4, .radius = 1.5f, .upward = true};
}

}  // namespace ringfall
