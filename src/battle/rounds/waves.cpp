/*
 * Runs the objective of each kind of wave. DoRoundStart resets the progress and sets up a timer,
 * counter, zone or boss; their callbacks lead to DoRoundOver, which raises OnRoundOver. For
 * endless levels, UpdatedClone makes the clone once and calls Plused, which works out its values
 * from the authored wave and the level.
 */
#include "battle/rounds/waves.h"

#include <fmt/core.h>

#include "battle/progression/const.h"
#include "battle/rounds/game_mgr.h"
#include "battle/zones/hold_area_ctrl.h"
#include "battle/zones/transfer_area_ctrl.h"
#include "engine/core/random.h"
#include "ui/forms/game_form.h"
#include "ui/ui_mgr.h"

namespace ringfall {
namespace {

// How the objectives grow with each endless level.
constexpr int kSecondsPerLevel = 5;
constexpr int kKillsPerLevel = 10;
constexpr float kHoldWidthCutPerLevel = 0.2f;
constexpr float kPushRadiusCutPerLevel = 0.1f;

constexpr Vec3 kBossSpawnPoint{0, 5};

float RandomZoneHeight() { return Random().Range(0.5f, 5.5f); }

// A zone shrinks each time its wave comes round, and stays once it is at or below `floor`. Going
// through the earlier levels gives a game continued at a high level the same size as one played
// through, where the whole cut at once would leave no zone at all.
float ShrunkSize(float current, float authored, float cutPerLevel, float floor, int lv) {
  // A current size of 0 means a fresh clone, as DeepCloneBase copies no sizes.
  if (current != 0 && current <= floor) return current;
  // Starts at the first level at which this wave came up and steps one cycle at a time. Take a
  // width of 6, a cut of 0.2, a floor of 4.4 and level 10: level 2 gives 5.6, level 6 gives 4.8
  // and level 10 gives 4. The result may thus end below the floor, and level 14 returns the same
  // 4.
  int level = (lv - 1) % Const::InfModeLvCount + 1;
  while (level < lv && authored - cutPerLevel * level > floor) level += Const::InfModeLvCount;
  return authored - cutPerLevel * level;
}

}  // namespace

void SingleWave::Clear() {
  OnRoundStart.Clear();
  OnRoundOver.Clear();
}

void SingleWave::Plused(int lv) {
  if (!PlusedWave) return Log::Info("没有这个 PlusedWave");
  // The pause depends on the level alone; the authored WaitTime plays no part in it. The clone
  // must exist by now, which UpdatedClone sees to.
  PlusedWave->WaitTime = GetLastWaitTime(lv);
  Log::Info(fmt::format("{}", PlusedWave->WaitTime));
}

// --- Countdown ---

void CountDownWave::DoRoundStart() {
  // Set before the event, so that its handlers already see IsGaming as true.
  m_CurTime = CountDownTime;
  OnRoundStart();
  // Wave objects are reused, so a timer from an earlier start must not end this round.
  m_CountDownTimer.Cancel();
  m_CountDownTimer = Timer::After(
      *this, CountDownTime, [this] { DoRoundOver(); }, [this](float t) { OnTimerUpdateDo(t); });
}

void CountDownWave::OnTimerUpdateDo(float t) {
  const float left = CountDownTime - t;
  // Limits the event to once per whole second. From 30, a remainder of 29.98 reports 29, and
  // nothing more is raised until the remainder drops below 29.
  if (left >= m_CurTime) return;
  m_CurTime = static_cast<int>(left);
  OnTimerUpdate(m_CurTime);
}

void CountDownWave::DoRoundOver() {
  // Stops the timer too, so a round that is ended early does not end again when the time runs out.
  m_CountDownTimer.Cancel();
  OnRoundOver();
}

void CountDownWave::Clear() {
  SingleWave::Clear();
  m_CountDownTimer.Cancel();
  OnTimerUpdate.Clear();
}

std::shared_ptr<SingleWave> CountDownWave::DeepClonePlus(int lv) {
  return UpdatedClone<CountDownWave>(lv);
}

void CountDownWave::Plused(int lv) {
  SingleWave::Plused(lv);
  if (auto* clone = static_cast<CountDownWave*>(PlusedWave.get())) {
    // Grows from the authored time, not from the clone's last one, so the levels do not add up: 30
    // seconds become 45 at level 3.
    clone->CountDownTime = CountDownTime + kSecondsPerLevel * lv;
  }
}

// --- Kills ---

void KillUpToWave::DoRoundStart() {
  m_CurKillNum = 0;
  OnRoundStart();
}

void KillUpToWave::DoEnemyKilled() {
  ++m_CurKillNum;
  // Raised before the check, so listeners get the final count before the round ends.
  OnKilledEnemy(m_CurKillNum, UpToKillNum);
  if (m_CurKillNum >= UpToKillNum) DoRoundOver();
}

void KillUpToWave::Clear() {
  SingleWave::Clear();
  OnKilledEnemy.Clear();
}

std::shared_ptr<SingleWave> KillUpToWave::DeepClonePlus(int lv) {
  return UpdatedClone<KillUpToWave>(lv);
}

void KillUpToWave::Plused(int lv) {
  SingleWave::Plused(lv);
  if (auto* clone = static_cast<KillUpToWave*>(PlusedWave.get())) {
    clone->UpToKillNum = UpToKillNum + kKillsPerLevel * lv;
  }
}

// --- Hold zone ---

Vec2 HoldZoneWave::HoldAreaCenter() const {
  const auto x = static_cast<float>(Random().Int(-10, 10));
  return {x, RandomZoneHeight()};
}

void HoldZoneWave::DoRoundStart() {
  OnRoundStart();
  m_Progess = 0;
  AreaCtrl = GameMgr::Instance()->ShowholdArea(Vec3(HoldAreaCenter()));
  AreaCtrl->SetState(HoldAreaSize, HoldTime);
  AreaCtrl->OnHolderProgess.Add(
      *this, [this](const SkillProp& hold, bool inside) { OnHolderProgess(hold, inside); });
}

void HoldZoneWave::OnHolderProgess(const SkillProp& hold, bool) {
  m_Progess = hold.SkillNowCD();
  if (m_Progess >= 1) DoRoundOver();
}

void HoldZoneWave::DoRoundOver() {
  // Without a zone the objective is not running, and there is nothing to reward.
  if (AreaCtrl.IsAlive()) {
    // The zone may outlive the objective until Clear, so its hook goes first; otherwise a full
    // gauge would end the round again on the next frame.
    AreaCtrl->OnHolderProgess.Clear();
    GameMgr& game = *GameMgr::Instance();
    game.SquirtOutMoreExpItemsAsync(game.GetExpSpownUIPos(0), RewordExpCount, true);
  }
  OnRoundOver();
}

void HoldZoneWave::Clear() {
  SingleWave::Clear();
  if (AreaCtrl) AreaCtrl->GetNode().Destroy();
}

std::shared_ptr<SingleWave> HoldZoneWave::DeepClonePlus(int lv) {
  return UpdatedClone<HoldZoneWave>(lv);
}

void HoldZoneWave::Plused(int lv) {
  SingleWave::Plused(lv);
  auto* clone = static_cast<HoldZoneWave*>(PlusedWave.get());
  if (!clone) return;
  // DeepCloneBase copies just the pauses and spawns, so what belongs to this kind has to be filled
  // in here. Only the zone's width shrinks; its height stays as authored.
  clone->RewordExpCount = RewordExpCount;
  clone->HoldTime = HoldTime + kSecondsPerLevel * lv;
  clone->HoldAreaSize = {
      ShrunkSize(clone->HoldAreaSize.x, HoldAreaSize.x, kHoldWidthCutPerLevel, MinXSize, lv),
      HoldAreaSize.y};
}

// --- Push zone ---

void TransferZoneWave::DoRoundStart() {
  OnRoundStart();
  // Any value above kArrived keeps IsGaming true until the zone reports its first distance.
  m_Progess = 10;
  const float left = Random().Range(-8, -2.5f);
  StartPos = {left, RandomZoneHeight()};
  const float length = Random().Range(9, 12.5f);
  // The right end lies between -8 + 9 = 1 and -2.5 + 12.5 = 10. The swap below sends about half of
  // the zones from right to left.
  EndPos = {left + length, RandomZoneHeight()};
  if (Random().Value() <= 0.5f) std::swap(StartPos, EndPos);

  TransferArea = GameMgr::Instance()->ShowTransferArea(StartPos);
  TransferArea->SetState(AreaSize, EndPos, MoveSpeed);
  TransferArea->OnHolderProgess.Add(*this, [this](float distanceLeft, float full, bool inside) {
    OnHolderProgess(distanceLeft, full, inside);
  });
}

void TransferZoneWave::OnHolderProgess(float distanceLeft, float, bool) {
  m_Progess = distanceLeft;
  // kArrived is wider than the distance at which TransferAreaCtrl stops moving the zone, so a zone
  // that has come to rest at its end counts as arrived.
  if (m_Progess <= kArrived) DoRoundOver();
}

void TransferZoneWave::DoRoundOver() {
  if (TransferArea.IsAlive()) {
    TransferArea->OnHolderProgess.Clear();
    GameMgr::Instance()->SquirtOutMoreExpItemsAsync(EndPos, RewordExpCount, false);
  }
  OnRoundOver();
}

void TransferZoneWave::Clear() {
  SingleWave::Clear();
  if (TransferArea) TransferArea->GetNode().Destroy();
}

std::shared_ptr<SingleWave> TransferZoneWave::DeepClonePlus(int lv) {
  return UpdatedClone<TransferZoneWave>(lv);
}

void TransferZoneWave::Plused(int lv) {
  SingleWave::Plused(lv);
  auto* clone = static_cast<TransferZoneWave*>(PlusedWave.get());
  if (!clone) return;
  clone->MoveSpeed = MoveSpeed;
  clone->RewordExpCount = RewordExpCount;
  // Passing the clone's present size lets ShrunkSize notice that the floor has been reached.
  clone->AreaSize = ShrunkSize(clone->AreaSize, AreaSize, kPushRadiusCutPerLevel, MinAreaSize, lv);
}

// --- Boss ---

void BossStage::DoRoundStart() {
  // Only the hint appears now; the boss itself follows when the hint ends.
  GameMgr::Instance()->SpownBossHintEnemy(BossPfbObj, kBossSpawnPoint);
}

void BossStage::DoRoundOver() {
  UIMgr::GameForm->SetBossUIAct(false);
  OnRoundOver();
}

}  // namespace ringfall
