/*
 * Settles what a touch does to the player, and aims and fires the gun. HitEnemy treats a touch as
 * a bounce or a wound depending on m_Balling; SubJump pays for the bounce and starts the short
 * pause in which HitEnemy ignores further touches. ChackShootAtk does one step of aiming, cooldown
 * and firing, with ChackCircleEnemy choosing the target and Shoot passing the bullet to GameMgr.
 */
#include "battle/player/player_ctrl.h"
#include "battle/progression/const.h"
#include "battle/rounds/game_mgr.h"
#include "enemies/enemy_obj.h"
#include "engine/animation/particles.h"
#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "engine/time/clock.h"
#include "foundation/audio/sound_mgr.h"

namespace ringfall {
namespace {

// How long touches are ignored after a bounce.
constexpr float kBounceSeconds = 0.1f;

constexpr float kBulletSpeed = 20;
constexpr float kBulletSeconds = 1.5f;
constexpr float kPierceChance = 0.2f;
// Bullets fly along the gun's up axis, which this turn points the way the player faces.
constexpr float kAheadDegrees = -90;

LayerMask EnemyLayer() {
  static const LayerMask kEnemies = Layers({Const::ColLayer::Enemy});
  return kEnemies;
}

}  // namespace

bool PlayerCtrl::HitEnemy(Vec3 target, float dmg, bool& ball) {
  if (m_CanNotBallHit) {
    // Set on this path too, so that the caller does not bounce the player on an old value.
    ball = false;
    return false;
  }
  if (m_Balling) {
    GameMgr::Instance()->ShowBallHitEff(Mid(Position(), target));
    SoundMgr::Instance()->PlaySound("BALL");
  } else {
    TakeDmg(dmg, target.x);
  }
  ball = m_Balling;
  return true;
}

void PlayerCtrl::AddRbForce(float f, Vec2 dri) {
  m_Rb2D->Halt();
  m_Rb2D->AddImpulse(dri * f);
}

void PlayerCtrl::SubJump(int num) {
  m_BallingSkill.SubSkillCD(static_cast<float>(num));
  if (!m_BallingSkill.Charged()) {
    m_Balling = false;
    SetAnim(Const::Anim::Balling, false);
  }
  ShowBallCharges();
  // Set and not added, so a row of bounces does not pile up air jumps.
  m_AirJumpTimes = 1;
  m_HUD->SetActDoubleJumpOn(true);
  DelayBalling(kBounceSeconds);
}

bool PlayerCtrl::SubJumpByShield(int num) {
  // Compared before SubJump spends the charges, and SubJump runs either way. With 2 left and a
  // `num` of 3 this is false.
  const bool enough = m_BallingSkill.CurNum >= static_cast<float>(num);
  SubJump(num);
  return enough;
}

Task PlayerCtrl::DelayBalling(float f) {
  m_CanNotBallHit = true;
  co_await Delay(f);
  m_CanNotBallHit = false;
}

void PlayerCtrl::BallingSkillCharge(float speed) {
  if (m_BallingSkill.CurNum < m_BallingSkill.MaxNum) {
    m_BallingSkill.CurNum += Clock::Delta() * speed;
  } else {
    m_BallingSkill.Prepare();
  }
  ShowBallCharges();
}

void PlayerCtrl::ShowBallCharges() {
  m_HUD->SetBallingSldValue(m_BallingSkill.SkillNowCD(), m_BallingSkill.CurNum);
}

void PlayerCtrl::SetActGun(bool b) { m_Gun->SetActive(b); }

void PlayerCtrl::ChackShootAtk() {
  // Cleared first, so that a hidden gun reports no aim; the return below also pauses the cooldown.
  m_HasAimEnemy = false;
  if (!m_Gun->IsActive()) return;
  Quat rota;
  // A lost game's enemies linger, and may still be there on the home screen.
  m_HasAimEnemy = m_InGame && ChackCircleEnemy(Position(), m_Gun->Position(), rota);
  if (m_HasAimEnemy) {
    m_Gun->SetRotation(rota);
  } else {
    m_Gun->SetLocalRotation(Quat::AboutZ(kAheadDegrees));
  }

  // The cooldown runs without a target too, so a gun that has waited fires as soon as an enemy
  // comes into range.
  if (!m_ShootSkill.CanSkill()) {
    m_ShootSkill.CurNum += Clock::Delta();
  } else if (m_HasAimEnemy) {
    // The gun has been turned by now, so its child m_GunPoint already sits where the new aim puts
    // it.
    ShootWithGunEff(m_GunPoint->Position(), m_Gun->Rotation());
    m_ShootSkill.Reset();
  }
}

bool PlayerCtrl::ChackCircleEnemy(Vec3 center, Vec3 shootpos, Quat& rota) {
  Collider* nearest = nullptr;
  float nearestDistance = 0;
  for (Collider* found : Physics::OverlapCircleAll(center.XY(), m_FireRange, EnemyLayer())) {
    const float distance = Distance(center, found->GetNode().Position());
    // One at the very centre displaces none, since it gives no direction to aim in.
    if (!nearest || (distance > 0 && distance < nearestDistance)) {
      nearest = found;
      nearestDistance = distance;
    }
  }
  m_CloseEnCol = nearest;
  if (!nearest) {
    rota = Quat::AboutZ(kAheadDegrees);
    return false;
  }
  m_CloseEnObj = nearest->GetNode().TryGetAbove<EnemyObj>();
  // Nearness is measured from `center`, but the aim starts at `shootpos`, so the shot leads from
  // the gun to the target.
  rota = Quat::UpAlong(nearest->GetNode().Position() - shootpos);
  return true;
}

void PlayerCtrl::Shoot(Vec3 pos, const Quat& rota, bool ispene) {
  const BulletData data(GetAtrbValue(PlayerAtrbType::WpDmg), mCfg->HitBack, kBulletSpeed,
                        kBulletSeconds, ispene);
  GameMgr::Instance()->ShowPlayerBlt(pos, rota, data);
}

void PlayerCtrl::ShootWithGunEff(Vec3 pos, const Quat& rota) {
  m_ShootEff->Play();
  Shoot(pos, rota, GetIsAPBlt());
  SoundMgr::Instance()->PlaySound("SHOOT");
}

bool PlayerCtrl::GetIsAPBlt() const {
  // Without the upgrade no random number is drawn; with it, about one shot in five pierces.
  return HasUpgrade(UpgradeType::ShootAPBlt) && Random().Value() < kPierceChance;
}

bool PlayerCtrl::ChackAreaEnemy(Vec3 chackSize) {
  const Collider* enemy = Physics::OverlapBox(Position().XY(), chackSize.XY(), EnemyLayer());
  if (!enemy) return false;
  // An enemy at the same x counts as left. The left turn is a half turn about z, unlike the one
  // about y that Face uses.
  m_Knife->SetRotation(enemy->GetNode().Position().x > Position().x ? m_R_Rota : m_L_RotaXaxis);
  return true;
}

}  // namespace ringfall
