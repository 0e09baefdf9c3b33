#pragma once

#include "enemies/bosses/boss_guns.h"
#include "enemies/bosses/enemy_boss_obj.h"
#include "enemies/enemy_data.h"

namespace ringfall {

// The jumping boss. It leaps about the arena on solid feet that only the arena meets, and is hit
// through exactly one trigger at a time: its circle or, while the shield is down, m_BrokenCol.
class EnemyJumpBossCtrl : public EnemyBossObj {
 public:
  static constexpr float kFeetDepth = 0.9f;

  // Left, then right.
  std::vector<EnemyJumpGun> Guns;
  EnemyJumpBossData Data;
  // Set on the template: the pace of every leap, and the collider that stands in for the circle.
  Curve AnimCrv;
  Handle<Collider> m_BrokenCol;

  void OnStart() override;
  void OnFrame() override;
  void OnPhysicsStep() override;

  // The crouch before a jump.
  Task PreJump(CancelToken token);
  // Sets off straight upward and comes down on the point, through whatever is in the way.
  Tween Leap(Vec3 to, float seconds);
  bool IsLeaping() const { return m_LeapTwn.IsRunning(); }
  Vec3 LeapTarget() const { return m_LeapTarget; }
  void StopAnim();

  void EnterShieldBrokenBehaviour() override;
  void OnShieldRecoverOver() override;
  void OnDead() override;

 protected:
  void InitData() override;

 private:
  void SetGrounded();
  void CloseGuns();
  void SetShieldCollider(bool up);

  bool ground = false;
  Tween m_LeapTwn;
  Vec3 m_LeapTarget;
};

// With its shield broken, the jumping boss shrinks and tumbles to the middle of the floor.
class JumpSBBehaviour : public ShieldBrokenBehaviour {
 public:
  static constexpr Vec3 m_TarPos{0, -1.4f};

  void InitBehaviour(EnemyBossObj& obj) override;
  void EnterBehaviour() override;
  void ExitBehaviour() override;

 private:
  Handle<EnemyJumpBossCtrl> m_BossCtrl;
};

}  // namespace ringfall
