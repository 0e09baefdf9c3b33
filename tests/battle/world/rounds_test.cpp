/*
 * Plays each kind of round to its end and checks how enemies are asked for along the way. A test
 * builds a wave, shortens its goals, starts it as the first round and then stops just before and
 * just after the moment it should be won. The shared check for a win follows, and it has to come
 * right after the round ends because it measures the time until the cards. The later tests cover
 * spawn cycles, the enemies that carry items, and hints.
 */
#include "battle/pickups/items.h"
#include "battle/world/world_test.h"
#include "battle/zones/hold_area_ctrl.h"
#include "battle/zones/transfer_area_ctrl.h"
#include "engine/render/camera.h"
#include "engine/render/shapes.h"
#include "ui/forms/random_cards_form.h"

namespace ringfall {
namespace {

class RoundsTest : public WorldTest {
 protected:
  static bool IsOver() { return Game().IsRoundOver(); }

  // The first round has just been won: the arena is cleared, and the cards follow.
  void ExpectWon() {
    // The time counts from here: the cards must still be closed after 5 seconds and open before 6.
    // The pass event is counted to catch a round that ends twice.
    ASSERT_TRUE(IsOver());
    RunSeconds(5);
    EXPECT_FALSE(IsOpen(UIMgr::RandomCardsForm));
    EXPECT_TRUE(All<EnemyObj>().empty());
    EXPECT_TRUE(All<HoldAreaCtrl>().empty() && All<TransferAreaCtrl>().empty());
    EXPECT_TRUE(RunUntil([] { return IsOpen(UIMgr::RandomCardsForm); }, 1));
    EXPECT_EQ(sdk.CountEvents("Round1_Pass"), 1);
  }

  // Asks for walkers one after the other, and returns the number of the first that carries a
  // marker, or 0.
  int FirstCarrier() {
    for (int number = 1; number <= 20; ++number) {
      // Removes the previous walker, so a marker found below belongs to the one just asked for.
      Game().ClearEnemyObj();
      Game().ShowAppenditemEnemy(Game().EnemyPfb(), {12, 0});
      EXPECT_TRUE(RunUntil([] { return !Game().AllEnemy.empty(); }, 2));
      if (Marker()) return number;
    }
    return 0;
  }

