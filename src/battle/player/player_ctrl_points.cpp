/*
 * Handles experience, skill points and what they buy. AddExp feeds the run's totals and may grant
 * a point through AddSkillPoint. UsePoints, ChackSPUpgrade and UsePointHeal spend points, and
 * SubPoints gives one back. Attribute changes go through ChangePoints, which also fits the hit
 * points to a new maximum, and each spend or refund reports the remaining points through
 * OnUsePointComplet.
 */
#include <algorithm>

#include "battle/player/player_ctrl.h"
#include "battle/progression/const.h"
#include "battle/rounds/game_mgr.h"
#include "foundation/audio/sound_mgr.h"
#include "foundation/platform/platform_component.h"
#include "foundation/quon_main_entry.h"
#include "ui/forms/game_form.h"
#include "ui/ui_mgr.h"

namespace ringfall {
namespace {

constexpr int kSpecialUpgradeCost = 2;
constexpr float kHealPerMaxHPLevel = 2;

}  // namespace

void PlayerCtrl::AddExp(int exp) {
  if (!m_InGame) return;  // an item that was on its way when the player went home
  PlayerData& run = m_PGRData.PlayerData;
  run.Exp += exp;
  run.AllExp += exp;
  if (m_PGRData.ChackCanGetSP()) AddSkillPoint(1);
  ShowExp();
  SoundMgr::Instance()->PlaySound("EXP");
}

void PlayerCtrl::ShowExp() const {
  UIMgr::GameForm->ShowPlayerExp(static_cast<float>(m_PGRData.PlayerData.Exp),
                                 static_cast<float>(m_PGRData.GetNextLvUPExp()));
}

Task PlayerCtrl::AddSkillPoint(int num) {
  if (num <= 0) co_return;
  // The points count from here on, before the effect has flown to the bar. The form is updated
  // after the wait and reads the total anew, so points spent meanwhile are not shown.
  m_PGRData.PlayerData.SkillPoints += num;
  m_PGRData.PlayerData.ExpLv += num;
  SoundMgr::Instance()->PlaySound("SKILP");
  co_await GameMgr::Instance()->ShowLvUpExpFly(UIMgr::GameForm->ExpUIPos());
  UIMgr::GameForm->ShowSkillPoint(GetSPs());
}

void PlayerCtrl::LevelUp() {
  const int level = ++m_PGRData.PlayerData.Level;
  UIMgr::GameForm->ShowPlayerLv(level);
  QuonMainEntry::Platform->OnEvent(Const::EventName::LevelUp, level);
}

// One point and one level cover the whole list of changes. The caller must have made sure that a
// point is left.
void PlayerCtrl::UsePoints(std::span<const UpgradeData::AtrbTypeUpgrade> atrbUps) {
  --m_PGRData.PlayerData.SkillPoints;
  LevelUp();
  for (const auto& [type, num] : atrbUps) ChangePoints(type, num);
  OnUsePointComplet();
}

bool PlayerCtrl::ChackSPUpgrade(const UpgradeData& data) {
  // Refuses before anything has changed, so a false result costs nothing.
  if (GetSPs() < kSpecialUpgradeCost) return false;
  m_PGRData.PlayerData.SkillPoints -= kSpecialUpgradeCost;
  LevelUp();
  m_PGRData.SetExtraUpGrade(data.UpType);
  // Cached for OnFrame, which needs it for the cooldown while crouching.
  m_IsCrouchAddSSpeed = HasUpgrade(UpgradeType::CrouchSSpeedUp);
  OnUsePointComplet();
  UIMgr::GameForm->ShowSkillPoint(GetSPs());
  return true;
}

void PlayerCtrl::UsePointHeal(float hp) {
  --m_PGRData.PlayerData.SkillPoints;
  Heal(hp);
  UIMgr::GameForm->ShowSkillPoint(GetSPs());
  OnUsePointComplet();
}

void PlayerCtrl::ChangePoints(PlayerAtrbType type, int num) {
  m_PGRData.UpgradeAtrb(type, num);
  // Comes before the hit points are adjusted, because both branches below measure them against
  // MaxHP(). Two added levels heal 4; a lowered maximum cuts off the excess instead.
  UpdatePlayerAtrb();
  if (type != PlayerAtrbType::MaxHP) return;
  if (num > 0) {
    Heal(kHealPerMaxHPLevel * static_cast<float>(num));
  } else {
    SetCurHP(std::min(CurHP(), MaxHP()));
    ShowHP(false);
  }
}

// Takes a negative num from the caller and passes it on unchanged. One point comes back per call,
// while the player's level stays as it is.
void PlayerCtrl::SubPoints(PlayerAtrbType type, int num) {
  ++m_PGRData.PlayerData.SkillPoints;
  ChangePoints(type, num);
  OnUsePointComplet();
  UIMgr::GameForm->ShowPlayerAtrbs(*mCfg, m_PGRData);
  ShowHP(false);
}

void PlayerCtrl::OnUsePointComplet() { GameMgr::Instance()->OnPlayerUseSP(GetSPs()); }

}  // namespace ringfall
