/*
 * Gives the menu tests their fixture: state is read straight from the forms and the profile, while
 * controls are worked by taps.
 */
#pragma once

#include "battle/progression/const.h"
#include "support/game_test.h"
#include "ui/forms/home_form.h"
#include "ui/forms/player_assets_form.h"
#include "ui/widgets/msg_chack_box.h"
#include "ui/widgets/msg_pop.h"

namespace ringfall {

// The game, with shorthands for the screens between games.
class MenuTest : public GameTest {
 protected:
  static HomeForm& Home() { return *UIMgr::HomeForm; }
  static PlayerSaveData& Profile() { return PlayerServers::Init().Data; }
  static std::string Counter() { return UIMgr::PlayerAssetsForm->m_CoinTxt->GetText(); }
  // Active through the whole chain of parents, so a part on a hidden page does not count.
  static bool Shown(const auto& part) { return part->GetNode().IsActiveInHierarchy(); }

  void LaunchWithCoins(int coins, int guideStep = Const::GuideP3Step) {
    Launch([&] {
      PlayerServers::Init().SetCoin(coins);
      PlayerServers::Init().SetGuideStep(guideStep);
    });
  }
  void Press(const auto& control) { Tap(control->GetNode()); }
  void Answer(bool yes) {
    // Returns here when no question is up, before the box is used.
    ASSERT_TRUE(MsgChackBox::IsShown());
    Press(yes ? MsgChackBox::init->m_YesBtn : MsgChackBox::init->m_NoBtn);
  }
};

}  // namespace ringfall
