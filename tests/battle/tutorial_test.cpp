/*
 * Plays the tutorial in the real game, by touch and by keys, and checks that it can be neither
 * broken nor left half done. The lessons come in three parts: the controls, the cards after the
 * first round, and the shop at home. The saved step decides which part is due at a launch or a
 * round's end. Most tests jump to a part by setting that step, let a pilot carry out the
 * instructions up to the step of interest, and then do something a player might do wrong. One test
 * goes through all the parts in a row on several screens.
 */
#include "battle/progression/const.h"
#include "enemies/enemy_obj.h"
#include "engine/host/locale.h"
#include "engine/host/prefs.h"
#include "engine/render/camera.h"
#include "harness/tutorial_pilot.h"
#include "support/game_test.h"
#include "ui/forms/game_form.h"
#include "ui/forms/game_over_form.h"
#include "ui/forms/guide_form.h"
#include "ui/forms/home_form.h"
#include "ui/forms/player_assets_form.h"
#include "ui/forms/random_cards_form.h"
#include "ui/forms/shop_form.h"
#include "ui/widgets/guide_mask.h"
#include "ui/widgets/msg_chack_box.h"
#include "ui/widgets/passive_skil_detail.h"
#include "ui/widgets/player_atrb6_poly.h"

namespace ringfall {
namespace {

class TutorialTest : public GameTest {
 protected:
  // The manager's counter runs one ahead of the step on show, so the tests compare steps through
  // this.
  static int Step() { return GameGuideMgr::GuideStep - 1; }
  static PlayerSaveData& Profile() { return PlayerServers::Init().Data; }
  static bool IsGuiding() { return GameGuideMgr::Instance()->IsGuiding; }

  void LaunchAtStep(int step) {
    // The step is set from within the launch, so the game itself decides at start-up which lesson
    // is due.
    Launch([step] { PlayerServers::Init().SetGuideStep(step); });
  }

  static void ExpectNextButtonClearOfTheHole() {
    const GuideForm& form = *UIMgr::GuideForm;
    if (!form.m_NextBtn->IsRunning()) return;
    // Both rectangles are measured in the form's own space, which makes them comparable; y grows
    // upwards, so the button has to lie above the hole.
    const Bounds button = form.m_NextBtn->GetNode().Get<UiRect>().BoundsIn(form.GetNode());
    const Bounds hole = form.m_Mask->_targetArea->BoundsIn(form.GetNode());
    EXPECT_GT(button.min.y, hole.max.y) << "at step " << Step();
  }

  // A frame is drawn whole on the screen, however far it pulses, or lies off it all round: never
  // a stray edge across the screen.
  static void ExpectFrameWholeOrAround() {
    const GuideForm& form = *UIMgr::GuideForm;
    const Node& frame = form.m_Mask->_targetArea->GetNode();
    if (!form.IsOpen() || !frame.IsActiveInHierarchy()) return;
    const Bounds screen = form.GetNode().Get<UiRect>().LocalBounds();
    const Bounds now = form.m_Mask->_targetArea->BoundsIn(form.GetNode());
    for (const float pulse : {1.0f, 1.1f}) {
      // Dividing by the current scale takes out the pulse of this moment before the tested one is
      // applied. A frame 110 wide at scale 1.1 has a half width of 50 at rest and 55 at full
      // pulse.
      const Vec2 half = now.Size() / 2 * pulse / frame.LocalScale().x;
      const Bounds drawn{now.Center() - half, now.Center() + half};
      const bool inside = screen.Contains(drawn.min) && screen.Contains(drawn.max);
      // The other allowed case: the frame is larger than the screen on all sides, so none of its
      // edges shows.
      const bool around = drawn.Contains(screen.min) && drawn.Contains(screen.max);
      EXPECT_TRUE(inside || around) << "at step " << Step() << ", pulsed " << pulse;
    }
  }

  // The lesson on ball charges frames the rings about the robot, wherever it stands.
  static void ExpectChargesFramedAroundThePlayer() {
    const GuideForm& form = *UIMgr::GuideForm;
    if (Step() != kGuideCharges || !form.IsOpen()) return;
    const Bounds hole = form.m_Mask->_targetArea->BoundsIn(form.GetNode());
    constexpr float kRings = 1.2f;
    const Vec3 robot = Player().GetNode().DrawnPosition();
    // Two opposite corners are enough, because a rectangle that contains both contains the whole
    // square between them.
    for (const Vec3 edge : {Vec3(-kRings, -kRings), Vec3(kRings, kRings)}) {
      Vec2 local;
      ASSERT_TRUE(form.GetNode().Get<UiRect>().ScreenToLocal(
          Camera::Main().WorldToScreen(robot + edge), *UIMgr::UICam, local));
      EXPECT_TRUE(hole.Contains(local)) << "the player's rings lie outside the frame";
    }
  }

