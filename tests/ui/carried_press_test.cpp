#include "battle/progression/const.h"
#include "cards_fixture.h"
#include "engine/input/input.h"

namespace ringfall {
namespace {

// A player who taps a screen's button in a hurry goes on tapping after the screen has closed: those
// taps were aimed at the screen, and must not work the controls that it uncovered.
class CarriedPressTest : public CardsTest {
 protected:
  // Counts the frames in which the game saw a jump or a push of the stick.
  void WatchPlayInput() {
    afterFrame = [this] {
      m_Jumps += Input::ButtonWentDown("BtnJump");
      m_Pushes += Input::Axis(Const::X_Axis) != 0 || Input::Axis(Const::Y_Axis) != 0;
    };
  }

  int m_Jumps = 0, m_Pushes = 0;
};

TEST_F(CarriedPressTest, AQuickSeriesOfTapsOnNextNeverReachesTheGame) {
  OpenCards({});
  const Vec2 next = Form().m_NextBtn->GetNode().Get<UiRect>().ScreenCenter();
  WatchPlayInput();
  for (int tap = 0; tap < 6; ++tap) {
    FingerDown(1, next);
    RunFrames(2);
    FingerUp(1, next + Vec2{4, 0});
    RunFrames(4);
  }
  EXPECT_FALSE(Form().IsOpen());
  EXPECT_EQ(Game().RoundNum(), 2);
  EXPECT_EQ(m_Jumps, 0);
  RunSeconds(1);
  EXPECT_TRUE(Player().IsGrounded());
  Shot("carried_taps_after_next");

  // Once the player has had time to see the round, the same spot jumps.
  Tap(next);
  EXPECT_EQ(m_Jumps, 1);
  EXPECT_EQ(m_Pushes, 0);
}

TEST_F(CarriedPressTest, APlayerWhoGoesOnTappingQuicklyAfterTheRoundHasBegunJumpsWithinASecond) {
  OpenCards({});
  const Vec2 next = Form().m_NextBtn->GetNode().Get<UiRect>().ScreenCenter();
  Tap(next);
  ASSERT_FALSE(Form().IsOpen());
  WatchPlayInput();
  std::string seen;
  for (int tap = 0; tap < 6; ++tap) {
    RunSeconds(0.25f);
    Tap(next);
    seen += std::exchange(m_Jumps, 0) > 0 ? 'J' : '-';
  }
  EXPECT_EQ(seen, "---JJJ");
}

TEST_F(CarriedPressTest, AFingerOnAButtonWhoseScreenClosesWorksNothingUntilItLifts) {
  OpenCards({});
  const Vec2 next = Form().m_NextBtn->GetNode().Get<UiRect>().ScreenCenter();
  const Vec2 jump = UIMgr::GameForm->m_JumpBtn->ScreenCenter();
  const Vec2 stick = UIMgr::GameForm->m_TouchAera->ScreenCenter();
  WatchPlayInput();
  FingerDown(1, next);
  RunFrames(2);
  Form().NextRound();
  for (const Vec2 point : {jump, stick, stick + Vec2{200, 0}}) {
    FingerMove(1, point);
    RunFrames(3);
  }
  FingerUp(1, stick);
  RunFrames(2);
  EXPECT_EQ(m_Jumps, 0);
  EXPECT_EQ(m_Pushes, 0);

  // A fresh finger works them.
  FingerDown(2, stick);
  RunFrames(1);
  FingerMove(2, stick + Vec2{200, 0});
  RunFrames(2);
  EXPECT_GT(m_Pushes, 0);
}

TEST_F(CarriedPressTest, TheJumpKeyHeldWhileEnterPressesNextJumpsOnlyWhenPressedAnew) {
  OpenCards({});
  WatchPlayInput();
  KeyDown(KeyName::Jump);
  RunFrames(2);
  PressKey(KeyName::Enter);
  ASSERT_FALSE(Form().IsOpen());
  RunSeconds(1);
  KeyUp(KeyName::Jump);
  RunFrames(2);
  EXPECT_EQ(m_Jumps, 0);
  EXPECT_TRUE(Player().IsGrounded());

  PressKey(KeyName::Jump);
  EXPECT_EQ(m_Jumps, 1);
}

}  // namespace
}  // namespace ringfall
