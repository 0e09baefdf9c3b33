#pragma once

#include "enemies/air/distance_keeper.h"

namespace ringfall {

// The flying shooter: it drifts at a distance, and now and then stops, shows a line to where the
// player is, and fires along it. Its template needs the child "Gun" with "GunPoint", "ChargeEff"
// and "ShootEff".
class EnemyFlyShootCtrl : public DistanceKeeper {
 public:
  // Set on the template.
  EnemyFlyingShootData Data;
  Handle<Node> m_AimLine;

  void OnFrame() override;
  void OnPhysicsStep() override;

  using EnemyObj::HitShake;
  void HitShake() override;
  void EnImposeShake(float dur, Vec3 playerPos, bool shake) override;
  void OnDead() override;

 protected:
  void InitData() override;

 private:
  void TrackPlayer();
  Routine Shoot(float firstDelay);
  void Fire();
  void ClearEffects();

  Handle<Node> m_Gun, m_GunPoint;
  Handle<ParticleEmitter> m_ChargeEff, m_ShootEff;
  // It neither moves nor tracks the player meanwhile, which is what makes the shot dodgeable.
  bool m_Shooting = false;
};

}  // namespace ringfall
