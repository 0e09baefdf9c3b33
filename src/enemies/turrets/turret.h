#pragma once

#include <string_view>
#include <vector>

#include "enemies/attacking_enemy.h"
#include "enemies/enemy_data.h"

namespace ringfall {

// The base of the enemies that never move by themselves and shrug off knock-backs. They start
// clips in a fixed rhythm, and the clips' events fire from numbered gun points.
class Turret : public AttackingEnemy<EnemyObj> {
 public:
  void HitedBack(Vec3 /*dir*/, float /*force*/) override {}

 protected:
  void CopyTurretData(const EnemyTurretData& record);
  // A stunned or frozen turret lets the beat pass.
  void StartAttack(std::string_view trigger);
  void ThrowGrenade(int gunPoint, float dmg, float fuse, float force);

  std::vector<Handle<Node>> m_GunPoints;
};

// The spinning turret, which alternates between two attacks. Its template needs the four gun
// points "GunHolder/SprRender/Gp0" and so on.
class EnemySpinCtrl : public Turret {
 public:
  static constexpr int kGunCount = 4;

  // Set on the template.
  EnemySpinData Data;

  void OnCreate() override;

  // The attack clips' events.
  void OnAnimLaunchBlt(int i);
  void OnAnimLaunchGren(int i);

 protected:
  void InitData() override { CopyTurretData(Data); }
  Task ConstantAtk(CancelToken token) override;

 private:
  void Fire1();
  void Fire2();
};

// The triple launcher. Its template needs the three gun points "GunHolder/Spr0/GunPoint0" and so
// on.
class EnemyTriGrnCtrl : public Turret {
 public:
  static constexpr int kGunCount = 3;

  // Set on the template.
  EnemyTriGrnData Data;

  void OnCreate() override;

  // The launch clip's event.
  void OnAnimLaunch(int i);

 protected:
  void InitData() override { CopyTurretData(Data); }
  Task ConstantAtk(CancelToken token) override;

 private:
  void LaunchGrenade();
};

}  // namespace ringfall
