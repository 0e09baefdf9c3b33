/*
 * Plays the game by a fixed set of choices, with no chance involved. Act either stays on a held
 * screen, follows the tutorial, or lets Choose name the control to press for the form that is
 * open. Two flags, cleared by Launch, limit it to one change of the music and one purchase for
 * each launch, and a third makes it stay where it is.
 */
#include "playtest/scripted_player.h"

#include <fmt/core.h>

#include <algorithm>

#include "harness/tutorial_pilot.h"
#include "playtest/menu_reading.h"
#include "playtest/spending.h"
#include "playtest/view.h"
#include "ui/forms/game_over_form.h"
#include "ui/forms/home_form.h"
#include "ui/forms/pause_form.h"
#include "ui/forms/random_cards_form.h"
#include "ui/forms/setting_form.h"
#include "ui/forms/shop_form.h"
#include "ui/ui_mgr.h"
#include "ui/widgets/msg_chack_box.h"
#include "ui/widgets/upgrade_panel.h"

namespace ringfall::playtest {
namespace {

constexpr float kReadingSeconds = 0.4f;
// How far the music's slider is moved, as a share of the screen's width.
constexpr float kDragShare = 0.05f;

}  // namespace

void ScriptedPlayer::Launch() {
  m_Driver.Launch();
  m_Tuned = m_Shopped = m_Holding = false;
  const bool saved = Game().HasSaveData();
  // GameRound counts from zero: a stored 4 is told as round 5.
  fmt::print("launched with {}\n",
             saved ? fmt::format("a run at round {}", Game().AutoSaveData.GameRound + 1)
                   : std::string("no run"));
}

void ScriptedPlayer::Act() {
  // Goes on running frames, one at a time, so that a signal to quit is still noticed after each.
  if (m_Holding) return m_Driver.RunFrames(1);
  // A message box over the tutorial has to be answered first, which is left to Choose.
  if (TutorialStep() >= 0 && !MsgChackBox::IsShown()) return FollowTutorial(m_Driver);
  ReadAndPress(m_Driver, kReadingSeconds, [this] { return Choose(); });
}

void ScriptedPlayer::Hold(const std::string& screen, const std::string& news) {
  if (m_HoldOn != screen) return;
  m_Holding = true;
  fmt::print("holding on {}{}\n", screen, news);
}

// The order of the tests is the order of precedence when several forms are open, with the message
// box before all others. Null means that there is nothing to press now.
Control* ScriptedPlayer::Choose() {
  if (MsgChackBox::IsShown()) {
    const MsgChackBox& box = *MsgChackBox::init;
    // A question that shows m_ADImg is declined; any other is accepted, including the one that
    // follows a purchase.
    return (box.m_ADImg->IsActive() ? box.m_NoBtn : box.m_YesBtn).Get();
  }
  if (const SettingForm& form = *UIMgr::SettingForm; form.IsOpen()) {
    if (m_Tuned) return form.m_BackBtn.Get();
    const Vec2 centre = form.m_MusicSld->KeyPressPoint();
    // The first call in the settings drags the slider to the left, by 50 on a screen 1000 wide,
    // and presses nothing. The next call finds m_Tuned set and goes back.
    m_Driver.Swipe(centre, centre - Vec2{kDragShare * m_Driver.settings.screenSize.x, 0});
    m_Tuned = true;
    Hold("settings", fmt::format(", music at {}", form.m_MusicSld->Value()));
    return nullptr;
  }
  if (UIMgr::PauseForm->IsOpen()) return UIMgr::PauseForm->m_ResumeBtn.Get();
  if (const GameOverForm& form = *UIMgr::GameOverForm; form.IsOpen()) {
    Hold("game-over", fmt::format(", reward {}", form.Reward()));
    // Without this the press would leave the screen that it has just begun to hold.
    if (m_Holding) return nullptr;
    return (form.m_BackBtn->IsRunning() ? form.m_BackBtn : form.m_HomeBtn).Get();
  }
  if (UIMgr::RandomCardsForm->IsOpen()) {
    Control* card = ChooseCard();
    return card ? card : UIMgr::RandomCardsForm->m_NextBtn.Get();
  }
  if (UIMgr::ShopForm->IsOpen()) {
    Control* step = m_Shopped ? nullptr : ChooseShopStep();
    if (!step) return UIMgr::ShopForm->m_BackBtn.Get();
    // One purchase a launch: after the press on its button come the question and the effect.
    const auto isBuyButton = [step](const Handle<UpgradePanel>& panel) {
      return panel->m_GetBetterBtn.Get() == step;
    };
    // Steps that only lead to a buy button, or a button out of reach, leave the flag false, so the
    // shopping goes on.
    m_Shopped = CanReach(*step) && std::ranges::any_of(UIMgr::ShopForm->m_Panels, isBuyButton);
    return step;
  }
  if (UIMgr::HomeForm->IsOpen()) return ChooseAtHome();
  return nullptr;
}

Control* ScriptedPlayer::ChooseAtHome() {
  const HomeForm& home = *UIMgr::HomeForm;
  // Settings and shop come before the game. When nothing can be afforded m_Shopped stays false, so
  // a later visit, perhaps with a reward in hand, can still lead to the shop.
  if (!m_Tuned) return home.BtnSetting.Get();
  if (!m_Shopped && CanAffordAnything()) return home.BtnIntensify.Get();
  if (home.BtnResume->IsRunning()) {
    fmt::print("continue at round {}\n", Game().AutoSaveData.GameRound + 1);
    return home.BtnResume.Get();
  }
  return home.BtnStart.Get();
}

}  // namespace ringfall::playtest
