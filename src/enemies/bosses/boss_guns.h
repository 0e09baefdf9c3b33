#pragma once

#include <array>

#include "battle/projectiles/bullet_base.h"

namespace engine {
class ClipPlayer;
class ParticleEmitter;
}  // namespace engine

namespace ringfall {

// What the guns of both bosses share: a node that is aimed by turning it, and volleys that charge
// for half a second and end at their next wait once their token is cancelled.
class BossGun : public Object {
 public:
  // One muzzle, made of the nodes below the gun's child "GunPoint<index>".
  struct GunPoint {
    GunPoint(const Node& holder, int index);

    Handle<ParticleEmitter> ShootEff, ChargeEff;
    // Bullets take its position and rotation.
    Handle<Node> Point;
    Handle<Node> AimLine;
  };

  Handle<Node> GunTans;
  Handle<ClipPlayer> GunAnim;

  void AimAt(Vec3 tar);
  void AimDir(Vec3 tar);

 protected:
  BossGun(Node& holder, float dmg, float speed);

  // Shows the aim line while it charges, then fires.
  Task AimedVolley(GunPoint muzzle, int num, CancelToken token);
  // `num` bullets from each of the muzzles.
  Task Fire(std::vector<GunPoint> muzzles, int num, CancelToken token);

 private:
  float Dmg;
  float Speed;
};

// A gun of the jumping boss.
class EnemyJumpGun : public BossGun {
 public:
  EnemyJumpGun(Node& holder, float dmg, float speed);

  Task ShootBlt(int num, CancelToken token) { return AimedVolley(m_GunPoint, num, token); }
  void CloseGun() { m_GunPoint.AimLine->SetActive(false); }

 private:
  GunPoint m_GunPoint;
};

// A gun of the flying boss: two muzzles and a beam.
class EnemyFlyGun : public BossGun {
 public:
  static constexpr int kBothMuzzles = -1;

  EnemyFlyGun(Node& holder, float dmg, float speed);

  Handle<ClipPlayer> LaserAnim;
  std::array<GunPoint, 2> GunPoints;

  Task ShootBlt(int num, int gunIdx, CancelToken token);
  Task Shoot1Blt(CancelToken token, int num, int gunidx);
  // Its aim lines appear with the first shots and stay until CloseGun.
  Task Shoot2Blt(CancelToken token, int num);

  void ShootLaser();
  void CloseLaser();
  void CloseGun();
};

// The hit box of a beam. It hurts the player on each entry, and stays.
class EnemyLaserCtrl : public BulletBase {
 public:
  // Set on the template: the side that the hit comes from.
  Handle<Node> m_Center;

  void OnStart() override;
  bool IsHitTarget(Collider& col) override;
  void HitTarget(Collider& col) override;
};

}  // namespace ringfall
