/*
 * Gives the flying boss its two guns and its broken-shield pose. The guns are closed and hidden
 * when the shield breaks and come back once it is full. The broken behaviour shrinks the boss
 * while moving it to a fixed point, then grows and rights it as the refill begins.
 */
#include "enemies/bosses/enemy_fly_boss_ctrl.h"

#include "engine/time/tweens.h"

namespace ringfall {
namespace {

constexpr float kLaserModeSeconds = 1;

constexpr Vec3 kBrokenPos{0, 1.5f};
constexpr float kBrokenScale = 0.5f;
constexpr float kFallSeconds = 0.5f;
constexpr float kGrowSeconds = 0.2f;
constexpr float kRightingSeconds = 0.5f;

}  // namespace

void EnemyFlyBossCtrl::InitData() {
  Data = EnemyBoss1Data::Load("ScriptableOjbs/Enemy/Boss/EnemyBoss1_SO");
  CopyBossData(Data);
  for (const char* name : {"GunR", "GunL"}) {
    Guns.emplace_back(GetNode().Find(name), Data.BltDmg, Data.BltSpeed);
  }
  m_BhavIDs = {1, 2, 3};
  m_StageExp = {50, 60};
  EnemyBossObj::InitData();
}

void EnemyFlyBossCtrl::SetGunsLaserMode(CancelToken token) {
  for (EnemyFlyGun& gun : Guns) TurnLocalTo(*gun.GunTans, {}, kLaserModeSeconds).KillOn(token);
}

void EnemyFlyBossCtrl::ShowLaser() {
  for (EnemyFlyGun& gun : Guns) gun.ShootLaser();
}

void EnemyFlyBossCtrl::CloseGuns() {
  for (EnemyFlyGun& gun : Guns) gun.CloseGun();
}

void EnemyFlyBossCtrl::SetGunsShown(bool shown) {
  for (EnemyFlyGun& gun : Guns) gun.GunTans->SetActive(shown);
}

void EnemyFlyBossCtrl::EnterShieldBrokenBehaviour() {
  // Hiding the guns would not stop the laser sound, which SoundMgr plays by name, so they are
  // closed first.
  CloseGuns();
  EnemyBossObj::EnterShieldBrokenBehaviour();
}

void EnemyFlyBossCtrl::ShieldBreak() {
  // Reached from Collapse and also from a death with the shield up, so the guns disappear either
  // way.
  SetGunsShown(false);
  EnemyBossObj::ShieldBreak();
}

void EnemyFlyBossCtrl::OnShieldRecoverOver() {
  // The base call enters the next attack at once, and that may need the guns.
  SetGunsShown(true);
  EnemyBossObj::OnShieldRecoverOver();
}

void FlySBBehaviour::EnterBehaviour() {
  BossBehaviour::EnterBehaviour();
  ScaleTo(GetNode(), kBrokenScale, kFallSeconds).WithEase(Ease::Linear);
  Collapse(MoveTo(GetNode(), kBrokenPos, kFallSeconds).WithEase(Ease::Linear));
}

void FlySBBehaviour::ExitBehaviour() {
  ScaleTo(GetNode(), 1, kGrowSeconds);
  TurnTo(GetNode(), {}, kRightingSeconds).WithEase(Ease::Linear);
  Recover();
}

}  // namespace ringfall
