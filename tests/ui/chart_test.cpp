/*
 * Tests the six-axis chart of the player's attributes: its scale, ticks, colours, red dots,
 * previews and popup. The helpers read positions from the drawn shapes, and Change alters a level
 * behind the cards' back and redraws the chart. The expected lengths follow from two scales, 20
 * units a level while the levels are low and 10 once one has passed its first threshold.
 */
#include "engine/render/shapes.h"
#include "ui/cards_fixture.h"

namespace ringfall {
namespace {

class ChartTest : public CardsTest {
 protected:
  using Ticks = std::vector<float>;

  static Ticks TicksOf(PlayerAtrbType type) {
    Ticks shown;
    for (const Handle<Node>& tick : Axis(type).SkilGridObjs) {
      // Ticks that are not needed are hidden, not removed, so the inactive ones are left out.
      if (tick->IsActive()) shown.push_back(tick->LocalPosition().x);
    }
    return shown;
  }
  static float Reach(const Polygon& polygon, PlayerAtrbType type) {
    return polygon.points[Chart().GetAtrbID(type)].Length();
  }
  static void Change(PlayerAtrbType type, int levels) {
    Player().PGRData().UpgradeAtrb(type, levels);
    UIMgr::GameForm->ShowPlayerAtrbs(Game().PlayerCfg, Player().PGRData());
  }
};

TEST_F(ChartTest, CornersAndTicksShareOneScale) {
  StartRun({.levels = {{WpDmg, 4}}});
  // Level 0 is drawn at 0.1 rather than at the very centre.
  EXPECT_NEAR(Reach(*Chart().m_Iner, MaxHP), 0.1f, 1e-3);
  EXPECT_NEAR(Reach(*Chart().m_Iner, WpDmg), 80, 1e-3);
  // The tick marks the first threshold, 4, at 4 * 20 = 80, the same reach as a level of 4.
  EXPECT_EQ(TicksOf(MaxHP), Ticks{80});
  EXPECT_FALSE(Chart().m_Outer->IsEnabled());

  Change(WpDmg, 1);
  // Level 5 switches the whole chart to 10 units a level: the corner falls back to 5 * 10 = 50,
  // and the thresholds 4 and 7 stand at 40 and 70.
  EXPECT_NEAR(Reach(*Chart().m_Iner, WpDmg), 50, 1e-3);
  EXPECT_EQ(TicksOf(MaxHP), (Ticks{40, 70}));
  EXPECT_TRUE(Chart().m_Outer->IsEnabled());

  Change(WpDmg, -1);
  EXPECT_NEAR(Reach(*Chart().m_Iner, WpDmg), 80, 1e-3);
  EXPECT_EQ(TicksOf(MaxHP), Ticks{80});

  PlayerServers::Init().GetPlayerAtrbIntensify(MaxHP) = {3, 6, 10};
  Chart().OnStartGame();
  // The first threshold is now 3, which gives 3 * 20 = 60; the chart picks it up in OnStartGame.
  EXPECT_EQ(TicksOf(MaxHP), Ticks{60});
  EXPECT_FALSE(Chart().m_Outer->IsEnabled());
}

TEST_F(ChartTest, EachPassiveLevelColoursItsAxisAndBringsTheRedDot) {
  StartRun({});
  struct Case {
    int level;
    const char* color;
    bool dot;
  };
  // Level 3 has no dot because it reaches nothing new since level 1; 4, 7 and 10 each reach a
  // threshold.
  const Case cases[] = {{0, "#FFFFFF6E", false}, {1, "#FFFFFF6E", true}, {3, "#FFFFFF6E", false},
                        {4, "#FFFFFF", true},    {7, "#00C7FF", true},   {10, "#EBFF00", true}};
  for (const auto& [level, color, dot] : cases) {
    SCOPED_TRACE(level);
    // Change takes a difference, so going from 4 to 7 passes 3.
    Change(WpDmg, level - Level(WpDmg));
    EXPECT_EQ(Axis(WpDmg).SldLine->color, Color::Parse(color));
    EXPECT_EQ(Axis(WpDmg).RedDot->IsActive(), dot);
    // Opening the details clears the dot, so that the next case shows only its own.
    Chart().OpenSkilDetail(Chart().GetAtrbID(WpDmg));
  }
}

TEST_F(ChartTest, APreviewMarksGainAndLossAndLeavesNoTrace) {
  OpenCards({.points = 1, .levels = {{WpDmg, 2}, {MaxHP, 4}}});
  Card(0).SetState(UpgradeData({{WpDmg, 2}, {MaxHP, -1}}));
  Press(Card(0));
  // The preview draws damage at 2 + 2 = 4 levels, 80 units, while the real shape stays at 2
  // levels, 40 units.
  EXPECT_NEAR(Reach(*Chart().m_TestIner, WpDmg), 80, 1e-3);
  EXPECT_NEAR(Reach(*Chart().m_Iner, WpDmg), 40, 1e-3);
  EXPECT_TRUE(Axis(WpDmg).Arrows[0]->IsActive() && Axis(MaxHP).Arrows[1]->IsActive());
  EXPECT_EQ(Axis(MaxHP).SldDisc->color, Color::Rgb(0xFF4F4C));
  EXPECT_GT(Axis(WpDmg).SldLine->width, Axis(MaxHP).SldLine->width);

  // Called without arguments, it ends the preview.
  Chart().SetAllTest();
  EXPECT_EQ(Chart().m_TestIner->points, Chart().m_Iner->points);
  EXPECT_FALSE(Axis(WpDmg).Arrows[0]->IsActive() || Axis(MaxHP).Arrows[1]->IsActive());
  EXPECT_EQ(Axis(MaxHP).SldDisc->color, kWhite);
  EXPECT_EQ(Axis(MaxHP).SkilSubTxt->GetText(), "4");
  // The order of the widths turns round: the preview compared levels 4 and 3, the real ones are 2
  // and 4.
  EXPECT_LT(Axis(WpDmg).SldLine->width, Axis(MaxHP).SldLine->width);
}

TEST_F(ChartTest, ThePopupExplainsOnlyTheTappedAttribute) {
  // Damage 7 is past the first threshold and so active, Speed 1 has 4 - 1 = 3 levels to go, and
  // health at 0 has all 4.
  OpenCards({.levels = {{WpDmg, 7}, {MoveSpeed, 1}}});
  const PassiveSkilDetail& popup = *Chart().m_PSDetail;
  const std::pair<PlayerAtrbType, const char*> cases[] = {
      {WpDmg, "Active, every 10 kills:\nFire two rings of 10 bullets"},
      {MaxHP, "Levels to go: 4. Then, every 10 kills:\nRestore 1 health"},
      {MoveSpeed, "Levels to go: 3. Then, every 10 kills:\nRun faster for 2 s"}};
  for (const auto& [type, text] : cases) {
    Press(Chart().GetBtnRect(type));
    ASSERT_TRUE(popup.IsOpen());
    EXPECT_EQ(popup.m_SubTxt->GetText(), text);
    EXPECT_EQ(Shown(*popup.m_SkilValueTxt), Level(type) > 0);
    EXPECT_EQ(sdk.CountEvents("SkillDetail_" + ToString(type) + "_Click"), 1);
    // The open popup must not cover the Next button; a tap on the popup itself closes it.
    EXPECT_TRUE(Canvas::Current().CanReach(*Form().m_NextBtn));
    Press(popup);
    EXPECT_FALSE(popup.IsOpen());
  }
}

}  // namespace
}  // namespace ringfall
