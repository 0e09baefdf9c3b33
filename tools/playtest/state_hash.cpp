/*
 * Boils the running game down to one 64-bit FNV-1a value. AddGame feeds the raw bytes of clock,
 * rounds, saves, robot, enemies, bullets and pickups through AddText, on top of what earlier calls
 * left. Order counts, so two runs compare only if they are sampled at the same moments.
 */
#include "playtest/state_hash.h"

#include "battle/pickups/items.h"
#include "battle/progression/const.h"
#include "enemies/bosses/enemy_boss_obj.h"
#include "enemies/enemy_blt_ctrl.h"
#include "engine/core/random.h"
#include "engine/host/prefs.h"
#include "engine/time/clock.h"
#include "playtest/view.h"

namespace ringfall::playtest {

void StateHash::AddText(std::string_view bytes) {
  for (const unsigned char byte : bytes) m_Value = (m_Value ^ byte) * 0x100000001B3;
}

void StateHash::AddGame() {
  const GameMgr& game = Game();
  // The number is drawn from a copy, so that taking a hash does not move the game's own random
  // sequence on.
  Add(Clock::Now(), Clock::TimeScale(), Rng(Random()).Next());
  Add(game.RoundNum(), game.IsRoundOver(), game.ReviveTime);
  AddText(ScreenName());
  for (const char* key : {Const::SaveData, Const::PlayerSaveData}) {
    AddText(Prefs::Read(key).value_or(""));
  }

  const PlayerCtrl& robot = Robot();
  Add(robot.Position(), robot.CurHP(), robot.BallCharges().CurNum, robot.KillCounter().CurNum);
  const PlayerData& run = game.GetCurPlayerData();
  Add(run.AllExp, run.Level, run.SkillPoints);
  for (const PlayerAtrbLevel& atrb : run.PlayerAtrbLv) Add(atrb.Lv);
  for (const auto& [upgrade, taken] : run.ExtraUpgrads) Add(taken);

  for (const Handle<EnemyObj>& enemy : game.AllEnemy) {
    // Handles whose object is gone are skipped, and add nothing to the value.
    if (enemy) Add(enemy->Position(), enemy->CurHP());
  }
  if (const EnemyBossObj* boss = Boss()) Add(boss->ShieldState, boss->CurShieldHP);
  for (const Handle<EnemyBltCtrl>& bullet : game.AllEnemyBullet) {
    if (bullet) Add(bullet->GetNode().Position());
  }
  for (const Handle<ExpItem>& item : game.AllExpItem) {
    if (item) Add(item->GetNode().Position());
  }
}

}  // namespace ringfall::playtest
