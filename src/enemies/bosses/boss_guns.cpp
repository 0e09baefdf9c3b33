/*
 * Charges, aims and fires the guns of both bosses. A volley plays its charge effects, waits half a
 * second and then has GameMgr spawn bullets at each muzzle's point. The position and rotation are
 * read shot by shot, so turning the gun during a volley still changes its aim. The flying gun adds
 * a volley from both muzzles and a beam, whose hit box acts as a bullet that hurts the player.
 */
#include "enemies/bosses/boss_guns.h"

#include <fmt/core.h>

#include "battle/player/player_ctrl.h"
#include "battle/progression/const.h"
#include "battle/rounds/game_mgr.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/particles.h"
#include "foundation/audio/sound_mgr.h"
#include "foundation/extenstion.h"

namespace ringfall {
namespace {

constexpr float kChargeSeconds = 0.5f;
constexpr float kShotInterval = 0.3f;
constexpr float kLaserDmg = 2;
constexpr char kLaserSound[] = "BOSSLASER";

void StopLaserSound() { SoundMgr::Instance()->StopSound(kLaserSound); }

}  // namespace

BossGun::GunPoint::GunPoint(const Node& holder, int index) {
  const Node& muzzle = holder.Find(fmt::format("GunPoint{0}", index));
  ShootEff = muzzle.Find("ShootEff").Get<ParticleEmitter>();
  ChargeEff = muzzle.Find("ChargeEff").Get<ParticleEmitter>();
  Point = muzzle.Find("Point");
  AimLine = muzzle.Find("AtkLine");
  AimLine->SetActive(false);
}

BossGun::BossGun(Node& holder, float dmg, float speed)
    : GunTans(holder), GunAnim(holder.Get<ClipPlayer>()), Dmg(dmg), Speed(speed) {}

void BossGun::AimAt(Vec3 tar) { Extenstion::RotateTo(*GunTans, tar); }

void BossGun::AimDir(Vec3 tar) { Extenstion::RotateToDir(*GunTans, tar); }

Task BossGun::AimedVolley(GunPoint muzzle, int num, CancelToken token) {
  GunAnim->Play("BossGunFire");
  muzzle.ChargeEff->Play();
  muzzle.AimLine->SetActive(true);
  SoundMgr::Instance()->PlaySound("ENCHARGE");
  co_await Delay(kChargeSeconds, token);
  muzzle.ShootEff->Play();
  muzzle.AimLine->SetActive(false);
  // The list passed here is a temporary that is gone before the next line waits, which is why Fire
  // takes its muzzles by value.
  const Task shots = Fire({muzzle}, num, token);
  co_await shots;
}

Task BossGun::Fire(std::vector<GunPoint> muzzles, int num, CancelToken token) {
  for (int i = 0; i < num; ++i) {
    for (const GunPoint& muzzle : muzzles) {
      const Node& point = *muzzle.Point;
      GameMgr::Instance()->ShowEnemyBlt(point.Position(), point.Rotation(), Dmg, Speed);
    }
    // A lone shot skips the wait and ends the volley at once. Otherwise the wait also follows the
    // last round: three rounds leave at 0, 0.3 and 0.6 seconds, and the volley ends at 0.9.
    if (num > 1) co_await Delay(kShotInterval, token);
  }
}

EnemyJumpGun::EnemyJumpGun(Node& holder, float dmg, float speed)
    : BossGun(holder, dmg, speed), m_GunPoint(holder, 0) {}

EnemyFlyGun::EnemyFlyGun(Node& holder, float dmg, float speed)
    : BossGun(holder, dmg, speed),
      LaserAnim(holder.Find("Laser").Get<ClipPlayer>()),
      GunPoints{GunPoint(holder, 0), GunPoint(holder, 1)} {
  LaserAnim->GetNode().SetActive(false);
}

// A negative index, such as kBothMuzzles, picks both muzzles. Otherwise it must be 0 or 1, as `at`
// throws for a larger one.
Task EnemyFlyGun::ShootBlt(int num, int gunIdx, CancelToken token) {
  return gunIdx >= 0 ? Shoot1Blt(token, num, gunIdx) : Shoot2Blt(token, num);
}

Task EnemyFlyGun::Shoot1Blt(CancelToken token, int num, int gunidx) {
  return AimedVolley(GunPoints.at(gunidx), num, token);
}

Task EnemyFlyGun::Shoot2Blt(CancelToken token, int num) {
  for (const GunPoint& muzzle : GunPoints) {
    muzzle.ChargeEff->Play();
    // An earlier volley leaves the lines on, so they are put out while this one charges.
    muzzle.AimLine->SetActive(false);
  }
  SoundMgr::Instance()->PlaySound("ENCHARGE");
  co_await Delay(kChargeSeconds, token);
  for (const GunPoint& muzzle : GunPoints) {
    muzzle.ShootEff->Play();
    muzzle.AimLine->SetActive(true);
  }
  const Task shots = Fire({GunPoints.begin(), GunPoints.end()}, num, token);
  co_await shots;
}

void EnemyFlyGun::ShootLaser() {
  LaserAnim->GetNode().SetActive(true);
  LaserAnim->Play("BossLaserOpen");
  SoundMgr::Instance()->PlaySound(kLaserSound);
}

void EnemyFlyGun::CloseLaser() {
  LaserAnim->Play("BossLaserClose");
  StopLaserSound();
}

void EnemyFlyGun::CloseGun() {
  for (const GunPoint& muzzle : GunPoints) muzzle.AimLine->SetActive(false);
  StopLaserSound();
}

void EnemyLaserCtrl::OnStart() { SetData({kLaserDmg, 0, 0, 0, false}); }

// The tag has to be on the collider's own node, the one from which HitTarget takes PlayerCtrl.
bool EnemyLaserCtrl::IsHitTarget(Collider& col) { return col.GetNode().HasTag(Const::Tag::Player); }

void EnemyLaserCtrl::HitTarget(Collider& col) {
  col.GetNode().Get<PlayerCtrl>().TakeDmg(m_BulletData.Dmg, m_Center->Position().x);
}

}  // namespace ringfall
