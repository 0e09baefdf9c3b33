#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "battle/tutorial/game_guide_mgr.h"
#include "engine/animation/state_machine.h"
#include "engine/canvas/controls.h"
#include "ui/forms/base_form.h"

namespace ringfall {

class GuideMask;
class ShapeLineSld;

// The tutorial's overlay: a mask with a hole, the step's text and a hand that shows the gesture.
// It watches the fingers and moves the tutorial on when the step on screen has been done.
class GuideForm : public BaseForm {
 public:
  enum class Press { None, Tap, Swipe };

  // Set by the scene.
  Handle<GuideMask> m_Mask;
  // For each step, what the hole goes around unless another target is given.
  std::array<Handle<UiRect>, kGuideStepCount> m_GuideRects;
  Handle<Button> m_NextBtn;
  std::array<Handle<Text>, kGuideStepCount> m_GuideTxts;
  Handle<Node> m_GuideOverPanel;
  Handle<Button> m_StartGameBtn;
  Handle<StateMachine> m_GuideAnim;
  Handle<ShapeLineSld> m_WaiteSld;
  // Takes every touch. It lies outside the form, since it works while the form is closed.
  Handle<Node> m_Blocker;

  void InitForm() override;
  void Open() override;
  void Close() override;
  void OnFrame() override;

  // For the waits between steps; opening the form lifts it.
  void BlockInput(bool b) { m_Blocker->SetActive(b); }

  void SetGuideStep(int step) { SetGuideStep(step, *m_GuideRects.at(step)); }
  void SetGuideStep(int step, UiRect& rect);
  void ResetGuide();
  // Below a world position, or below a step's text in place of the wait line.
  void SetActNextBtn(bool b, Vec3 pos);
  void SetActNextBtn(bool b, int step);
  void SetActAnim(bool b) { m_GuideAnim->GetNode().SetActive(b); }
  void PlayAnim(std::string_view s);
  void ShowWaitLine(float s);
  void SetActGuideOverPanel();

  void OnNextBtnClick();
  void OnStartGameClick();

  // What a release at `pos` makes of the last press that counts.
  Press ChackPosState(Vec2 pos);
  void SetTouchDownPos(Vec2 pos) { downPos = pos; }

 private:
  bool IsInHole(Vec2 pos) const;
  void OnPress(int step, Vec2 pos);
  void OnRelease(int step, Vec2 pos);
  void OnShopRelease(int step, Vec2 pos);
  void FollowPressedButtons(int step);
  void EndCardLesson();

  // (0, 0) stands for none.
  Vec2 downPos;
  // The fingers that landed during this step. Lifting the one that ended the last step is no answer
  // to this one.
  std::vector<int> m_Fingers;
};

}  // namespace ringfall
