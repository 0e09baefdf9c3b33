/*
 * Runs one sweep of the beams from opening to removal. SetState picks the beams, starts the spin
 * and plays the opening clip; the finished spin calls Close, and the closing clip's event ends in
 * SelfDes. Until SetState has run there is no player to follow.
 */
#include "battle/projectiles/sht_spd_laser.h"

#include "battle/projectiles/targets.h"
#include "engine/animation/clip_player.h"
#include "engine/time/tweens.h"

namespace ringfall {
namespace {

constexpr int kAllBeamsLevel = 3;
constexpr float kSweepDegrees = 720;
constexpr float kSweepSeconds = 2;
constexpr float kSweepDelay = 0.2f;
constexpr float kDamage = 1.5f;
constexpr float kKnockBack = 1;

}  // namespace

void ShtSpdLaser::SetState(Node& player, int num) {
  for (int i = 0; i < std::ssize(m_LaserObjs); ++i) {
    // With num 2, beams 0 and 1 are on; from 3 on, all are, however many the template lists.
    const bool on = num >= kAllBeamsLevel || i < num;
    m_LaserObjs[i].look->SetActive(on);
    m_LaserObjs[i].collider->SetEnabled(on);
  }
  m_PlayerTrans = player;
  m_RotaTwn = SpinBy(GetNode(), kSweepDegrees, kSweepSeconds)
                  .WithEase(Ease::Linear)
                  .WithDelay(kSweepDelay)
                  .OnComplete([this] { Close(); });
  m_Anim->Play("LaserOut");
  SetData({kDamage, kKnockBack, 0, 0, false});
}

void ShtSpdLaser::Close() { m_Anim->Play("LaserClose"); }

void ShtSpdLaser::AttachToPlayer() {
  if (m_PlayerTrans) GetNode().Place(m_PlayerTrans->DrawnPosition());
}

bool ShtSpdLaser::IsHitTarget(Collider& col) { return IsEnemy(col); }

void ShtSpdLaser::HitTarget(Collider& col) {
  const Vec3 center = GetNode().Position();
  // The sweep's centre stands in for the bullet's position too.
  EnemyOf(col).HitByBullet(DirectionTo(col, center), center, m_BulletData);
}

void ShtSpdLaser::OnDestroy() {
  m_Anim->Stop();
  // The completion callback holds `this`, so the tween must not outlive the component.
  m_RotaTwn.Kill();
}

}  // namespace ringfall