  // Carriers of experience are found under this name too; only the marker's colour tells them
  // apart.
  static SpriteView* Marker() {
    const Node* marker = Scene::Current().Root().TryFind("HealitemUI");
    return marker ? &marker->Get<SpriteView>() : nullptr;
  }
};

TEST_F(RoundsTest, ACountdownShowsEverySecondOnceAndEndsOnce) {
  const auto wave = NewWave<CountDownWave>();
  wave->CountDownTime = 3;
  StartWithWave(wave);
  std::vector<int> shown;
  wave->OnTimerUpdate.Add(Game(), [&](int left) { shown.push_back(left); });
  // Gives ExpectWon an enemy that has to be cleared away.
  Spawn("Enemy", {14, 9});
  RunSeconds(2.9f);
  EXPECT_FALSE(IsOver());
  RunSeconds(0.15f);
  std::erase(shown, 2);  // it may come in the objective's first frame
  EXPECT_EQ(shown, (std::vector{1, 0}));
  // A second end on top of the timer's own; ExpectWon would then count two pass events if it were
  // let through.
  Game().RoundOver();
  ExpectWon();
}

TEST_F(RoundsTest, AKillRoundCountsOnlyThePlayersKills) {
  const auto wave = NewWave<KillUpToWave>();
  wave->UpToKillNum = 2;
  StartWithWave(wave);
  // This enemy goes without the player's doing. If it counted, the goal of 2 would be reached
  // after one kill and the check at the start of the second pass would fail.
  Spawn("Enemy", {10, kEnemyY}).OnDesSelf();
  for (int kills = 0; kills < 2; ++kills) {
    EXPECT_FALSE(IsOver());
    const Handle<EnemyObj> enemy = Spawn("Enemy", {4, kEnemyY});
    ASSERT_TRUE(RunUntil([&] { return !enemy || enemy->IsDead(); }, 5));
  }
  ExpectWon();
}

TEST_F(RoundsTest, AHoldRoundIsWonInsideItsZoneAndSendsItsReward) {
  const auto wave = NewWave<HoldZoneWave>();
  wave->HoldTime = 3;
  wave->HoldAreaSize = {6, 4};
  wave->RewordExpCount = 7;
  StartWithWave(wave);
  const Handle<Node> zone = wave->AreaCtrl->GetNode();
  // Inside the zone for 2.8 of the 3 seconds is not enough; another 0.3 passes the mark.
  EXPECT_FALSE(RideUntil(zone, IsOver, 2.8f));
  Shot("hold_round");
  EXPECT_TRUE(RideUntil(zone, IsOver, 0.3f));
  ExpectWon();
  EXPECT_EQ(Game().GetCurPlayerData().AllExp, 7);
}

TEST_F(RoundsTest, APushRoundIsWonAtItsEndPointAndLeavesItsRewardThere) {
  const auto wave = NewWave<TransferZoneWave>();
  wave->AreaSize = 2.5f;
  wave->MoveSpeed = 3;
  wave->RewordExpCount = 7;
  StartWithWave(wave);
  const Handle<Node> circle = wave->TransferArea->m_AreaHolder;
  EXPECT_FALSE(RideUntil(circle, IsOver, 2));
  Shot("push_round");
  EXPECT_TRUE(RideUntil(circle, IsOver, 3));
  PutPlayerAt({-14, kPlayerY});
  ExpectWon();
  // Items picked up leave the list and add to the total, so the sum holds however many were taken.
  // It works only because each item here is worth one: a single item of 5 would count as 1.
  EXPECT_EQ(Game().AllExpItem.size() + Game().GetCurPlayerData().AllExp, 7u);
  for (const auto& item : Game().AllExpItem) EXPECT_NEAR(PlaceOf(item).x, wave->EndPos.x, 0.8f);
}

TEST_F(RoundsTest, ABossRoundPullsTheCameraBackAndEndsWithTheBoss) {
  const auto wave = NewWave<BossStage>();
  LaunchAtHome();
  wave->BossPfbObj = Template::Load("Prefab/Enemys/EnemyJumpBoss");
  StartWithWave(wave);
  ASSERT_TRUE(RunUntil([] { return !Game().AllEnemy.empty(); }, 3));
  EXPECT_NEAR(Camera::Main().GetNode().Position().z, -17, 0.01f);
  const Handle<EnemyObj> boss = Game().AllEnemy.at(0);
  EXPECT_TRUE(RunUntil(
      [&] {
        // Health is refilled on each check so that the boss cannot end the run first. The boss
        // handle is tested because it may be gone before the round counts as over.
        Player().SetCurHP(Player().MaxHP());
        if (boss) boss->HitByBullet(kRight, boss->Position(), {50, 0, 0, 0, false});
        return IsOver();
      },
      30));
  ExpectWon();
  RunSeconds(1.1f);
  EXPECT_NEAR(Camera::Main().GetNode().Position().z, -13, 0.01f);
}

TEST_F(RoundsTest, ACycleAsksForOneEnemyAFrameAndThenPauses) {
  const auto wave = NewWave<KillUpToWave>();
  wave->UpToKillNum = 99;
  wave->StartTime = 1;
  wave->WaitTime = 2;
  StartWithWave(wave);
  wave->Spowns = {{Game().EnemyPfb(), 3}, {Game().EnemyFlyPfb(), 2}};
  const auto& hints = Game().AllEnShowHint;
  // No hint shows its enemy within a cycle, so the list only grows then.
  size_t known = 0;
  const auto newHints = [&] {
    // Hints leave the list when their enemies appear. If 5 were known and none are left, the
    // smaller number is taken, so the result is 0 instead of wrapping round below zero.
    const size_t added = hints.size() - std::min(known, hints.size());
    known = hints.size();
    return added;
  };
  // Both the first cycle and one after a pause: each of five frames in a row asks for one.
  for (const float pause : {1.f, 2.f}) {
    SCOPED_TRACE(pause);
    RunSeconds(pause - 0.1f);
    // Also brings the known count down to the present size, which the wait below compares against.
    EXPECT_EQ(newHints(), 0u);
    ASSERT_TRUE(RunUntil([&] { return hints.size() > known; }, 0.2f));
    EXPECT_EQ(newHints(), 1u);
    for (int frame = 2; frame <= 6; ++frame) {
      RunFrames(1);
      // The wave asks for 3 + 2 = 5 enemies, the first of them before this loop, so frames 2 to 5
      // bring one each and frame 6 none.
      EXPECT_EQ(newHints(), frame <= 5 ? 1u : 0u) << "frame " << frame;
    }
  }
  // Only the first cycle's five have appeared; those of the second are still hints.
  EXPECT_EQ(Game().AllEnemy.size(), 5u);
}

TEST_F(RoundsTest, HealCarriersComeOnlyInRoundsThatBeginHurt) {
  const struct {
    float hp;
    bool upgraded;
    int first, last;
  } cases[] = {{6, false, 0, 0}, {5, false, 10, 13}, {7, true, 9, 10}, {8, true, 0, 0}};
  for (const auto& one : cases) {
    StartStillRound([&](PlayerData& run) {
      run.PlayerHP = one.hp;
      run.ExtraUpgrads[UpgradeType::HigherChanceHeal] = one.upgraded;
    });
    const int number = FirstCarrier();
    EXPECT_GE(number, one.first) << one.hp;
    EXPECT_LE(number, one.last) << one.hp;
  }
}

TEST_F(RoundsTest, TheEleventhSpawnCarriesExperienceWithTheUpgrade) {
  StartStillRound([](PlayerData& run) { run.ExtraUpgrads[UpgradeType::ExtraExpEns] = true; });
  // An ASSERT, since the lines below use the marker without a null check.
  ASSERT_EQ(FirstCarrier(), 11);
  EXPECT_EQ(Marker()->color, Color::Rgb(0x00C7FF));
  RunSeconds(1);
  EXPECT_NEAR(PlaceOf(Marker()).y, Game().AllEnemy.at(0)->Position().y + 1.3f, 0.3f);
}

TEST_F(RoundsTest, AHintThatOutlastsItsRoundSpawnsNothing) {
  StartQuietRound();
  Game().CurWave->DoRoundOver();
  Game().ShowAppenditemEnemy(Game().EnemyPfb(), {12, 0});
  // The hint itself is still accepted after the round's end; it must then run out without leaving
  // an enemy.
  ASSERT_EQ(Game().AllEnShowHint.size(), 1u);
  RunSeconds(2);
  EXPECT_TRUE(Game().AllEnShowHint.empty());
  EXPECT_TRUE(All<EnemyObj>().empty());
}

}  // namespace
}  // namespace ringfall
