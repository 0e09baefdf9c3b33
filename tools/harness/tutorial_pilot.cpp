/*
 * Plays the tutorial one step per call, so the caller repeats FollowTutorial until the guide is
 * done. It lets the guide settle, taps a start or next button if one is showing, and otherwise
 * makes the gesture for the current step.
 */
#include "harness/tutorial_pilot.h"

#include "engine/render/camera.h"
#include "ui/forms/game_form.h"
#include "ui/forms/guide_form.h"
#include "ui/ui_mgr.h"
#include "ui/widgets/guide_mask.h"

namespace ringfall {
namespace {

constexpr float kSettleSeconds = 0.7f;
// Differs from the finger that GameDriver taps with, so the stick stays held while the jump button
// is tapped.
constexpr int kStickFinger = 8;

void DropThroughPlatform(GameDriver& game, Vec2 stick, Vec2 pulled) {
  game.FingerDown(kStickFinger, stick);
  game.FingerMove(kStickFinger, pulled);
  game.RunFrames(10);
  game.Tap(UIMgr::GameForm->m_JumpBtn->GetNode());
  game.RunFrames(10);
  // Only posted: the stick is released in the next frame that the caller runs.
  game.FingerUp(kStickFinger, pulled);
}

void MakeGesture(GameDriver& game, int step) {
  const Vec2 stick = UIMgr::GameForm->m_JsTrans->ScreenCenter();
  const float reach = ScreenSize().y / 12;
  switch (step) {
    case kGuideMove: return game.Swipe(stick, stick + Vec2{reach, 0});
    case kGuideCrouch: return game.Swipe(stick, stick - Vec2{0, reach});
    case kGuideDrop: return DropThroughPlatform(game, stick, stick - Vec2{0, reach});
    case kGuideCharges:
    // Nothing to do here but let time pass, which the settling wait of each call does.
    case kGuideGun: return;
    case kGuideReadDetail: return game.Tap(UIMgr::GuideForm->m_GuideTxts[step]->GetNode());
    default: return game.Tap(TutorialHoleCenter());
  }
}

}  // namespace

Vec2 TutorialHoleCenter() { return UIMgr::GuideForm->m_Mask->_targetArea->ScreenCenter(); }

void FollowTutorial(GameDriver& game) {
  const GuideForm& form = *UIMgr::GuideForm;
  game.RunSeconds(kSettleSeconds);
  if (!form.IsOpen()) return;
  for (const Handle<Button>& button : {form.m_StartGameBtn, form.m_NextBtn}) {
    if (button->IsRunning()) return game.Tap(button->GetNode());
  }
  // GuideStep is one ahead of the step's index, so a value of 1 makes the gesture for index 0.
  MakeGesture(game, GameGuideMgr::GuideStep - 1);
}

}  // namespace ringfall
