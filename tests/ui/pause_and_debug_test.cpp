/*
 * Checks the pause menu with its chart, and the cheats of the debug panel. PauseTest goes in and
 * out of the menu by keys and taps and asks the canvas what a touch would reach. DebugFormTest
 * turns on the SDK's debug flag in its constructor and taps the panel's buttons, also at moments
 * when a cheat must have no effect.
 */
#include "engine/time/clock.h"
#include "ui/cards_fixture.h"
#include "ui/forms/gm_form.h"
#include "ui/forms/home_form.h"
#include "ui/forms/pause_form.h"
#include "ui/forms/setting_form.h"

namespace ringfall {
namespace {

class PauseTest : public CardsTest {
 protected:
  static PauseForm& Menu() { return *UIMgr::PauseForm; }
  static bool ChartTakesTouches() { return Canvas::Current().CanReach(*Axis(MaxHP).SkilBtn); }
  void Escape() {
    PressKey(KeyName::Escape);
    RunSeconds(0.4f);
  }
};

TEST_F(PauseTest, EscapePausesLeavesTheSettingsAndResumes) {
  StartAtRound(3);
  EXPECT_EQ(Canvas::Current().Pick(Chart().GetBtnRect(MaxHP).ScreenCenter()), nullptr);
  Escape();
  Shot("pause");
  EXPECT_EQ(Clock::TimeScale(), 0);
  EXPECT_EQ(Menu().RoundTxt->GetText(), "Round 3");
  EXPECT_FALSE(Canvas::Current().CanReach(*UIMgr::GameForm->m_PauseBtn));

  Press(*Menu().m_SettingBtn);
  EXPECT_TRUE(UIMgr::SettingForm->IsOpen());
  // Closes the settings alone; the menu stays, as the tap on its chart below shows.
  Escape();
  EXPECT_FALSE(UIMgr::SettingForm->IsOpen());
  Press(*Axis(MaxHP).SkilBtn);
  EXPECT_TRUE(Chart().m_PSDetail->IsOpen());

  // Pressed without the 0.4 s of Escape(), so that the chart is still shrinking when the touch
  // area is checked.
  PressKey(KeyName::Escape);
  EXPECT_EQ(Clock::TimeScale(), 1);
  EXPECT_FALSE(Menu().IsOpen() || Chart().m_PSDetail->IsOpen());
  const Node* underThumb = Canvas::Current().Pick(UIMgr::GameForm->m_JsTrans->ScreenCenter());
  EXPECT_EQ(underThumb, &UIMgr::GameForm->m_TouchAera->GetNode()) << "while the chart shrinks";
}

TEST_F(PauseTest, GoingHomeReportsTheRoundAndTheNextGameHasASmallChart) {
  StartAtRound(3);
  Escape();
  ASSERT_TRUE(ChartTakesTouches());
  Press(*Menu().m_HomeBtn);
  EXPECT_EQ(sdk.CountEvents("PauseBackHome_Round3"), 1);
  EXPECT_TRUE(UIMgr::HomeForm->IsOpen());

  UIMgr::HomeForm->ResumeGame();
  RunFrames(2);
  EXPECT_FALSE(ChartTakesTouches());
  EXPECT_LT(Chart().GetNode().LocalScale().x, 1);
}

class DebugFormTest : public CardsTest {
 protected:
  DebugFormTest() { sdk.debug = true; }

  void Cheat(const std::string& name) {
    // Toggle is tapped just when the panel is closed, so several cheats in a row find it open.
    if (!UIMgr::GMForm->m_Panel->IsActive()) Tap(Ui("GMForm/Toggle"));
    Tap(Ui("GMForm/Panel/" + name));
  }
  void SkipTo(const std::string& round) {
    UIMgr::GMForm->m_Inpfld->SetText(round);
    Cheat("Skip");
  }
};

TEST_F(DebugFormTest, OutsideAGameOnlyTheCoinsWork) {
  LaunchAtHome();
  const float hp = Player().CurHP();
  for (const char* name : {"Win", "Points", "Heal", "Hurt", "Coins"}) Cheat(name);
  SkipTo("5");
  RunSeconds(2);
  EXPECT_EQ(Game().RoundNum(), 1);
  EXPECT_EQ(Game().GetPlayerSPs(), 0);
  EXPECT_EQ(Player().CurHP(), hp);
  EXPECT_EQ(PlayerServers::Init().Data.CoinNum, 500);
}

TEST_F(DebugFormTest, ChangesThePlayerAndSkipsOnlyToARealRound) {
  StartRun({});
  Cheat("Hurt");
  Cheat("Heal");
  EXPECT_EQ(Player().CurHP(), 7);
  RunSeconds(1);  // until the player can be hurt again
  Game().PauseGame();
  // The player can be hurt again by now, so it is the pause that keeps the 7.
  Cheat("Hurt");
  EXPECT_EQ(Player().CurHP(), 7);
  UIMgr::PauseForm->OnResumeClick();
  // None of these is a whole number from 1 up, and the round must go on unchanged, even for 2x and
  // 1.5, which begin with a digit.
  for (const char* text : {"", "0", "-3", "2x", "1.5"}) {
    SkipTo(text);
    ASSERT_TRUE(Game().IsGameRunning() && Game().RoundNum() == 1) << text;
  }

  // This skip wins the round and makes 12 the next one; the two later tries at 7 must not change
  // that.
  SkipTo("12");
  SkipTo("7");  // too late: the round is won
  ASSERT_TRUE(RunUntil([] { return Form().IsOpen(); }, 10));
  Form().NextRound();
  SkipTo("7");  // too early: the intro is running
  EXPECT_EQ(Game().RoundNum(), 12);

  Cheat("Points");
  EXPECT_TRUE(RunUntil([] { return Game().GetPlayerSPs() == 5; }, 2));
}

}  // namespace
}  // namespace ringfall
