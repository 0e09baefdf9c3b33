/*
 * Stages the tutorial step by step. ShowNextStep points the guide form at the current step, lets
 * ShowSPGuide add what that step needs, and then moves the counter on. Delayed parts run as tasks
 * that resume after this, when GuideStep is already one higher. Each lesson closes through
 * EndLesson, which stores the counter.
 */
#include "battle/tutorial/game_guide_mgr.h"

#include <algorithm>

#include "battle/player/player_ctrl.h"
#include "battle/player/player_hud_ctrl.h"
#include "battle/progression/const.h"
#include "battle/rounds/game_mgr.h"
#include "foundation/util_base.h"
#include "ui/forms/guide_form.h"
#include "ui/forms/shop_form.h"
#include "ui/ui_mgr.h"

namespace ringfall {
namespace {

using UtilBase::ActionUtil::OnPlayerKilledEn;

constexpr float kStagingSeconds = 0.2f;
constexpr float kReadingSeconds = 2;
constexpr float kNextWalkerSeconds = 1;
constexpr float kShopStepSeconds = 0.56f;
constexpr Vec3 kBallTargetPos{0, 2};
constexpr Vec3 kGunTargetPos{8, -1};

// Ties the first step of the later lessons and the total to the numbers in Const, so a step added
// to the enum alone breaks the build.
static_assert(kGuideSelectCard == Const::GuideP1Step && kGuideOpenShop == Const::GuideP2Step &&
              kGuideStepCount == Const::GuideP3Step);

void SpawnWalker(Vec3 pos) {
  // Calls SpownOneEnemy directly, so the walker comes without a hint or an extra item.
  GameMgr& game = *GameMgr::Instance();
  game.SpownOneEnemy(game.EnemyPfb(), pos);
}

void PutPlayerAtStart() { GameMgr::Instance()->m_Player->GetNode().Place(Const::PlayerStartPos); }

bool NoEnemyLives() {
  return std::ranges::none_of(GameMgr::Instance()->AllEnemy, &Handle<EnemyObj>::IsAlive);
}

}  // namespace

void GameGuideMgr::OnCreate() {
  InitializeInstance();
  // The counter is static and outlives the scene, so a new scene has to reset it.
  GuideStep = 0;
  IsGuiding = false;
}

void GameGuideMgr::ShowNextStep() { ShowNextStep(*UIMgr::GuideForm->m_GuideRects.at(GuideStep)); }

void GameGuideMgr::ShowNextStep(UiRect& rect) {
  IsGuiding = true;
  NextGuideRect = nullptr;
  UIMgr::GuideForm->SetGuideStep(GuideStep, rect);
  // Must come before the increment, as ShowSPGuide switches on the step now being shown.
  ShowSPGuide();
  ++GuideStep;
}

void GameGuideMgr::ShowSPGuide() {
  GuideForm& form = *UIMgr::GuideForm;
  switch (GuideStep) {
    case kGuideMove: form.PlayAnim(""); break;
    case kGuideCrouch: form.PlayAnim("2"); break;
    case kGuideJump: form.PlayAnim("3"); break;
    case kGuideBall:
      form.PlayAnim("3");
      // Stays set through the following steps until DelayStep6 or GuideP1_Over clears it.
      PlayerCtrl::StopEns = true;
      DelayStep3();
      break;
    case kGuideCharges:
      form.SetActAnim(false);
      DelayStep4();
      break;
    case kGuideDrop: form.PlayAnim("4"); break;
    case kGuideGun: DelayStep6(); break;
    case kGuidePickLevel:
    case kGuideBuyLevel: DelayShowGuide(); break;
  }
  if (GuideStep >= kGuideGun) form.SetActAnim(false);
}

Task GameGuideMgr::DelayStep3() {
  co_await Delay(kStagingSeconds);
  SpawnWalker(kBallTargetPos);
  PutPlayerAtStart();
}

Task GameGuideMgr::DelayStep4() {
  UIMgr::GuideForm->ShowWaitLine(kReadingSeconds);
  co_await Delay(kReadingSeconds);
  // The counter moved on during the wait, so the step on screen is one less.
  UIMgr::GuideForm->SetActNextBtn(true, GuideStep - 1);
}

Task GameGuideMgr::DelayStep6() {
  co_await Delay(kStagingSeconds);
  PlayerCtrl::StopEns = false;
  SpawnWalker(kGunTargetPos);
  PutPlayerAtStart();
  PlayerCtrl& player = GameMgr::Instance()->CurPlayerObj();
  player.HUD().SetAimRingAct(true);
  player.SetActGun(true);

  // A new source for each run, so that the token taken next does not come from one cancelled
  // earlier.
  m_WalkersCtk = {};
  // Started after the first walker is spawned; with no enemy alive, the loop would soon add a
  // second one.
  KeepWalkersComing(m_WalkersCtk.Token());
  OnPlayerKilledEn.Add(*UIMgr::GuideForm, [this] {
    // The first kill ends the supply of walkers before the closing panel shows.
    m_WalkersCtk.Cancel();
    UIMgr::GuideForm->SetActGuideOverPanel();
  });
}

// A walker that dies of a mere touch is no kill, and the step would wait for ever.
Task GameGuideMgr::KeepWalkersComing(CancelToken token) {
  for (;;) {
    co_await Until(&NoEnemyLives, token);
    co_await Delay(kNextWalkerSeconds, token);
    SpawnWalker(kGunTargetPos);
  }
}

// Gives the shop time to settle before the step points into it.
Task GameGuideMgr::DelayShowGuide() {
  UIMgr::GuideForm->Close();
  UIMgr::GuideForm->BlockInput(true);
  UIMgr::ShopForm->ShowFirstPanel();
  co_await Delay(kShopStepSeconds);
  UIMgr::GuideForm->Open();
}

void GameGuideMgr::GuideP1_Over() {
  PlayerCtrl::StopEns = false;
  GameMgr::Instance()->StartOneRound(0);
  EndLesson();
}

void GameGuideMgr::EndLesson() {
  IsGuiding = false;
  // The counter is one past the last step shown, so it names the next lesson's first step: after
  // kGuideGun, which is 6, it stores 7, kGuideSelectCard.
  PlayerServers::Init().SetGuideStep(GuideStep);
}

}  // namespace ringfall
