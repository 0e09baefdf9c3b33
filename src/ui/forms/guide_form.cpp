/*
 * Puts up one tutorial step at a time and decides when it has been done. SetGuideStep shows the
 * mask and the text, then OnFrame handles the finger changes according to the step and finally
 * checks what the game's own cards and forms have done. Some steps bring up the next button,
 * others move GameGuideMgr on directly. At the end of a lesson the form closes before it tells the
 * manager. A press is remembered until its release, so that a tap can be told from a swipe.
 */
#include "ui/forms/guide_form.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/time/tweens.h"
#include "foundation/util_base.h"
#include "ui/forms/game_form.h"
#include "ui/forms/random_cards_form.h"
#include "ui/forms/shop_form.h"
#include "ui/ui_mgr.h"
#include "ui/widgets/card_btn.h"
#include "ui/widgets/guide_mask.h"
#include "ui/widgets/passive_skil_detail.h"
#include "ui/widgets/player_atrb6_poly.h"
#include "ui/widgets/shape_line_sld.h"

namespace ringfall {
namespace {

constexpr float kTextPopScale = 1.2f;
constexpr float kTextPopSeconds = 0.5f;
constexpr float kNextButtonDrop = 3;
constexpr float kWaitLineDelay = 0.5f;

bool IsSwipeStep(int step) {
  return step == kGuideMove || step == kGuideCrouch || step == kGuideDrop;
}

// The manager's count is one ahead of the screen: when it stands at 3, step 2 is showing.
int StepOnScreen() { return GameGuideMgr::GuideStep - 1; }

// A run continued late in the game may have no card left to raise an attribute with.
bool CanTeachCards(const UiRect& target) {
  // The target has to sit on or below a card, whose state decides.
  const CardBtn& card = *target.GetNode().TryGetAbove<CardBtn>();
  return card.GetNode().IsActiveInHierarchy() && !card.IsGainMaxed();
}

}  // namespace

void GuideForm::InitForm() {
  BaseForm::InitForm();
  for (const Handle<UiRect>& rect : m_GuideRects) rect->GetNode().SetActive(false);
  m_GuideOverPanel->SetActive(false);
  BlockInput(false);
}

void GuideForm::Open() {
  BaseForm::Open();
  m_GuideOverPanel->SetActive(false);
  // Added on opening and removed in Close, both under this form as the key.
  m_NextBtn->onClick.Add(*this, [this] { OnNextBtnClick(); });
  m_NextBtn->GetNode().SetActive(false);
  m_Mask->GetNode().SetActive(true);
  SetActAnim(false);
  BlockInput(false);
}

void GuideForm::Close() {
  BaseForm::Close();
  m_NextBtn->onClick.Remove(*this);
}

void GuideForm::SetGuideStep(int step, UiRect& rect) {
  // Hides the texts of all steps, so whichever was showing goes, and also the mask, which is why
  // the mask is switched on again below.
  ResetGuide();
  // Fingers still down belong to the last step, and OnFrame ignores the release of one that is not
  // in this list.
  m_Fingers.clear();
  m_Mask->GetNode().SetActive(true);
  m_Mask->Play(rect);
  Node& text = m_GuideTxts.at(step)->GetNode();
  text.SetActive(true);
  text.SetLocalScale(kTextPopScale);
  ScaleTo(text, 1, kTextPopSeconds);
}

void GuideForm::ResetGuide() {
  for (const Handle<Text>& text : m_GuideTxts) text->GetNode().SetActive(false);
  m_Mask->GetNode().SetActive(false);
  m_WaiteSld->SetActive(false);
}

void GuideForm::SetActNextBtn(bool b, Vec3 pos) {
  m_NextBtn->GetNode().SetActive(b);
  if (!b) return;
  m_NextBtn->GetNode().SetPosition(pos + kDown * kNextButtonDrop);
  m_NextBtn->Select();
}

void GuideForm::SetActNextBtn(bool b, int step) {
  // The text is looked up even when the button is being hidden, so the step has to be in range
  // either way, or `at` throws.
  SetActNextBtn(b, m_GuideTxts.at(step)->GetNode().Position());
  m_WaiteSld->SetActive(!b);
}

void GuideForm::PlayAnim(std::string_view s) {
  SetActAnim(true);
  if (!s.empty()) m_GuideAnim->Trigger(s);
}

void GuideForm::ShowWaitLine(float s) {
  m_WaiteSld->SetActive(true);
  m_WaiteSld->SetDoubleValue(1, true);
  // The pause is taken off the running time, so that the line is empty after `s` seconds in all: 3
  // gives half a second of waiting and 2.5 of emptying. `s` therefore has to be more than half a
  // second.
  m_WaiteSld->DODoubleValue(0, s - kWaitLineDelay).WithEase(Ease::Linear).WithDelay(kWaitLineDelay);
}

void GuideForm::SetActGuideOverPanel() {
  // Kills must no longer reach the tutorial through this form once the closing panel is up.
  UtilBase::ActionUtil::OnPlayerKilledEn.Remove(*this);
  ResetGuide();
  m_Mask->Close();
  m_GuideOverPanel->SetActive(true);
  m_StartGameBtn->Select();
}

void GuideForm::OnNextBtnClick() {
  m_NextBtn->GetNode().SetActive(false);
  GameGuideMgr::Instance()->ShowNextStep();
}

void GuideForm::OnStartGameClick() {
  Close();
  GameGuideMgr::Instance()->GuideP1_Over();
}

// After a press at (100, 200), a release there is a tap and one at (160, 200) is a swipe. Without
// a press that counts it is neither.
GuideForm::Press GuideForm::ChackPosState(Vec2 pos) {
  if (NearlyEqual(downPos, {})) return Press::None;
  // The canvas reports a finger that stayed within its click tolerance where it landed.
  if (NearlyEqual(downPos, pos)) return Press::Tap;
  // A swipe uses up the press, so the next release needs a new one to count.
  downPos = {};
  return Press::Swipe;
}

bool GuideForm::IsInHole(Vec2 pos) const { return m_Mask->IsTouchedGuideArea(pos, *UIMgr::UICam); }

void GuideForm::OnFrame() {
  // Kept for the whole frame, so that a move to another step can be noticed below.
  const int step = StepOnScreen();
  for (const Input::FingerChange& change : Input::FingerChanges()) {
    if (change.down) {
      m_Fingers.push_back(change.finger);
      OnPress(step, change.position);
    } else if (std::erase(m_Fingers, change.finger) > 0) {
      OnRelease(step, change.position);
    }
    // A press or release may close the form or change the step. The frame's other changes were
    // aimed at the old step, so they are dropped, and the check of the buttons waits for the next
    // frame.
    if (!IsOpen() || StepOnScreen() != step) return;
  }
  FollowPressedButtons(step);
}

void GuideForm::OnPress(int step, Vec2 pos) {
  // Only the swipe steps and those from kGuidePickLevel on compare where a touch began and ended.
  // The others go by the release alone, so their presses are not kept.
  if (IsInHole(pos) && (IsSwipeStep(step) || step >= kGuidePickLevel)) downPos = pos;
}

void GuideForm::OnRelease(int step, Vec2 pos) {
  Log::Info(std::to_string(GameGuideMgr::GuideStep));
  if (IsSwipeStep(step)) {
    if (ChackPosState(pos) == Press::Swipe) SetActNextBtn(true, step);
  } else if (step >= kGuidePickLevel) {
    OnShopRelease(step, pos);
  } else if (!IsInHole(pos)) {
    // Outside the hole a release counts for this step alone; the steps below need it inside.
    if (step == kGuideReadDetail) GameGuideMgr::Instance()->ShowNextStep();
  } else if (step == kGuideJump || step == kGuideBall) {
    SetActNextBtn(true, step);
  } else if (step == kGuideNextRound) {
    // Closing the form makes OnFrame return early, so FollowPressedButtons cannot end the lesson a
    // second time.
    EndCardLesson();
  }
}

void GuideForm::OnShopRelease(int step, Vec2 pos) {
  // Anything but a tap, even a release without a press that counts, brings back the shop's first
  // panel and leaves the step as it is.
  if (ChackPosState(pos) != Press::Tap) {
    // A swipe may have scrolled the target off the screen.
    UIMgr::ShopForm->ShowFirstPanel();
  } else if (step == kGuideBuyLevel) {
    Close();
    GameGuideMgr::Instance()->GuideP3_Over();
  } else {
    GameGuideMgr::Instance()->ShowNextStep();
  }
}

// These steps go by what the card or button did, since a release in the hole may press nothing.
void GuideForm::FollowPressedButtons(int step) {
  GameGuideMgr& guide = *GameGuideMgr::Instance();
  switch (step) {
    case kGuideSelectCard:
      if (!CanTeachCards(*m_GuideRects[step])) return EndCardLesson();
      [[fallthrough]];
    case kGuideBuyCard:
      // Both card steps hold until there is a next target, which the following step's hole then
      // goes around.
      if (guide.NextGuideRect) guide.ShowNextStep(*guide.NextGuideRect);
      break;
    case kGuideOpenDetail:
      if (UIMgr::GameForm->Player6Poly->m_PSDetail->IsOpen()) guide.ShowNextStep();
      break;
    case kGuideNextRound:
      // Catches the cards being closed by other means than a release in the hole.
      if (!UIMgr::RandomCardsForm->IsOpen()) EndCardLesson();
      break;
    case kGuideOpenShop:
      if (UIMgr::ShopForm->IsOpen()) guide.ShowNextStep();
      break;
  }
}

void GuideForm::EndCardLesson() {
  Close();
  // The lesson can end early, when no card can be taught. Setting the step here skips whatever was
  // left of it, so that the tutorial goes on from the shop.
  GameGuideMgr::Instance()->SetStep(kGuideOpenShop);
  GameGuideMgr::Instance()->GuideP2_Over();
}

}  // namespace ringfall
