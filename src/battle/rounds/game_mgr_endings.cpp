#include "battle/player/player_ctrl.h"
#include "battle/progression/const.h"
#include "battle/rounds/enemy_show_hint.h"
#include "battle/rounds/game_mgr.h"
#include "enemies/bosses/enemy_boss_obj.h"
#include "engine/scene/scene.h"
#include "engine/time/clock.h"
#include "foundation/audio/sound_mgr.h"
#include "foundation/platform/platform_component.h"
#include "foundation/quon_main_entry.h"
#include "ui/forms/game_form.h"
#include "ui/forms/game_over_form.h"
#include "ui/forms/home_form.h"
#include "ui/forms/pause_form.h"
#include "ui/ui_mgr.h"

namespace ringfall {
namespace {

constexpr float kCameraHomeSeconds = 0.5f;
constexpr float kMuffleSeconds = 4;
constexpr float kEnemiesLingerSeconds = 2;

// A killed boss is on no list any more, yet its death clip would still end in a blast, drops and
// the news of a won round.
void RemoveDyingBoss() {
  for (EnemyBossObj* boss : Scene::Current().Root().GetAllBelow<EnemyBossObj>()) {
    if (boss->IsDead()) boss->GetNode().Destroy();
  }
}

}  // namespace

bool GameMgr::PauseGame() {
  if (m_Player->IsDead()) return false;
  Clock::SetTimeScale(0);
  UIMgr::PauseForm->Open();
  return true;
}

void GameMgr::OnPauseResumeGame() {
  Clock::SetTimeScale(m_GameTimeScale);
  UIMgr::GameForm->OnPauseResume();
}

void GameMgr::OnPauseBackHome() {
  Clock::SetTimeScale(m_GameTimeScale);
  UIMgr::GameForm->Close();
  m_IsRoundOver = true;
  RoundSpownEns.Stop();
  RemoveBossHint();
  ClearEnemyObj();
  ClearEnemyBullet();
  DropRoundHooks();
  BackHome();
  UIMgr::HomeForm->Open();
}

void GameMgr::BackHome() {
  m_IsRoundOver = true;
  m_RoundCtk.Cancel();
  RemoveDyingBoss();
  DOCamPosTo(Const::CamStartOffset, kCameraHomeSeconds);
  m_Player->ResetPlayer();
  RemoveSceneLasers();
  UIMgr::GameOverForm->Close();
  SoundMgr::Instance()->SetBGMState(SoundMgr::BGMType::None);
}

void GameMgr::LoseGame() {
  // At the death itself, not two frames later with the rest of the end: a run that has ended must
  // never be continued, even after a crash or a quit before its results, or it would be played and
  // paid a second time.
  NewSaveData();
  m_Lost = true;
}

Task GameMgr::GameOver() {
  m_Lost = false;
  Clock::SetTimeScale(1);
  UIMgr::GameForm->Close();
  // First of all, as in LoseGame: a refused revive comes straight here.
  NewSaveData();
  PlayerRecord record = GetOverRecord();
  PlayerServers& profile = PlayerServers::Init();
  profile.ChackSaveRecord(record);
  UIMgr::GameOverForm->Open(record, profile.Data.Record);

  m_IsRoundOver = true;
  m_RoundCtk.Cancel();
  RoundSpownEns.Stop();
  RemoveBossHint();
  SoundMgr::Instance()->SetBGMState(SoundMgr::BGMType::None);
  SoundMgr::Instance()->SetEQLow(1, kMuffleSeconds);
  DropRoundHooks();
  m_EnSpownsAtrb.Reset();

  co_await Delay(kEnemiesLingerSeconds);
  ClearEnemyObj();
  ClearEnemyBullet();
  QuonMainEntry::Platform->ParamEvent(Const::EventName::GameOver, "Lv", record.PlayerLv, "Round",
                                      record.RoundNum);
}

void GameMgr::OnApplicationQuit() {
  // A game lost in the frames before its results would have been paid on them: the same end,
  // brought forward, keeps its bests and pays it, once.
  if (m_Lost) GameOver();
  UIMgr::GameOverForm->PayOnQuit();
  PlayerServers::Init().SaveChanges();
}

PlayerRecord GameMgr::GetOverRecord() const {
  const ringfall::PlayerData& run = GetCurPlayerData();
  return {
      .RoundNum = RoundNum(), .PlayerLv = run.Level, .Exp = run.AllExp, .SkillPs = run.SkillPoints};
}

// Left alone, it would add a second boss to a game continued before it ends.
void GameMgr::RemoveBossHint() {
  if (m_BossHint) m_BossHint->GetNode().Destroy();
}

// One takes many seconds to sink away, and would stand on the home screen and in the next game.
void GameMgr::RemoveSceneLasers() {
  for (const Handle<Node>& laser : std::exchange(m_SceneLasers, {})) {
    if (laser) laser->Destroy();
  }
}

void GameMgr::OnPlayerRevive() {
  std::vector<Handle<EnemyObj>> bosses;
  for (const Handle<EnemyObj>& enemy : std::vector(AllEnemy)) {
    if (auto* boss = dynamic_cast<EnemyBossObj*>(enemy.Get())) {
      boss->ShieldTakeDmg(boss->CurShieldHP);
      RemoveEnemyObj(*boss);
      bosses.push_back(enemy);
    }
  }
  ClearEnemyObj();
  AllEnemy = std::move(bosses);
  ClearEnemyBullet();
}

}  // namespace ringfall
