/*
 * Runs the burst that kills charge up and the passive skills it releases. AddKilledNum fills a
 * counter; once full, it blocks itself and plays an animation whose ATK event reaches FireSkills
 * through OnAnimEvent. FireSkills calls the handler of each attribute with a passive level above
 * 0, then opens a window that ends in RecoverCauseDmgCD. SetPlayerSkills must have bound the
 * handlers first, as attributes without one are passed over. Death cuts the sequence short through
 * AbortSkillCharge.
 */
#include <algorithm>

#include "battle/player/player_ctrl.h"
#include "battle/progression/const.h"
#include "battle/projectiles/sht_spd_laser.h"
#include "battle/rounds/game_mgr.h"
#include "enemies/enemy_blt_ctrl.h"
#include "enemies/enemy_obj.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/trail.h"
#include "engine/physics/physics.h"
#include "foundation/audio/sound_mgr.h"
#include "foundation/extenstion.h"
#include "foundation/util_base.h"
#include "ui/forms/game_form.h"
#include "ui/ui_mgr.h"

namespace ringfall {
namespace {

// After a burst, kills do not count for this long.
constexpr float kSkillWindowSeconds = 2;

constexpr float kBonusSpeed = 3;
constexpr float kShortSpeedSeconds = 2;
constexpr float kLongSpeedSeconds = 3.5f;

constexpr int kBulletsPerRing = 10;
constexpr float kRingRadius = 1;
constexpr float kBulletInterval = 0.05f;
constexpr float kRingInterval = 0.2f;

constexpr float kShakeSeconds = 2;
constexpr float kLaserDamageShare = 0.2f;

constexpr float kSmallRefill = 3;
constexpr float kLargeRefill = 6;
constexpr float kRefillSeconds = 0.8f;

// Each T with a collider in the circle, once however many it has.
template <class T>
std::vector<T*> FindWithin(Vec3 center, float radius, std::string_view layer) {
  std::vector<T*> found;
  for (Collider* collider : Physics::OverlapCircleAll(center.XY(), radius, Layers({layer}))) {
    if (T* owner = collider->GetNode().TryGetAbove<T>()) Extenstion::TryAdd(found, owner);
  }
  return found;
}

}  // namespace

int PlayerCtrl::PassiveLv(const PlayerAtrbLevel& atrb) {
  return PlayerServers::Init().GetPassiveSkillLv(atrb.Type, atrb.Lv);
}

void PlayerCtrl::SetPlayerSkills() {
  const auto bind = [this](PlayerAtrbType type, auto skill) {
    // Dereferenced directly, so the run's data must already contain the attribute being bound.
    m_PGRData.GetPlayerDataAtrb(type)->OnSkill = [this, skill](int lv) { (this->*skill)(lv); };
  };
  bind(PlayerAtrbType::MaxHP, &PlayerCtrl::HealSkill);
  bind(PlayerAtrbType::MoveSpeed, &PlayerCtrl::SpeedUpSkill);
  bind(PlayerAtrbType::WpDmg, &PlayerCtrl::BulletScatterOut);
  bind(PlayerAtrbType::WpFireRate, &PlayerCtrl::ShowSkillLaser);
  bind(PlayerAtrbType::WpFireRange, &PlayerCtrl::EnImpose);
  bind(PlayerAtrbType::BallingTims, &PlayerCtrl::RecoverAllBallSkill);
}

void PlayerCtrl::AddKilledNum(int killnum) {
  // Bullets still in flight go on killing after the player is gone.
  if (!IsPlaying() || !m_CanKillSkilled || m_KilledSkill.Baning) return;
  m_KilledSkill.CurNum += static_cast<float>(killnum);
  m_HUD->SetKilledSldValue(m_KilledSkill.SkillNowCD());
  if (!m_KilledSkill.CanSkill()) return;

  m_KilledSkill.Reset();
  // Kills are ignored from now on, through the animation as well as the window after it.
  m_KilledSkill.Baning = true;
  m_KilledSkillAnim->GetNode().SetActive(true);
  m_KilledSkillAnim->Play();
  SoundMgr::Instance()->PlaySound("PLAYERCHARGE");
}

// LAND and CROUCH are names of sounds too, so the event's text is passed straight on.
void PlayerCtrl::OnAnimEvent(const std::string& str) {
  if (str == "ATK") {
    FireSkills();
  } else if (str == "DIE") {
    m_KilledSkillAnim->GetNode().SetActive(false);
  } else if (str == "LAND" || str == "CROUCH") {
    SoundMgr::Instance()->PlaySound(str);
  }
}

void PlayerCtrl::FireSkills() {
  for (const PlayerAtrbLevel& atrb : m_PGRData.PlayerData.PlayerAtrbLv) {
    const int lv = PassiveLv(atrb);
    if (lv > 0 && atrb.OnSkill) atrb.OnSkill(lv);
  }
  const bool magnet = HasUpgrade(UpgradeType::AutoGetExp);
  m_SkillWindowTimer = Timer::After(
      *this, kSkillWindowSeconds, [this] { RecoverCauseDmgCD(); },
      [this, magnet](float elapsed) {
        // The gauge drains over the window: after 0.5 of the 2 seconds it stands at 0.75.
        m_HUD->SetKilledSldValue(1 - elapsed / kSkillWindowSeconds);
        if (magnet) GameMgr::Instance()->TakeAllExpItem();
      });
}

// Ends a burst that is being charged, or the window after one. The counter stays blocked.
void PlayerCtrl::AbortSkillCharge() {
  m_KilledSkillAnim->GetNode().SetActive(false);
  m_SkillWindowTimer.Cancel();
}

void PlayerCtrl::HealSkill(int lv) { Heal(static_cast<float>(lv)); }

// Level 1 gives 2 seconds of extra speed and level 2 gives 3.5. Level 3 lasts as long as level 2
// and also sets StopEns and shows the form's image.
void PlayerCtrl::SpeedUpSkill(int lv) {
  if (lv <= 0) return;
  m_plusSpeed = kBonusSpeed;
  m_FastTra->GetNode().SetActive(true);
  if (lv > 2) {
    UIMgr::GameForm->SetActSpeedUpImg(true);
    StopEns = true;
  }
  // Without this, the timer of an earlier boost would end the new one too soon.
  m_SpdUpTimer.Cancel();
  m_SpdUpTimer = Timer::After(*this, lv < 2 ? kShortSpeedSeconds : kLongSpeedSeconds,
                              [this] { ResetPlusSpeed(); });
}

void PlayerCtrl::ResetPlusSpeed() {
  m_SpdUpTimer.Cancel();
  m_plusSpeed = 0;
  StopEns = false;
  m_FastTra->GetNode().SetActive(false);
  UIMgr::GameForm->SetActSpeedUpImg(false);
}

// Level 1 fires one ring bullet by bullet, about half a second in total. Level 2 fires two whole
// rings 0.2 seconds apart, and level 3 does the same but passes true as Shoot's last argument.
// Bullets are 36 degrees apart, so the fourth leaves at 108. The position is read per bullet, so a
// ring follows a moving player.
Task PlayerCtrl::BulletScatterOut(int lv) {
  const int rings = std::min(lv, 2);
  for (int ring = 0; ring < rings; ++ring) {
    for (int i = 0; i < kBulletsPerRing; ++i) {
      const float degrees = 360.f * static_cast<float>(i) / kBulletsPerRing;
      const Vec3 start = UtilBase::Vector3Util::EulToV3(Position(), degrees, kRingRadius);
      GameMgr::Instance()->ShowShootEff(start);
      Shoot(start, Quat::AboutZ(degrees), lv > 2);
      if (lv == 1) co_await Delay(kBulletInterval);
    }
    if (lv > 1) co_await Delay(kRingInterval);
  }
}

void PlayerCtrl::ShowSkillLaser(int lv) {
  if (lv <= 0) return;
  // Replaces the laser of an earlier burst, so that m_Laser does not lose track of one that still
  // exists.
  DestroyLaser();
  m_Laser = GameMgr::Instance()->ShowShtSpdLaser(GetNode(), lv);
}

void PlayerCtrl::DestroyLaser() {
  if (m_Laser) m_Laser->GetNode().Destroy();
}

// Deals a fifth of the weapon's damage: 2 when that is 10.
void PlayerCtrl::UseLaser() {
  GameMgr::Instance()->SpownLaser(Position(),
                                  kLaserDamageShare * GetAtrbValue(PlayerAtrbType::WpDmg));
}

void PlayerCtrl::EnImpose(int lv) {
  if (lv <= 0) return;
  m_HUD->EnZoneAnim->Play("EnZone");
  const float range = GetAtrbValue(PlayerAtrbType::WpFireRange);
  const auto enemies = FindWithin<EnemyObj>(Position(), range, Const::ColLayer::Enemy);
  for (EnemyObj* enemy : enemies) enemy->EnImposeShake(kShakeSeconds, Position(), lv > 1);
  // Bullets are cleared at level 3 only, and only if an enemy was in range as well.
  if (enemies.empty() || lv < 3) return;
  for (auto* bullet : FindWithin<EnemyBltCtrl>(Position(), range, Const::ColLayer::EnemyBlt)) {
    bullet->OnDead();
  }
}

void PlayerCtrl::RecoverAllBallSkill(int lv) {
  if (lv <= 0) return;
  // With 5 of 10 charges, level 1 refills to 8, while level 2 would reach 11 and stops at 10.
  const float target = std::min(m_BallingSkill.MaxNum,
                                m_BallingSkill.CurNum + (lv < 2 ? kSmallRefill : kLargeRefill));
  TweenValue(*this, m_BallingSkill.CurNum, target, kRefillSeconds)
      .OnUpdate([this] {
        m_HUD->SetBallingSldValue(m_BallingSkill.SkillNowCD());
        m_HUD->SetBallingValueColor(Const::PlayerYellowColor);
      })
      .OnComplete([this] { m_HUD->SetBallingValueColor(Const::PlayerBlueColor); });
}

}  // namespace ringfall
