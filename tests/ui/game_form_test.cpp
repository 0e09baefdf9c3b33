/*
 * Drives the form shown during a round and reads back what its widgets display. Tests call the
 * form's methods directly or send fingers, keys and hits, then let simulated time pass before they
 * look. Texts, bars and fades are animated, so the lengths passed to RunSeconds are part of what
 * is being checked.
 */
#include "ui/forms/game_form.h"

#include "battle/progression/const.h"
#include "enemies/enemy_obj.h"
#include "engine/host/locale.h"
#include "engine/render/camera.h"
#include "engine/time/clock.h"
#include "support/game_test.h"
#include "ui/forms/pause_form.h"
#include "ui/widgets/shape_line_sld.h"

namespace ringfall {
namespace {

class GameFormTest : public GameTest {
 protected:
  static GameForm& Form() { return *UIMgr::GameForm; }
  // Empty while the line is hidden.
  static std::string Title() {
    const Text& title = *Form().m_RoundTitleTxt;
    return title.IsRunning() ? title.GetText() : "";
  }
  // The special upgrades' descriptions that are on screen, from top to bottom.
  static std::vector<std::string> Descriptions() {
    std::vector<std::string> shown;
    for (const Text* text : Form().SPSkillDetailHolder->GetAllBelow<Text>()) {
      if (text->IsRunning()) shown.push_back(text->GetText());
    }
    return shown;
  }
};

TEST_F(GameFormTest, ShowsNumbersAsAPlayerReadsThem) {
  StartQuietRound();
  // Numbers show at most one decimal and drop it when it is zero: 4.54 reads 4.5, while 5 and 10
  // stay whole.
  Form().ShowPlayerHP(4.54f, 10, false);
  EXPECT_EQ(Form().m_PlayerHPTxt->GetText(), "4.5/10");
  Form().ShowPlayerHP(5, 7.5f, false);
  EXPECT_EQ(Form().m_PlayerHPTxt->GetText(), "5/7.5");
  Form().ShowPlayerExp(3, 10);
  EXPECT_EQ(Form().m_PlayerExpTxt->GetText(), "3/10");
  EXPECT_FLOAT_EQ(Form().m_PlayerExpSld->Value(), 0.3f);

  // 2.26 is rounded to 2.3. The later call with 0.1 leaves that text standing, so the last moment
  // of a countdown does not replace the line.
  Form().SetHoldCountDown(2.26f);
  Form().SetHoldCountDown(0.1f);
  EXPECT_EQ(Title(), "2.3");
}

TEST_F(GameFormTest, TheBannerCountsDownToTheCardsUnlessCancelled) {
  StartQuietRound();
  EXPECT_EQ(Title(), "Defeat 9999 enemies");
  const Task over = Form().ShowRoundOverTxt({});
  // The 0.7 s keeps each look away from the moment the text changes: the five looks fall at 0.7,
  // 1.7, 2.7, 3.7 and 4.7 s, and the task has ended by 5.7 s.
  RunSeconds(0.7f);
  Shot("round_over");
  for (const char* title : {"Round clear!", "Upgrade countdown: 3", "Upgrade countdown: 2",
                            "Upgrade countdown: 1", "Upgrade countdown: 0"}) {
    EXPECT_EQ(Title(), title);
    EXPECT_EQ(Form().m_RoundTitleTxt->GetNode().opacity, 1) << "every number of the count shows";
    EXPECT_TRUE(over.IsRunning());
    RunSeconds(1);
  }
  EXPECT_TRUE(over.IsComplete());
  EXPECT_EQ(Title(), "");

  // Cancelled before any time passes, the banner stops at its first text. Six seconds are longer
  // than the uncancelled one took, so a count that went on would show here.
  CancelSource round;
  const Task cut = Form().ShowRoundOverTxt(round.Token());
  round.Cancel();
  RunSeconds(6);
  EXPECT_FALSE(cut.IsComplete());
  EXPECT_EQ(Title(), "Round clear!");
}

TEST_F(GameFormTest, TheStickGoesUnderTheFingerAndBackOnEveryScreen) {
  for (const Vec2 screen : {Vec2{1024, 768}, Vec2{2400, 1080}}) {
    settings.screenSize = screen;
    StartQuietRound();
    const Vec2 rest = Form().m_JsTrans->ScreenCenter();
    const Vec2 landing = screen * 0.4f;
    FingerDown(0, landing);
    // The finger moves 200 px down, yet the stick's centre must still be where it landed: it goes
    // to the finger once and does not trail it.
    FingerMove(0, landing - Vec2{0, 200});
    RunFrames(3);
    EXPECT_LT(Distance(Form().m_JsTrans->ScreenCenter(), landing), 1);
    EXPECT_FALSE(Form().m_JsIner->IsRunning());
    EXPECT_TRUE(Form().m_DownIcon->IsActive());

    // The finger is still down, so the stick's return, the zero axis and the hidden arrow come
    // from pausing rather than from a release.
    PressKey(KeyName::Escape);
    EXPECT_LT(Distance(Form().m_JsTrans->ScreenCenter(), rest), 1) << "pausing lets go of it";
    EXPECT_EQ(Input::Axis(Const::Y_Axis), 0);
    EXPECT_FALSE(Form().m_JsArrow->GetNode().IsActive());
  }
}

TEST_F(GameFormTest, TheSticksArrowSnapsToFourDirections) {
  LaunchAtHome();
  // The near-diagonal pushes mark the borders between directions. An exact diagonal belongs to the
  // direction clockwise of it: up-left gives up, up-right right, down-right down and down-left
  // left, while {-1, 0.97} already falls to left.
  const std::pair<Vec2, Vec3> kCases[] = {
      {{-1, 1}, kUp},   {{-1, 0.97f}, -kRight}, {{-1, -1}, -kRight}, {{0, -1}, kDown},
      {{1, -1}, kDown}, {{1, -0.97f}, kRight},  {{1, 1}, kRight},    {{0.97f, 1}, kUp},
  };
  for (const auto& [push, arrow] : kCases) {
    Form().OnJsMove(push.Normalized(), push);
    EXPECT_LT(Distance(Form().m_JsArrow->GetNode().Up(), arrow), 0.01f) << push.x << "," << push.y;
  }
}

TEST_F(GameFormTest, PausingSwapsTheControlsForTheDescriptions) {
  StartQuietRound([](PlayerData& run) { run.ExtraUpgrads[UpgradeType::CrouchSSpeedUp] = true; });
  const std::string taken = "Shoot faster while crouching";
  EXPECT_TRUE(Descriptions().empty());

  Tap(Form().m_PauseBtn->GetNode());
  EXPECT_EQ(sdk.CountEvents("Pause"), 1);
  EXPECT_FALSE(Form().m_JumpBtn->IsRunning());
  Form().SetSPSkillTest(UpgradeType::HitEnBlt);
  EXPECT_EQ(Descriptions(), (std::vector<std::string>{taken, "Each ball kill fires a bullet"}));
  Form().SetSPSkillTestOff(UpgradeType::HitEnBlt);
  EXPECT_EQ(Descriptions(), std::vector{taken});

  RunSeconds(0.5f);
  PressKey(KeyName::Escape);
  EXPECT_TRUE(Descriptions().empty());
  EXPECT_TRUE(Form().m_JumpBtn->IsRunning());
}

TEST_F(GameFormTest, FollowsAChangeOfLanguageInMidRound) {
  StartQuietRound([](PlayerData& run) { run.ExtraUpgrads[UpgradeType::CrouchSSpeedUp] = true; });
  Form().OnPauseClick();
  Locale::Select(1);
  EXPECT_EQ(Form().m_RoundNumTxt->GetText(), "第 1 回合");
  EXPECT_EQ(Title(), "击败 9999 个敌人");
  EXPECT_EQ(Descriptions(), std::vector<std::string>{"蹲下时射速更快"});

  // The kill count replaces the goal in the title line, and a change of language must not bring
  // the goal back.
  Form().ShowKilled(7, 20);
  Locale::Select(0);
  EXPECT_EQ(Title(), "7/20");
}

TEST_F(GameFormTest, ThePauseButtonDoesNothingForADeadPlayer) {
  StartQuietRound([](PlayerData& run) { run.PlayerHP = 0.1f; });
  Spawn("Enemy", Game().GetPlayerPos());
  ASSERT_TRUE(RunUntil([] { return Player().IsDead(); }, 3));
  // Calling the handler directly, without a tap, shows that the refusal lies in it and not in a
  // button that cannot be reached.
  Form().OnPauseClick();
  EXPECT_FALSE(UIMgr::PauseForm->IsOpen());
  EXPECT_TRUE(Form().m_PlayerCtrlUI->IsActive());
  EXPECT_EQ(sdk.CountEvents("Pause"), 0);
}

// The revive offer stops time while the trail of the last hit is still on its way down.
TEST_F(GameFormTest, TheHealthBarIsEmptyAtZero) {
  StartQuietRound([](PlayerData& run) { run.PlayerHP = 2; });
  const ShapeLineSld& bar = *Form().m_PlayerHPSld;
  // Opacity multiplies down the tree, so a faded parent hides the line as well; a line whose ends
  // meet has no length to see.
  const auto drawn = [](const Line& line) {
    float opacity = 1;
    for (const Node* node = &line.GetNode(); node; node = node->Parent()) opacity *= node->opacity;
    return line.IsRunning() && opacity > 0 && !NearlyEqual(line.start, line.end);
  };
  Player().TakeDmg(1, -1);
  RunSeconds(1);
  Player().TakeDmg(1, -1);
  // Until the offer stops time, the trail of the last hit shrinks to the start as any bar's does.
  RunSeconds(0.7f);
  ASSERT_GT(Clock::TimeScale(), 0);
  EXPECT_TRUE(drawn(*bar.SubValueDisc));
  RunSeconds(0.8f);
  ASSERT_EQ(Clock::TimeScale(), 0);
  ASSERT_EQ(Form().m_PlayerHPTxt->GetText(), "0/10");
  Shot("health_empty");
  EXPECT_FALSE(drawn(*bar.ValueDisc));
  EXPECT_FALSE(drawn(*bar.SubValueDisc));
}

TEST_F(GameFormTest, ASecondHitRestartsTheFlash) {
  StartQuietRound();
  const Color& flash = Form().m_PlayerHurtImg->color;
  Form().ShowPlayerHurt();
  RunSeconds(0.3f);
  Form().ShowPlayerHurt();
  RunSeconds(0.2f);
  // This is 0.5 s after the first hit and 0.2 s after the second. A flash is over within 0.45 s,
  // as the last check shows, so this strength must come from the second.
  EXPECT_GT(flash.a, 0.8f);
  RunSeconds(0.25f);
  EXPECT_EQ(flash.a, 0);
}

TEST_F(GameFormTest, TheHoldArrowRidesTheBarAndTheRewardIsFoundBehindItsPack) {
  StartQuietRound();
  Form().ActHoldUI();
  Form().SetHoldProgess(0.5f, false);
  const Node& arrow = Form().m_Arrow->GetNode();
  EXPECT_LT(Distance(arrow.Position(), Form().m_HolderSld->GetNode().Position()), 0.01f);
  EXPECT_LT((arrow.Rotation() * kRight).x, 0);

  const Vec3 behind = Form().GetExpPackUIPos(0);
  const Vec2 pack = Form().m_ExpPack.Holder->Get<UiRect>().ScreenCenter();
  EXPECT_LT(Distance(Camera::Main().WorldToScreen(behind), pack), 1);

  CancelSource round;
  // Here cancelling does not leave the display up, unlike the round banner: the reward is still
  // there at 2.4 s and the whole hold display is gone by 2.6 s.
  Form().ShowHoldOverTxt(round.Token());
  round.Cancel();
  RunSeconds(2.4f);
  EXPECT_TRUE(Form().m_ExpPack.Vaule->IsActiveInHierarchy());
  RunSeconds(0.2f);
  EXPECT_FALSE(Form().m_HoldUIObj->IsActive());
}

TEST_F(GameFormTest, TheBossBarsFadeWhileTheBossIsBehindThem) {
  StartQuietRound();
  // Aside, since the bars give way to the robot's rings as well.
  Player().GetNode().Place({10, -1.3f, 0});
  Form().SetBossUIAct(true);
  const Node& bars = *Form().m_BossUIObj;
  EnemyObj& boss = Spawn("EnemyFlyBoss", {0, -5.5f, 0});
  RunSeconds(0.5f);
  Shot("boss_behind_bars");
  EXPECT_LT(bars.opacity, 0.5f);
  boss.GetNode().SetPosition({0, 4, 0});
  RunSeconds(0.5f);
  EXPECT_EQ(bars.opacity, 1);
}

// At 16:9 the ends of the floor lie under the stick and the jump button.
TEST_F(GameFormTest, ThePadsFadeWhileTheRobotIsBehindThem) {
  StartQuietRound();
  const Node& stick = Form().m_JsTrans->GetNode();
  const Node& jump = Form().m_JumpBtn->GetNode();
  for (const auto& [x, faded] : {std::pair{14.f, &jump}, std::pair{-14.f, &stick}}) {
    Player().GetNode().SetPosition({x, -1.3f, 0});
    RunSeconds(0.5f);
    EXPECT_LT(faded->opacity, 0.5f) << "at x " << x;
    // The other pad. On the second pass it is the jump button, which faded on the first, so this
    // also checks that it came back.
    EXPECT_EQ((faded == &jump ? stick : jump).opacity, 1) << "at x " << x;
  }
  Shot("pad_gives_way");
  Player().GetNode().SetPosition({0, -1.3f, 0});
  RunSeconds(0.5f);
  EXPECT_EQ(stick.opacity, 1);
  EXPECT_EQ(jump.opacity, 1);
}

TEST_F(GameFormTest, EveryBossesShieldGrowsFromTheMiddle) {
  StartQuietRound();
  const ShapeLineSld& shield = *Form().m_BossShieldSld;
  // The second boss finds the shield as the first one left it, at half and hidden, and it must
  // still fill outward from the middle.
  for (int boss = 0; boss < 2; ++boss) {
    Form().SetBossUIAct(true);
    Form().StartBossHPUI();
    RunSeconds(1);
    EXPECT_GT(shield.ValueDisc->end.x, 0);
    EXPECT_NEAR(shield.ValueDisc->start.x, -shield.ValueDisc->end.x, 0.01f);
    EXPECT_EQ(shield.SubValueDisc->start, shield.SubValueDisc->end);
    RunSeconds(1.1f);
    Form().SetBossShield(0.5f);
    Form().SetBossUIAct(false);
  }
}

}  // namespace
}  // namespace ringfall
