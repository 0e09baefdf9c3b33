/*
 * Checks how a small table of waves goes on past its end, and how the campaign's own table is laid
 * out. The fixture fills the small table with five waves of known values, and AtLevel asks it for
 * endless levels. The clones it hands out can carry over from one question to the next, so the
 * order of the questions and the calls to Reset matter.
 */
#include <set>

#include "battle/world/world_test.h"

namespace ringfall {
namespace {

class WavesTest : public WorldTest {
 protected:
  WavesTest() {
    LaunchAtHome();
    const auto count = NewWave<CountDownWave>();
    count->CountDownTime = 30;
    count->Spowns = {{Game().EnemyPfb(), 3}};
    const auto kill = NewWave<KillUpToWave>();
    kill->UpToKillNum = 20;
    const auto hold = NewWave<HoldZoneWave>();
    hold->HoldTime = 10;
    hold->HoldAreaSize = {6, 4};
    const auto push = NewWave<TransferZoneWave>();
    push->AreaSize = 2.75f;
    push->MoveSpeed = 0.5f;
    table.Waves = {NewWave<BossStage>(), push, hold, count, kill};
  }

  template <class Wave>
  const Wave& AtLevel(int lv) {
    // Level 1 is index 5, the first past the table. The cast to a reference throws if the wave is
    // of another type, so each call checks the type too.
    return dynamic_cast<Wave&>(*table.GetCurWave(static_cast<int>(table.Waves.size()) + lv - 1));
  }

  EnSpownsAttributes table;
};

TEST_F(WavesTest, EndlessPlayCyclesThroughGrowingClonesOfTheLastFour) {
  EXPECT_EQ(table.GetCurWave(4), table.Waves[4]);
  // The level modulo four picks from push, hold, count and kill: level 6 gives 2, the countdown.
  // That gains 5 seconds a level, 30 + 6 * 5 = 60, and the kills gain 10, 20 + 3 * 10 = 50.
  EXPECT_EQ(AtLevel<HoldZoneWave>(1).HoldTime, 15);
  EXPECT_EQ(AtLevel<CountDownWave>(2).CountDownTime, 40);
  EXPECT_EQ(AtLevel<KillUpToWave>(3).UpToKillNum, 50);
  EXPECT_FLOAT_EQ(AtLevel<TransferZoneWave>(4).AreaSize, 2.35f);
  EXPECT_EQ(AtLevel<TransferZoneWave>(4).MoveSpeed, 0.5f);
  EXPECT_EQ(AtLevel<CountDownWave>(6).CountDownTime, 60);
  EXPECT_EQ(AtLevel<CountDownWave>(6).Spowns.at(0).Num, 3);
  EXPECT_FLOAT_EQ(AtLevel<CountDownWave>(6).WaitTime, 3.8f);
  EXPECT_EQ(AtLevel<CountDownWave>(42).WaitTime, 2);
  EXPECT_EQ(table.Waves[3]->WaitTime, 1);

  table.Waves[4] = table.Waves[0];
  // A boss stage among the last four is handed out itself, not as a clone.
  EXPECT_EQ(&AtLevel<BossStage>(3), table.Waves[0].get());
}

TEST_F(WavesTest, ZonesShrinkAlikeInUnbrokenAndInContinuedPlay) {
  const std::pair<int, float> widths[] = {{1, 5.8f}, {5, 5}, {9, 4.2f}, {13, 4.2f}, {41, 4.2f}};
  const std::pair<int, float> radii[] = {{4, 2.35f}, {8, 1.95f}, {12, 1.95f}, {40, 1.95f}};
  for (const bool continued : {false, true}) {
    for (const auto& [lv, width] : widths) {
      // With a reset each level is reached straight from the originals, without one after the
      // levels before it. Either way level 5 gives 6 - 5 * 0.2 = 5.
      if (continued) table.Reset();
      EXPECT_FLOAT_EQ(AtLevel<HoldZoneWave>(lv).HoldAreaSize.x, width) << lv;
    }
    for (const auto& [lv, radius] : radii) {
      if (continued) table.Reset();
      EXPECT_FLOAT_EQ(AtLevel<TransferZoneWave>(lv).AreaSize, radius) << lv;
    }
  }
  // A clone that has reached its floor stays there for later games, until the table is reset.
  EXPECT_FLOAT_EQ(AtLevel<TransferZoneWave>(4).AreaSize, 1.95f);
}

TEST_F(WavesTest, TheCampaignBringsInEveryEnemyGentlyAndEndsOnAllFourObjectives) {
  const auto& waves = Game().m_EnSpownsAtrb.Waves;
  ASSERT_EQ(waves.size(), 20u);
  std::set<std::string> known;
  std::set<RoundType> lastFour;
  for (size_t round = 1; round <= waves.size(); ++round) {
    const SingleWave& wave = *waves[round - 1];
    EXPECT_EQ(wave.Type() == RoundType::BOSSFight, round == 8 || round == 16) << round;
    const size_t before = known.size();
    for (const auto& entry : wave.Spowns) known.insert(entry.EnemyObj.Path());
    EXPECT_LE(known.size(), before + 2) << round;
    if (round > 16) lastFour.insert(wave.Type());
  }
  EXPECT_EQ(known.size(), 12u);
  // Rounds 17 to 20 are four, so four different types mean that each comes once.
  EXPECT_EQ(lastFour.size(), 4u);
}

}  // namespace
}  // namespace ringfall
