/*
 * Checks where the home screen leads: to a new game, the saved run or the shop lesson, depending
 * on the saved state that a launch finds. Each test prepares that state, launches, and then works
 * the buttons by taps or keys. Enter continues when there is a save and starts a new game when
 * there is none.
 */
#include "engine/host/locale.h"
#include "engine/host/prefs.h"
#include "ui/forms/game_form.h"
#include "ui/forms/guide_form.h"
#include "ui/forms/shop_form.h"
#include "ui/menu_test.h"

namespace ringfall {
namespace {

class HomeFormTest : public MenuTest {
 protected:
  void LaunchWithSavedRun() {
    // Starting at round 5 leaves a save, which the launch after it finds.
    StartAtRound(5, [](PlayerData& run) { run.Level = 7; });
    Launch();
  }
};

TEST_F(HomeFormTest, WithoutASavedRunEnterStartsAtOnce) {
  LaunchAtHome();
  EXPECT_FALSE(Shown(Home().BtnResume));
  PressKey(KeyName::Enter);
  EXPECT_TRUE(UIMgr::GameForm->IsOpen());
  EXPECT_FALSE(Home().IsOpen() || UIMgr::PlayerAssetsForm->IsOpen());
  EXPECT_EQ(sdk.CountEvents("GameStart_Click"), 1);
}

TEST_F(HomeFormTest, EnterContinuesTheSavedRunAlsoAfterADeclinedNewGame) {
  LaunchWithSavedRun();
  EXPECT_EQ(Home().m_LvTxt->GetText(), "Round 5 · Level 7");
  Locale::Select(1);
  EXPECT_NE(Home().m_LvTxt->GetText(), "Round 5 · Level 7");
  Press(Home().BtnStart);
  PressKey(KeyName::Escape);
  EXPECT_TRUE(Home().IsOpen());
  EXPECT_FALSE(MsgChackBox::IsShown());

  PressKey(KeyName::Enter);
  EXPECT_TRUE(UIMgr::GameForm->IsOpen());
  EXPECT_EQ(Game().RoundNum(), 5);
}

TEST_F(HomeFormTest, ANewGameConfirmedByTapOrEnterReplacesTheSavedRun) {
  for (const bool byKey : {false, true}) {
    SCOPED_TRACE(byKey ? "Enter" : "tap");
    LaunchWithSavedRun();
    Press(Home().BtnStart);
    // Asking alone costs nothing: the save goes after the yes.
    EXPECT_TRUE(Prefs::Has(Const::SaveData));
    if (byKey) {
      PressKey(KeyName::Enter);
    } else {
      Answer(true);
    }
    EXPECT_FALSE(Prefs::Has(Const::SaveData));
    EXPECT_TRUE(UIMgr::GameForm->IsOpen());
    EXPECT_EQ(Game().RoundNum(), 1);
  }
}

TEST_F(HomeFormTest, TheShopLessonGivesAPoorPlayerAWholePrice) {
  // Steps 12 and 14 bring the lesson, 11 and 15 do not. In the lesson 5 coins become 15, a gift of
  // 10, while a player who already has 10 gets nothing.
  const struct {
    int step, coins, coinsAfter;
    bool lesson;
  } cases[] = {{11, 5, 5, false}, {12, 5, 15, true}, {14, 10, 10, true}, {15, 5, 5, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.step);
    LaunchWithCoins(c.coins, c.step);
    RunSeconds(0.6f);
    EXPECT_EQ(Counter(), std::to_string(c.coinsAfter));
    EXPECT_EQ(UIMgr::GuideForm->IsOpen(), c.lesson);
    EXPECT_EQ(Profile().GuideStep, c.lesson ? Const::GuideP2Step : c.step);
  }
}

TEST_F(HomeFormTest, NothingLeavesTheScreenWhileTheShopLessonIsOnItsWay) {
  LaunchWithCoins(0, Const::GuideP2Step);
  // These presses come before the lesson has opened and must do nothing, even on the button that
  // opens the shop once it has.
  for (const auto& button : {Home().BtnStart, Home().BtnSetting, Home().BtnIntensify})
    Press(button);
  PressKey(KeyName::Enter);
  EXPECT_TRUE(Home().IsOpen());
  RunSeconds(0.6f);
  Press(Home().BtnIntensify);
  EXPECT_TRUE(UIMgr::ShopForm->IsOpen());
}

}  // namespace
}  // namespace ringfall