  // Follows the lesson up to `step`, or to its end.
  void FollowTo(int step = kGuideStepCount) {
    // The limit of 60 turns keeps a lesson that no longer advances from hanging the test. Each
    // turn waits, checks the layout of the step on show, and only then carries it out.
    for (int i = 0; i < 60 && IsGuiding() && Step() < step; ++i) {
      RunSeconds(0.7f);
      Shot("tutorial_" + std::to_string(Step()));
      ExpectNextButtonClearOfTheHole();
      ExpectFrameWholeOrAround();
      ExpectChargesFramedAroundThePlayer();
      FollowTutorial(*this);
    }
    RunSeconds(0.7f);
    // Without an argument the goal is the end of the lesson, not a step number. A fatal failure
    // here leaves only this helper, and the calling test goes on.
    ASSERT_TRUE(step == kGuideStepCount ? !IsGuiding() : Step() == step) << "at step " << Step();
  }

  void OpenCardLesson(const RunEdit& edit = {}) {
    StartQuietRound(edit);
    // Set before the round is ended, so that the card lesson is the one due when the cards open.
    Profile().GuideStep = Const::GuideP1Step;
    Game().CurWave->DoRoundOver();
    ASSERT_TRUE(RunUntil([] { return UIMgr::RandomCardsForm->IsOpen(); }, 6));
    RunSeconds(1);
  }

  void TapWhenShown(const std::function<Handle<Button>()>& button, float seconds = 15) {
    // The button is looked up anew on each try, since its form or box may not exist yet when the
    // wait begins.
    ASSERT_TRUE(RunUntil([&] { return button() && button()->IsRunning(); }, seconds));
    RunSeconds(0.7f);
    Tap(button()->GetNode());
  }
  static Handle<Button> BoxButton(bool yes) {
    // An empty handle tells TapWhenShown to keep waiting until a box appears.
    if (!MsgChackBox::IsShown()) return {};
    return yes ? MsgChackBox::init->m_YesBtn : MsgChackBox::init->m_NoBtn;
  }

  // Stands still and takes no cards until the revive is offered.
  void IdleUntilDead() {
    for (int second = 0; second < 600 && !Player().IsDead(); ++second) {
      RunSeconds(1);
      if (Player().IsDead() || !UIMgr::RandomCardsForm->IsOpen()) continue;
      // A box on top of the cards has to be answered before the button beneath it can be used; yes
      // lets the player move on without buying.
      Tap((MsgChackBox::IsShown() ? BoxButton(true) : UIMgr::RandomCardsForm->m_NextBtn)
              ->GetNode());
    }
    ASSERT_TRUE(Player().IsDead());
  }
};

// One screen size with a language index for Locale::Select.
struct Device {
  int width, height, locale;

