/*
 * Runs a game round by round. NewGame and ResumeGame fill PlayerData and the round number,
 * StartGame begins the first round, and a round goes through HookUpWave, an intro text and
 * StartObjective. The wave's OnRoundOver leads to RoundOver, which clears the field and the hooks,
 * and DelayOver then opens the upgrade cards. StartOneRound without a number moves on to the next
 * round. m_IsRoundOver ties these steps together: once set, it keeps an objective from starting
 * and a round from being won.
 */
#include "battle/player/player_ctrl.h"
#include "battle/player/player_hud_ctrl.h"
#include "battle/progression/const.h"
#include "battle/rounds/game_mgr.h"
#include "battle/tutorial/game_guide_mgr.h"
#include "battle/zones/hold_area_ctrl.h"
#include "battle/zones/transfer_area_ctrl.h"
#include "foundation/audio/sound_mgr.h"
#include "foundation/platform/platform_component.h"
#include "foundation/quon_main_entry.h"
#include "foundation/util_base.h"
#include "ui/forms/game_form.h"
#include "ui/forms/guide_form.h"
#include "ui/forms/home_form.h"
#include "ui/forms/player_assets_form.h"
#include "ui/forms/random_cards_form.h"
#include "ui/ui_mgr.h"
#include "ui/widgets/player_atrb6_poly.h"

