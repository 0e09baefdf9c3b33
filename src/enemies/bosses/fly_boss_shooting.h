#pragma once

#include <array>

#include "enemies/bosses/enemy_fly_boss_ctrl.h"

namespace ringfall {

// The flying boss wanders above the player and stops for BehaviourTime volleys from both guns.
class ShootingBulletBehaviour : public BossAttack<EnemyFlyBossCtrl, 1> {
 public:
  void EnterBehaviour() override;
  void ExitBehaviour() override;
  void OnPhysicsStep() override;

  Vec3 GetPlayerUpwards() const;
  Vec3 GetPlayerRightwards() const;

 private:
  Task Shooting(CancelToken token);
  // Picks the next place to wander to.
  void GetMoveDri();

  // It stands and aims.
  bool m_Shooting = false;
  Vec3 m_MoveDri, m_MoveTarget;
  int bltNum = 0;
};

// The flying boss goes to the middle, opens both beams and spins for BehaviourTime turns, firing
// as it goes.
class ShootingLaserBehaviour : public BossAttack<EnemyFlyBossCtrl, 3> {
 public:
  static constexpr Vec3 m_AtkPos{0, 1.82f};

  void InitBehaviour(EnemyBossObj& obj) override;
  void EnterBehaviour() override;
  void ExitBehaviour() override;
  void OnPhysicsStep() override;

 private:
  Task ShowLaser(CancelToken token);
  Task ShootingBlt(CancelToken token);
  void CloseLasers();
  Task WaitExit(CancelToken token);
  void StopSpinning();

  bool m_Rota = false;
  // 1 is clockwise.
  int rotadri = 1;
  // Degrees since the last counted turn.
  float m_Turned = 0;
  std::array<Vec3, 2> m_GunStartPoses;
  Tween m_LaserShakeSeq;
  int bltNum = 0;
};

}  // namespace ringfall
