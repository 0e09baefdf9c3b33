#pragma once

#include "enemies/ground/enemy_ctrl.h"

namespace ringfall {

// The jumper: a walker that jumps when the player is higher, and otherwise drops through the
// platform that it stands on.
class EnemyJumperCtrl : public EnemyCtrl {
 public:
  // Set on the template.
  EnemyJumpingData DataJ;

  void OnFrame() override;
  void OnPhysicsStep() override;

  // How far below its centre it stands.
  virtual float Feet() const { return 0.4f; }
  // How far above the player it is.
  float TargetUpDown() const { return Position().y - m_TarPos.y; }
  float TargetXDist() const { return std::abs(Position().x - m_TarPos.x); }

 protected:
  void InitData() override;

 private:
  Routine DoAction();
  Task JumpDown(Handle<Collider> selfcol, Handle<Collider> platform);

  // The lock after each jump or drop.
  bool m_IsAct = false;
  // False while it drops.
  bool m_CanMove = true;
  Vec3 tmpFootPos;
};

// The big jumper, which splits into three jumpers.
class EnemyJumperBigCtrl : public BigEnemy<EnemyJumperCtrl> {
 public:
  float Feet() const override { return 0.9f; }

 protected:
  Brood GetBrood() const override;
};

}  // namespace ringfall