  friend std::ostream& operator<<(std::ostream& out, const Device& device) {
    // The text becomes part of the test's name, which may hold only letters, digits and
    // underscores and must be unique. The suffix keeps the two 1280x720 entries apart.
    return out << device.width << "x" << device.height << (device.locale ? "_zh" : "");
  }
};

class FirstStartTest : public TutorialTest, public testing::WithParamInterface<Device> {};

INSTANTIATE_TEST_SUITE_P(Screens, FirstStartTest,
                         testing::Values(Device{1280, 720, 0}, Device{1280, 720, 1},
                                         Device{1024, 768, 1}, Device{2400, 1080, 0}),
                         testing::PrintToStringParamName());

TEST_P(FirstStartTest, NewPlayerGetsToTheShopByTouchAndKeepsEverything) {
  // Has to be set before the launch, whereas the language is chosen in the running game.
  settings.screenSize = Vec2(GetParam().width, GetParam().height);
  Launch();
  Locale::Select(GetParam().locale);
  FollowTo();
  EXPECT_EQ(Profile().GuideStep, Const::GuideP1Step);
  ASSERT_TRUE(RunUntil(IsGuiding, 90)) << "the first round was not won";
  FollowTo();
  EXPECT_EQ(Profile().GuideStep, Const::GuideP2Step);
  EXPECT_EQ(Game().GetCurPlayerData().Level, 1);
  EXPECT_TRUE(Prefs::Has(Const::SaveData));

  IdleUntilDead();
  // Taken while the lost game is still there, to be compared with the coins and the best record
  // later.
  const PlayerRecord lost = Game().GetOverRecord();
  TapWhenShown([] { return BoxButton(false); });
  TapWhenShown([] { return UIMgr::GameOverForm->m_BackBtn; });
  TapWhenShown([] { return UIMgr::GameOverForm->m_HomeBtn; });
  // Each round, skill point and level pays one coin: 3 rounds, 2 points and level 1 would give 6.
  EXPECT_EQ(Profile().CoinNum, lost.RoundNum + lost.SkillPs + lost.PlayerLv);

  ASSERT_TRUE(RunUntil(IsGuiding, 5));
  // Read again once the shop lesson has begun, because coins may be granted for it.
  const int coins = Profile().CoinNum;
  FollowTo();
  TapWhenShown([] { return BoxButton(true); });
  RunSeconds(4);
  // The lesson buys MaxHP's first threshold, lowering it from 4 to 3 at the price listed for 4.
  const int left = coins - Game().GameCfg.CoinCosts.At(4);

  // A second launch shows that the results were really stored and not just held in memory.
  Launch();
  RunSeconds(2);
  EXPECT_FALSE(UIMgr::GuideForm->IsOpen());
  EXPECT_EQ(Profile().GuideStep, Const::GuideP3Step);
  EXPECT_EQ(UIMgr::PlayerAssetsForm->m_CoinTxt->GetText(), std::to_string(left));
  EXPECT_EQ(Profile().PlayerAtrbIntensify.At("MaxHP"), (SkillThresholds{3, 7, 10}));
  EXPECT_EQ(Profile().Record.RoundNum, lost.RoundNum);
  EXPECT_TRUE(UIMgr::HomeForm->IsOpen());
  // The run ended in defeat, so there is nothing to resume.
  EXPECT_FALSE(UIMgr::HomeForm->BtnResume->IsRunning());
}

TEST_F(TutorialTest, ControlsLessonWorksByKeysAndTeachesWhatItSays) {
  LaunchAtStep(4);  // an interrupted lesson starts again
  // The check runs while the key is still down, since crouching and the like last only that long.
  // The wait afterwards lets the move finish before the next one.
  const auto hold = [this](KeyName key, const std::function<void()>& meanwhile) {
    KeyDown(key);
    RunSeconds(0.3f);
    meanwhile();
    KeyUp(key);
    RunSeconds(1.5f);
  };
  // Confirms the step before pressing Enter, so a lesson that moved on by itself is noticed at
  // once.
  const auto next = [this](int step) {
    ASSERT_EQ(Step(), step);
    PressKey(KeyName::Enter);
    RunSeconds(1);
  };
  RunSeconds(1);
  // Jumping has not been taught yet, so during the first step its key must do nothing.
  hold(KeyName::Jump, [] { EXPECT_TRUE(Player().IsGrounded()) << "the mask covers the button"; });
  hold(KeyName::Right, [] { EXPECT_GT(Player().Position().x, 1); });
  next(kGuideMove);
  hold(KeyName::Down, [] { EXPECT_TRUE(Player().IsCrouching()); });
  next(kGuideCrouch);
  hold(KeyName::Jump, [] { EXPECT_TRUE(Player().IsBalling()); });
  next(kGuideJump);
  EXPECT_EQ(Game().AllEnemy.size(), 1u);
  // The move just taught must destroy the one enemy that was put there for practice.
  hold(KeyName::Jump, [] {});
  EXPECT_TRUE(Game().AllEnemy.empty());
  next(kGuideBall);
  RunSeconds(1.2f);
  next(kGuideCharges);
  EXPECT_GT(Player().Position().y, 0);
  // Jump is pressed while Down is held: together they drop the player from above height 0 to below
  // it.
  hold(KeyName::Down, [this] { PressKey(KeyName::Jump); });
  EXPECT_LT(Player().Position().y, 0);
  next(kGuideDrop);
  ASSERT_TRUE(RunUntil([] { return UIMgr::GuideForm->m_GuideOverPanel->IsActive(); }, 10));
  RunSeconds(0.5f);
  Shot("tutorial_done");
  next(kGuideGun);
  EXPECT_TRUE(RunUntil([] { return Game().IsGameRunning(); }, 3));
}

TEST_F(TutorialTest, AnotherWalkerComesWhenTheLastOneDiesOfATouch) {
  Launch();
  FollowTo(kGuideGun);
  ASSERT_FALSE(Game().AllEnemy.empty());
  // Loops over a copy, because a dying enemy may leave the list during the loop.
  for (const auto& enemy : std::vector(Game().AllEnemy)) enemy->KilledByTouchPlayer();
  // The closing panel can still appear only if the lesson goes on after a death that the gun did
  // not cause.
  EXPECT_TRUE(RunUntil([] { return UIMgr::GuideForm->m_GuideOverPanel->IsActive(); }, 15));
  RunSeconds(3);
  EXPECT_TRUE(Game().AllEnemy.empty());
}

TEST_F(TutorialTest, ReleaseThatPressedNothingDoesNotAdvance) {
  const auto slideIntoHole = [this](int step) {
    FollowTo(step);
    // The finger goes down outside the hole and comes up inside it, so no button was pressed from
    // start to finish.
    Swipe({640, 715}, TutorialHoleCenter());
    RunSeconds(0.2f);
    EXPECT_EQ(Step(), step);
  };
  OpenCardLesson();
  for (int step : {kGuideSelectCard, kGuideBuyCard, kGuideOpenDetail}) slideIntoHole(step);
  FollowTo(kGuideReadDetail);
  // This step is for reading, so a tap in the hole must not move it on either.
  Tap(TutorialHoleCenter());
  EXPECT_EQ(Step(), kGuideReadDetail);

  LaunchAtStep(Const::GuideP2Step);
  RunSeconds(1);
  slideIntoHole(kGuideOpenShop);
}

TEST_F(TutorialTest, DetailPopupGoesWithItsLesson) {
  OpenCardLesson();
  // The same popup is watched throughout: it opens for the step that explains it and has to be
  // gone by the time the next round is offered.
  const PassiveSkilDetail& popup = *UIMgr::GameForm->Player6Poly->m_PSDetail;
  FollowTo(kGuideReadDetail);
  EXPECT_TRUE(popup.IsOpen());
  FollowTo(kGuideNextRound);
  EXPECT_FALSE(popup.IsOpen());
}

TEST_F(TutorialTest, NothingCanBePressedBetweenTheShopLessonsSteps) {
  // A lesson interrupted at a later step starts over, so the launch leads to the shop lesson's
  // beginning.
  LaunchAtStep(kGuideBuyLevel);
  // Until the guide appears, taps on Start and the Enter key must not take the player off the home
  // screen.
  while (!IsGuiding()) {
    Tap(UIMgr::HomeForm->BtnStart->GetNode());
    PressKey(KeyName::Enter);
    ASSERT_TRUE(UIMgr::HomeForm->IsOpen());
  }
  for (int step : {kGuidePickLevel, kGuideBuyLevel}) {
    FollowTutorial(*this);
    ASSERT_EQ(Step(), step);
    // The step has already advanced, but its guide is not open yet. In that gap neither the back
    // button nor Escape may close the shop.
    while (!UIMgr::GuideForm->IsOpen()) {
      Tap(UIMgr::ShopForm->m_BackBtn->GetNode());
      PressKey(KeyName::Escape);
      ASSERT_TRUE(UIMgr::ShopForm->IsOpen());
    }
  }
}

TEST_F(TutorialTest, ShopStepsTakeAShakyTapAndSurviveASwipe) {
  LaunchAtStep(Const::GuideP2Step);
  RunSeconds(1);
  FollowTo(kGuidePickLevel);
  RunSeconds(0.5f);
  const Vec2 target = TutorialHoleCenter();
  // A long swipe neither counts as a press nor carries the target away: two seconds later it must
  // be back within one unit.
  Swipe(target, target - Vec2{400, 0});
  RunSeconds(2);
  EXPECT_EQ(Step(), kGuidePickLevel);
  EXPECT_NEAR(TutorialHoleCenter().x, target.x, 1);
  // The finger slips by only 5 units (4 across, 3 up), which still has to count as a tap.
  Swipe(target, target + Vec2{4, 3});
  EXPECT_EQ(Step(), kGuideBuyLevel);
}

TEST_F(TutorialTest, ShopLessonEndsWhenItsUpgradeIsAlreadyBought) {
  Launch([] {
    // With the threshold already lowered there is nothing left for the lesson to buy, so it must
    // finish without asking for a purchase.
    PlayerServers::Init().AddPlayerAtrbIntensify(PlayerAtrbType::MaxHP, 0);
    PlayerServers::Init().SetGuideStep(Const::GuideP2Step);
  });
  ASSERT_TRUE(RunUntil(IsGuiding, 1));
  FollowTo();
  EXPECT_EQ(Profile().GuideStep, Const::GuideP3Step);
  EXPECT_FALSE(MsgChackBox::IsShown());
}

TEST_F(TutorialTest, CardLessonIsSkippedWhenNoCardIsDealt) {
  // At the highest level no card is dealt, so the lesson would have nothing to point at. It still
  // counts as done, or it would be due again.
  OpenCardLesson([](PlayerData& run) { run.Level = Const::PlayerMaxLv; });
  EXPECT_FALSE(UIMgr::GuideForm->IsOpen());
  EXPECT_EQ(Profile().GuideStep, Const::GuideP2Step);
}

}  // namespace
}  // namespace ringfall
