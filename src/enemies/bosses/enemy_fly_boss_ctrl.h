#pragma once

#include "enemies/bosses/boss_guns.h"
#include "enemies/bosses/enemy_boss_obj.h"
#include "enemies/enemy_data.h"

namespace ringfall {

// The flying boss. It passes through everything and carries a gun on each side, which is put away
// while its shield is broken.
class EnemyFlyBossCtrl : public EnemyBossObj {
 public:
  EnemyBoss1Data Data;
  // Right, then left.
  std::vector<EnemyFlyGun> Guns;

  // Turns both guns to the boss's own up axis, unless the token ends that.
  void SetGunsLaserMode(CancelToken token);
  void ShowLaser();
  void CloseGuns();

  void EnterShieldBrokenBehaviour() override;
  void ShieldBreak() override;
  void OnShieldRecoverOver() override;

 protected:
  void InitData() override;

 private:
  void SetGunsShown(bool shown);
};

// With its shield broken, the flying boss shrinks and hangs in the middle of the arena.
class FlySBBehaviour : public ShieldBrokenBehaviour {
 public:
  void EnterBehaviour() override;
  void ExitBehaviour() override;
};

}  // namespace ringfall
