/*
 * Turns a wave's entries into enemies on the field. RoundStart asks for one enemy at a time, and
 * each request first shows a hint; the hint's end callback then creates the enemy and lists it.
 * Hints, enemies, bullets and exp items are tracked as handles in lists of GameMgr, which the Add,
 * Remove and Clear methods keep up to date.
 */
#include "battle/pickups/items.h"
#include "battle/progression/const.h"
#include "battle/rounds/enemy_show_hint.h"
#include "battle/rounds/game_mgr.h"
#include "enemies/bosses/enemy_boss_obj.h"
#include "enemies/enemy_blt_ctrl.h"
#include "engine/core/random.h"
#include "foundation/extenstion.h"
#include "foundation/util_base.h"

namespace ringfall {

// A pause ends amid a frame, and an end-of-frame wait begun then ends in that same frame. So each
// cycle first waits for the frame's end: from there every wait takes a whole frame, and no two
// requests share one.
Routine GameMgr::RoundStart(std::shared_ptr<SingleWave> wave) {
  // The start pause runs once, but the loop has no exit, so the routine has to be stopped from
  // outside. Entries of 3 and 2 enemies give five requests over five frames, then the wave's
  // pause, then the same again.
  co_await wave->StartWaitFor();
  for (;;) {
    co_await EndOfFrame();
    for (size_t kind = 0; kind < wave->Spowns.size(); ++kind) {
      // A copy, so the template and the count stay fixed across the waits below.
      const auto entry = wave->Spowns[kind];
      for (int i = 0; i < entry.Num; ++i) {
        ShowAppenditemEnemy(entry.EnemyObj, GetRandomSpPos());
        co_await EndOfFrame();
      }
    }
    co_await wave->WaitFor();
  }
}

Vec3 GameMgr::GetRandomSpPos() {
  const float x = Random().Range(Const::EnSpRangeX[0], Const::EnSpRangeX[1]);
  return {x, Random().Range(Const::EnSpRangeY[0], Const::EnSpRangeY[1])};
}

void GameMgr::ShowAppenditemEnemy(Template enemy, Vec3 pos) {
  // When both counters are ready, heal wins; the exp counter is left as it is and gets its turn at
  // a later request.
  if (m_HealAddSpSkill.CanSkill()) {
    ResetHealAddSpSkill();
    SpownAppendHealEn(enemy, pos);
  } else if (m_ExpAddSpSkill.CanSkill()) {
    m_ExpAddSpSkill.Reset(Random().Int(10, 20));
    SpownAppendExpEn(enemy, pos);
  } else {
    SpownOneHintEnemy(enemy, pos);
  }
}

void GameMgr::ResetHealAddSpSkill() {
  // The upgrade is looked up at each reset, so it first affects the interval drawn after it is
  // gained.
  m_HealAddSpSkill.Reset(HasUpgrade(UpgradeType::HigherChanceHeal) ? Random().Int(8, 10)
                                                                   : Random().Int(9, 13));
}

void GameMgr::SpownOneHintEnemy(Template enemy, Vec3 pos) { ShowEnemyHint(enemy, pos, nullptr); }

void GameMgr::SpownAppendHealEn(Template enemy, Vec3 pos) {
  ShowEnemyHint(enemy, pos, &EnemyObj::SetAppendHealitem);
}

void GameMgr::SpownAppendExpEn(Template enemy, Vec3 pos) {
  ShowEnemyHint(enemy, pos, &EnemyObj::SetAppendExpitem);
}

void GameMgr::SpownBossHintEnemy(Template boss, Vec3 pos) {
  m_BossHint = ShowHint(m_EnBossShowEffPfb, pos, [this, boss](Vec3 at) { ShowBossObj(boss, at); });
}

void GameMgr::ShowEnemyHint(Template enemy, Vec3 pos, void (EnemyObj::*mark)()) {
  // The callback runs long after this call has returned, so it captures by value. A null `mark`
  // leaves the enemy without an extra item.
  AllEnShowHint.emplace_back(ShowHint(m_EnShowEffPfb, pos, [this, enemy, mark](Vec3 at) {
    EnemyObj& spawned = SpownOneEnemy(enemy, at);
    if (mark) (spawned.*mark)();
  }));
}

EnemyShowHint& GameMgr::ShowHint(Template hint, Vec3 pos, std::function<void(Vec3)> spawn) {
  auto& shown = hint.Instantiate(pos).Get<EnemyShowHint>();
  shown.OnShowOverCall = [this, spawn = std::move(spawn)](Vec3 at) {
    // Checked when the hint ends, not when it is requested: a hint that outlasts the game spawns
    // nothing.
    if (IsGameRunning()) spawn(at);
  };
  return shown;
}

EnemyObj& GameMgr::SpownOneEnemy(Template enemy, Vec3 pos) {
  auto& spawned = enemy.Instantiate(pos).Get<EnemyObj>();
  // Raised before AddEnemyObj, so handlers must not count on finding this enemy in AllEnemy yet.
  UtilBase::ActionUtil::OnEnemySpown();
  AddEnemyObj(spawned);
  return spawned;
}

EnemyBossObj& GameMgr::ShowBossObj(Template boss, Vec3 pos) {
  auto& spawned = boss.Instantiate(pos).Get<EnemyBossObj>();
  AddEnemyObj(spawned);
  return spawned;
}

void GameMgr::AddEnemyObj(EnemyObj& enemy) {
  // Sweeping out empty handles on each add keeps the list from growing with enemies that are gone.
  std::erase_if(AllEnemy, [](const Handle<EnemyObj>& listed) { return !listed; });
  Extenstion::TryAdd(AllEnemy, Handle<EnemyObj>(enemy));
}

void GameMgr::RemoveEnemyObj(EnemyObj& enemy) {
  Extenstion::TryRemove(AllEnemy, Handle<EnemyObj>(enemy));
}

void GameMgr::AddEnemyBullet(EnemyBltCtrl& bullet) {
  Extenstion::TryAdd(AllEnemyBullet, Handle<EnemyBltCtrl>(bullet));
}

void GameMgr::RemoveEnemyBullet(EnemyBltCtrl& bullet) {
  Extenstion::TryRemove(AllEnemyBullet, Handle<EnemyBltCtrl>(bullet));
}

void GameMgr::RemoveEnShowHint(EnemyShowHint& hint) {
  Extenstion::TryRemove(AllEnShowHint, Handle<EnemyShowHint>(hint));
}

void GameMgr::RemoveExpItem(ExpItem& item) {
  Extenstion::TryRemove(AllExpItem, Handle<ExpItem>(item));
}

void GameMgr::ClearEnShowHints() {
  // The exchange empties the member list before the walk, so a RemoveEnShowHint call set off by a
  // destroyed hint cannot change the list being walked.
  for (const auto& hint : std::exchange(AllEnShowHint, {})) {
    if (hint) hint->GetNode().Destroy();
  }
}

void GameMgr::ClearEnemyObj() {
  // Hints go first, as one left standing could still spawn an enemy after the list was emptied.
  ClearEnShowHints();
  for (const auto& enemy : std::exchange(AllEnemy, {})) {
    if (enemy.IsAlive()) enemy->OnDesSelf();
  }
}

void GameMgr::ClearEnemyBullet() {
  for (const auto& bullet : std::exchange(AllEnemyBullet, {})) {
    if (bullet.IsAlive()) bullet->WaitDead();
  }
}

}  // namespace ringfall
