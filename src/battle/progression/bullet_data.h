#pragma once

namespace ringfall {

// What one projectile, laser or impact wave does.
struct BulletData {
  BulletData() = default;
  BulletData(float dmg, float hitback, float speed, float des, bool pene)
      : Dmg(dmg), HitBack(hitback), FlySpeed(speed), SelfDesTime(des), IsPenetrate(pene) {}

  float Dmg = 0;
  float HitBack = 0;
  // Units per second along its own up axis; for a grenade, the launch impulse.
  float FlySpeed = 0;
  // Seconds until it removes itself; 0 is never.
  float SelfDesTime = 0;
  bool IsPenetrate = false;
};

}  // namespace ringfall