namespace ringfall {
namespace {

namespace ActionUtil = UtilBase::ActionUtil;

constexpr float kCameraMoveSeconds = 0.5f;
constexpr float kBossCameraZ = -17;
// The share of hit points at or below which a round brings heal carriers.
constexpr float kHealHelpBelow = 0.5f;
constexpr float kUpgradedHealHelpBelow = 0.7f;

}  // namespace

void GameMgr::NewGame() {
  m_RoundNum = 0;
  UseSaveData = false;
  // In test mode StartGame fills PlayerData itself, from m_TestPlayerData.
  if (!TestMode) PlayerData = DftPlayerdata;
  NewSaveData();
  StartGame();
}

void GameMgr::ResumeGame() {
  m_RoundNum = AutoSaveData.GameRound;
  PlayerData = AutoSaveData.PData;
  UseSaveData = true;
  StartGame();
}

void GameMgr::StartGame() {
  m_IsRoundOver = false;
  // This holds for a resumed game too, whose loaded data is then replaced.
  if (TestMode) {
    PlayerData = m_TestPlayerData;
    PlayerData.SetLevelByAtrb();
    if (SelectLvMode) m_RoundNum = SelectedLevel;
  }
  m_Player->StartPlayer();
  DOCamPosTo(Const::CamDftOffset, kCameraMoveSeconds);
  // Not awaited, so PrepareRun does not wait for the round's intro to finish.
  StartOneRound(m_RoundNum);
  PrepareRun();
  ReviveTime = 1;
  m_SkipTimes = 0;
}

void GameMgr::StartGuideGame() {
  m_IsRoundOver = false;
  m_Player->StartPlayer();
  DOCamPosTo(Const::CamDftOffset, kCameraMoveSeconds);
  // The guide starts no wave, so the player's round start is called here instead of by
  // StartOneRound.
  m_Player->OnRoundStart();
  UIMgr::PlayerAssetsForm->Close();
  UIMgr::HomeForm->Close();
  PrepareRun();

  UIMgr::GuideForm->Open();
  GameGuideMgr::GuideStep = PlayerServers::Init().Data.GuideStep;
  GameGuideMgr::Instance()->ShowNextStep();
  UIMgr::GameForm->SetActPauseBtn(false);
  m_Player->HUD().SetAimRingAct(false);
  m_Player->SetActGun(false);
}

void GameMgr::PrepareRun() {
  m_HealAddSpSkill.Reset();
  m_ExpAddSpSkill.Reset();
  m_Player->AddSkillPoint(m_StartSPoint);
  // A card locked in an earlier game would otherwise keep its slot in the first deal of this one.
  SetLockedData(std::nullopt, -1);
  UIMgr::GameForm->Open();
  UIMgr::GameForm->PlayOpenAnim();
}

void GameMgr::StartOneRound() {
  // The number moves on before AutoSaveGame is called, so the save is made with the new round
  // already current.
  StartOneRound(++m_RoundNum);
  AutoSaveGame();
  UIMgr::GameForm->SetActCtrlUI(true);
}

Task GameMgr::StartOneRound(int r) {
  m_IsRoundOver = false;
  // Rounds count from 0 in the code and from 1 on screen, so round 0 is shown as 1.
  UIMgr::GameForm->ShowRoundNum(r + 1);
  UIMgr::GameForm->SetActPauseBtn(false);
  CurWave = m_EnSpownsAtrb.GetCurWave(r);
  const RoundType type = CurWave->Type();
  const std::string goal = HookUpWave();
  m_Player->OnRoundStart();
  SoundMgr::Instance()->SetBGMState(type == RoundType::BOSSFight ? SoundMgr::BGMType::Boss
                                                                 : SoundMgr::BGMType::Normal);
  // BackHome and GameOver cancel this source, so a new round takes a fresh one; with the old one
  // its intro could start out cancelled.
  m_RoundCtk = {};
  const Task intro = UIMgr::GameForm->ShowRoundStartTxt(GameCfg.RoundCfgs.At(type), type, goal,
                                                        m_RoundCtk.Token());
  co_await intro;
  // The game may have been left or lost during the intro, and starting the objective then would
  // bring enemies into a game that has ended.
  if (!m_IsRoundOver) StartObjective();
}

// Connects what the wave needs before its intro, and returns its goal as text.
std::string GameMgr::HookUpWave() {
  if (auto* wave = dynamic_cast<CountDownWave*>(CurWave.get())) {
    wave->OnTimerUpdate.Set(*this, [](int left) { UIMgr::GameForm->ShowCountDown(left); });
    return std::to_string(wave->CountDownTime);
  }
  if (auto* wave = dynamic_cast<KillUpToWave*>(CurWave.get())) {
    wave->OnKilledEnemy.Set(*this,
                            [](int kills, int goal) { UIMgr::GameForm->ShowKilled(kills, goal); });
    ActionUtil::OnPlayerKilledEn.Add(*wave, [wave] { wave->DoEnemyKilled(); });
    return std::to_string(wave->UpToKillNum);
  }
  if (auto* wave = dynamic_cast<HoldZoneWave*>(CurWave.get())) {
    return std::to_string(wave->HoldTime);
  }
  if (auto* wave = dynamic_cast<BossStage*>(CurWave.get())) {
    ActionUtil::OnBossKilled.Set(*wave, [wave] { wave->BossDead(); });
  }
  // Waves without a number to reach, such as a boss stage, give an empty goal.
  return {};
}

void GameMgr::StartObjective() {
  UIMgr::GameForm->SetActPauseBtn(true);
  CurWave->DoRoundStart();
  CurWave->OnRoundOver.Set(*this, [this] { RoundOver(); });

  if (auto* hold = dynamic_cast<HoldZoneWave*>(CurWave.get())) {
    UIMgr::GameForm->ActHoldUI();
    UIMgr::GameForm->SetHoldProgess(0, true);
    hold->AreaCtrl->OnHolderProgess.Add(
        *this, [this](const SkillProp& gauge, bool inside) { OnHoldAreaProgess(gauge, inside); });
  } else if (auto* push = dynamic_cast<TransferZoneWave*>(CurWave.get())) {
    push->TransferArea->OnHolderProgess.Add(*this, [this](float left, float full, bool inside) {
      OnTransferAreaProgess(left, full, inside);
    });
  }

  if (CurWave->Type() == RoundType::BOSSFight) {
    DOCamDistenceTo(kBossCameraZ);
  } else {
    // The running spawn is kept so that RoundOver can stop it. A boss fight starts none here.
    RoundSpownEns = RoundStart(CurWave);
    DOCamDistenceTo(Const::DftCamZ);
  }
  ArmCarriers();
  m_IsEnDeadShoot = HasUpgrade(UpgradeType::HitEnBlt);
  m_IsEnBltCanHit = HasUpgrade(UpgradeType::HitableEnBlt);
}

void GameMgr::ArmCarriers() {
  const bool upgraded = HasUpgrade(UpgradeType::HigherChanceHeal);
  // At 60% of hit points, for example, carriers come only with the upgrade, as 0.6 is over 0.5 but
  // under 0.7.
  if (GetPlayerHPLower(upgraded ? kUpgradedHealHelpBelow : kHealHelpBelow)) {
    ResetHealAddSpSkill();
    // Added anew each round and cleared by DropRoundHooks; otherwise the hooks would pile up and
    // fire several times for one spawn.
    ActionUtil::OnEnemySpown.Add(*this, [this] { AddToSpownHeal(); });
  }
  if (HasUpgrade(UpgradeType::ExtraExpEns)) {
    ActionUtil::OnEnemySpown.Add(*this, [this] { AddToSpownExp(); });
  }
}

void GameMgr::DropRoundHooks() {
  ActionUtil::OnPlayerKilledEn.Clear();
  ActionUtil::OnEnemySpown.Clear();
  // CurWave can still be null when no round has been started yet, as in a first guide game.
  if (CurWave) CurWave->Clear();
}

void GameMgr::RoundOver() {
  // GameOver and BackHome set the flag too, so a wave that reports its end late cannot win a round
  // that is already over.
  if (m_IsRoundOver) return;
  m_IsRoundOver = true;
  RoundSpownEns.Stop();
  ClearEnemyObj();
  ClearEnemyBullet();
  DropRoundHooks();
  m_RoundCtk = {};
  if (CurWave->Type() == RoundType::HoldArea) UIMgr::GameForm->ShowHoldOverTxt(m_RoundCtk.Token());
  SoundMgr::Instance()->SetBGMState(SoundMgr::BGMType::None);
  SoundMgr::Instance()->PlaySound("ROUNDWIN");
  QuonMainEntry::Platform->OnEvent(Const::EventName::Round_Pass, RoundNum());
  DelayOver();
}

Task GameMgr::DelayOver() {
  // Everything below waits for the closing text, so the cards do not open over it.
  co_await UIMgr::GameForm->ShowRoundOverTxt(m_RoundCtk.Token());
  DOCamDistenceTo(Const::DftCamZ);
  m_Player->OnRoundOver();
  UIMgr::GameForm->SetActCtrlUI(false);
  UIMgr::GameForm->Player6Poly->SetAllTest();
  UIMgr::GameForm->Player6Poly->SetBig();
  UIMgr::RandomCardsForm->Open();
  UIMgr::RandomCardsForm->SetUpgradeState();
  SoundMgr::Instance()->SetBGMState(SoundMgr::BGMType::LvUp);
  if (PlayerServers::Init().Data.GuideStep < Const::GuideP2Step) StartCardLesson();
}

void GameMgr::StartCardLesson() {
  // The profile and the guide manager each hold a step, so both are set.
  PlayerServers::Init().Data.GuideStep = Const::GuideP1Step;
  GameGuideMgr::Instance()->SetStep(Const::GuideP1Step);
  ringfall::PlayerData& run = GetCurPlayerData();
  // A player without points is given one, so 0 becomes 1 and ExpLv rises with it; a player who has
  // points keeps them unchanged.
  if (run.SkillPoints <= 0) {
    ++run.SkillPoints;
    ++run.ExpLv;
    UIMgr::GameForm->ShowSkillPoint(run.SkillPoints);
  }
  UIMgr::GuideForm->Open();
  GameGuideMgr::Instance()->ShowNextStep();
}

std::string GameMgr::GetNextRoundName() {
  // m_RoundNum names the current round until StartOneRound steps it, so the next wave is one
  // further on.
  const RoundType type = m_EnSpownsAtrb.GetCurWave(m_RoundNum + 1)->Type();
  return UtilBase::LangUtil::GetStr(GameCfg.RoundCfgs.At(type).TargetName);
}

void GameMgr::OnHoldAreaProgess(const SkillProp& hold, bool inside) {
  UIMgr::GameForm->SetHoldProgess(hold.SkillNowCD(), inside);
  // Shows what is left: with a MaxNum of 20 and a CurNum of 12, that is 8.
  UIMgr::GameForm->SetHoldCountDown(hold.MaxNum - hold.CurNum);
}

void GameMgr::OnTransferAreaProgess(float distanceLeft, float, bool) {
  // The hold zone's count-down display is used here for the distance left.
  UIMgr::GameForm->SetHoldCountDown(distanceLeft);
}

Vec3 GameMgr::GetExpSpownUIPos(int id) const { return UIMgr::GameForm->GetExpPackUIPos(id); }

}  // namespace ringfall
