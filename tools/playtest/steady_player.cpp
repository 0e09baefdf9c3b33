/*
 * Chooses what the player does next, once per Act. An open debug panel is closed first; then comes
 * fighting, then the tutorial, and what remains is handled as a menu, where Choose names the
 * button and ReadAndPress presses it after a pause for reading.
 */
#include "playtest/steady_player.h"

#include "harness/tutorial_pilot.h"
#include "playtest/menu_reading.h"
#include "playtest/spending.h"
#include "playtest/view.h"
#include "ui/forms/game_over_form.h"
#include "ui/forms/gm_form.h"
#include "ui/forms/guide_form.h"
#include "ui/forms/home_form.h"
#include "ui/forms/pause_form.h"
#include "ui/forms/random_cards_form.h"
#include "ui/forms/setting_form.h"
#include "ui/forms/shop_form.h"
#include "ui/ui_mgr.h"
#include "ui/widgets/msg_chack_box.h"

namespace ringfall::playtest {
namespace {

// Before each press in a menu.
constexpr float kReadingSeconds = 0.7f;

}  // namespace

void SteadyPlayer::Act() {
  if (DebugPanelIsOpen() && !MsgChackBox::IsShown()) {
    return m_Driver.Tap(UIMgr::GMForm->GetNode().Find("Toggle"));
  }
  if (ShouldFight()) return m_Fighter.Fight();
  // The fighter has to let go of its controls before the tutorial or a menu uses the same driver.
  m_Fighter.Rest();
  if (TutorialStep() >= 0 && !MsgChackBox::IsShown()) return FollowTutorial(m_Driver);

  ReadAndPress(m_Driver, kReadingSeconds, [this] { return Choose(); });
}

bool SteadyPlayer::ShouldFight() const {
  if (!m_Skilled || !InArena() || MsgChackBox::IsShown()) return false;
  // In the tutorial it fights only at the gun step, and only until the start button runs; from
  // then on Act hands over to FollowTutorial.
  return TutorialStep() < 0 ||
         (TutorialStep() == kGuideGun && !UIMgr::GuideForm->m_StartGameBtn->IsRunning());
}

// The order of the tests is the priority when several forms are open: a question comes before any
// form, and the home form last. Null means that there is nothing here to press.
Control* SteadyPlayer::Choose() const {
  if (MsgChackBox::IsShown()) return ChooseAnswer();
  if (UIMgr::SettingForm->IsOpen()) return UIMgr::SettingForm->m_BackBtn.Get();
  if (UIMgr::PauseForm->IsOpen()) return UIMgr::PauseForm->m_ResumeBtn.Get();
  if (const GameOverForm& form = *UIMgr::GameOverForm; form.IsOpen()) {
    return (form.m_BackBtn->IsRunning() ? form.m_BackBtn : form.m_HomeBtn).Get();
  }
  if (UIMgr::RandomCardsForm->IsOpen()) {
    Control* card = m_Skilled ? ChooseCard() : nullptr;
    return card ? card : UIMgr::RandomCardsForm->m_NextBtn.Get();
  }
  if (UIMgr::ShopForm->IsOpen()) {
    Control* step = m_Skilled ? ChooseShopStep() : nullptr;
    return step ? step : UIMgr::ShopForm->m_BackBtn.Get();
  }
  if (const HomeForm& form = *UIMgr::HomeForm; form.IsOpen()) {
    // This and ChooseShopStep rest on the same choice of purchase. If they differed, the player
    // could go back and forth between home and shop without buying.
    if (m_Skilled && CanAffordAnything()) return form.BtnIntensify.Get();
    return (form.BtnResume->IsRunning() ? form.BtnResume : form.BtnStart).Get();
  }
  return nullptr;
}

// Yes to every question, and no to every advert but a skilled player's revive.
Control* SteadyPlayer::ChooseAnswer() const {
  const MsgChackBox& box = *MsgChackBox::init;
  const bool yes = !box.m_ADImg->IsActive() || (m_Skilled && Robot().IsDead());
  return (yes ? box.m_YesBtn : box.m_NoBtn).Get();
}

}  // namespace ringfall::playtest
