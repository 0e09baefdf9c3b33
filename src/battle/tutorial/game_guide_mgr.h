#pragma once

#include "foundation/common.h"
#include "foundation/scene_singleton.h"

namespace engine {
class UiRect;
}  // namespace engine

namespace ringfall {

// The tutorial's steps, in three lessons: the controls, the cards and the shop.
enum GuideSteps {
  kGuideMove,
  kGuideCrouch,
  kGuideJump,
  kGuideBall,
  kGuideCharges,
  kGuideDrop,
  kGuideGun,

  kGuideSelectCard,
  kGuideBuyCard,
  kGuideOpenDetail,
  kGuideReadDetail,
  kGuideNextRound,

  kGuideOpenShop,
  kGuidePickLevel,
  kGuideBuyLevel,

  kGuideStepCount,
};

// Holds the tutorial's step and stages each one. GuideForm shows the step and decides when the
// player has done it; the end of each lesson is saved in the profile.
class GameGuideMgr : public SceneSingleton<GameGuideMgr> {
 public:
  // The next step to show, so one more than the step on screen.
  static inline int GuideStep = 0;
  // Where the next step points; set by a card when it is selected or bought.
  Handle<UiRect> NextGuideRect;
  bool IsGuiding = false;

  void OnCreate() override;

  void SetStep(int step) { GuideStep = step; }
  // With the hole around the step's own target, or around `rect`.
  void ShowNextStep();
  void ShowNextStep(UiRect& rect);

  void GuideP1_Over();
  void GuideP2_Over() { EndLesson(); }
  void GuideP3_Over() { EndLesson(); }

 private:
  void ShowSPGuide();
  Task DelayStep3();
  Task DelayStep4();
  Task DelayStep6();
  Task KeepWalkersComing(CancelToken token);
  Task DelayShowGuide();
  void EndLesson();

  CancelSource m_WalkersCtk;
};

}  // namespace ringfall
