/*
 * Plays the behaviours of the two bosses one at a time and checks their length, their shots and
 * minions, and where the boss is at given moments. Begin starts a new round and skips to the
 * wanted behaviour, and the waits that follow count from that behaviour's first frame. The player
 * is placed by hand and cannot be touched unless a test asks for it. The waits within a test add
 * up, so changing one shifts the phase that the later checks look at.
 */
#include <algorithm>
#include <set>

#include "battle/rounds/enemy_show_hint.h"
#include "enemies/boss_fixture.h"
#include "enemies/enemy_blt_ctrl.h"

namespace ringfall {
namespace {

class BossBehavioursTest : public BossTest {
 protected:
  struct Tally {
    double seconds;
    size_t bullets, minions;
  };

  // Runs the current behaviour to its end.
  Tally Finish() {
    std::vector<Handle<Component>> bullets, minions;
    const auto note = [](auto& seen, const auto& list) {
      // Gathers each entry once while it exists, since the lists at the end would lack those that
      // have gone by then.
      for (const Handle<Component> entry : list) {
        if (std::ranges::count(seen, entry) == 0) seen.push_back(entry);
      }
    };
    const double start = Clock::Now();
    const int id = CurrentID();
    EXPECT_TRUE(RunUntil(
        [&] {
          note(bullets, Game().AllEnemyBullet);
          note(minions, Game().AllEnShowHint);
          return CurrentID() != id;
        },
        30));
    return {Clock::Now() - start, bullets.size(), minions.size()};
  }
  const EnemyBoss1Data& FlyData() const { return boss->GetNode().Get<EnemyFlyBossCtrl>().Data; }
  static void PlacePlayer(Vec3 position) { Player().GetNode().SetPosition(position); }
};

TEST_F(BossBehavioursTest, TheBagStartsWithOneAndNeverRepeatsOrStarvesABehaviour) {
  MeetBoss(kFlyRound);
  RunSeconds(2.1f);
  std::vector<int> ids;
  for (int i = 0; i < 41; ++i) {
    ids.push_back(CurrentID());
    SkipBehaviour();
  }
  EXPECT_EQ(ids[0], 1);
  for (size_t i = 0; i + 2 < ids.size(); i += 2) {
    // Three in a row from an even index differ, so each pair after the first behaviour holds the
    // two that did not come just before it: a b c goes on with a b or b a.
    EXPECT_EQ(std::set({ids[i], ids[i + 1], ids[i + 2]}).size(), 3u) << i;
  }
}

TEST_F(BossBehavioursTest, EachTakesItsTimeAndFiresAndSummonsItsShare) {
  Begin(kFlyRound, kBullets);
  // Copied, because each Begin below replaces the boss that it is read from.
  const EnemyBoss1Data data = FlyData();
  // The seconds add up the phases: the beams last 2 + 14.4 + 0.7 = 17.1, and the bounces 1.33 +
  // 4.59 + 5 + 3.2 + 2 = 16.12.
  const struct {
    int round, id;
    double seconds;
    int bullets, minions;
  } cases[] = {
      {kFlyRound, kBullets, 11.4, 2 * 2 * data.BulletCountEz, 0},
      {kFlyRound, kRush, 15.6, 0, 3 * data.EnsSpownCountEz},
      // Five whole volleys, and the first shots of a sixth.
      {kFlyRound, kLaser, 2 + 2 * 7.2 + 0.7, 2 * (5 * data.LaserBulletCountEz + 1), 0},
      {kJumpRound, kBounces, 1.33 + 3 * 1.53 + 10 * 0.5 + 4 * 0.8 + 2, 10, 0},
      {kJumpRound, kSideShots, 3 * 4.23 + 2, 6, 0},
      {kJumpRound, kSummon, 1 + 13 / 60.0 + 0.6 + 2.7 + 2, 0, 13},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "round " << c.round << ", behaviour " << c.id);
    Begin(c.round, c.id);
    // Begin may have cut short a behaviour that had already asked for minions, and those would
    // count here.
    Game().ClearEnShowHints();
    const Tally tally = Finish();
    EXPECT_NEAR(tally.seconds, c.seconds, 0.07);
    EXPECT_EQ(tally.bullets, c.bullets);
    EXPECT_EQ(tally.minions, c.minions);
  }
}

TEST_F(BossBehavioursTest, TheFlyingBossFiresMoreOnlyBelowHalfItsHealth) {
  // Exactly half still counts as easy, so these two shares lie on either side of the limit.
  for (float share : {0.5f, 0.49f}) {
    MeetBoss(kFlyRound);
    boss->SetCurHP(boss->MaxHP() * share);
    RunSeconds(2.1f);
    const bool hard = share < 0.5f;
    EXPECT_EQ(Finish().bullets, 4 * (hard ? FlyData().BulletCountHd : FlyData().BulletCountEz));

    while (CurrentID() != kLaser) SkipBehaviour();
    RunSeconds(2.3f);
    // With the earlier bullets gone, the count holds just the shots of the next 0.3 seconds.
    Game().ClearEnemyBullet();
    RunSeconds(0.3f);
    EXPECT_EQ(Game().AllEnemyBullet.size(), hard ? 4u : 2u);
  }
}

TEST_F(BossBehavioursTest, PushedOffItsLineTheFlyingBossStillFindsItsTarget) {
  Begin(kFlyRound, kBullets);
  RunSeconds(3.3f);
  boss->EnImposeShake(2, boss->Position() + Vec3{0.3f, 1}, false);
  RunSeconds(0.3f);
  boss->EnImposeShake(2, boss->Position() + kRight, false);
  // That makes 11.1 seconds in all, just before the 11.4 that the behaviour lasts.
  RunSeconds(7.5f);
  const Vec3 offset = boss->Position() - Player().Position();
  EXPECT_LT(std::abs(offset.x), 3.1f);
  EXPECT_NEAR(offset.y, 4.75f, 0.85f);
}

TEST_F(BossBehavioursTest, ABeamHurtsOnlyOnceOpenAndThenTurnsEvenly) {
  Begin(kFlyRound, kLaser);
  PlacePlayer({boss->GetNode().Find("GunR").LocalPosition().x, 5.6f});
  RunSeconds(1.1f);
  SetTouchable(true);
  RunSeconds(0.7f);
  Shot("boss_beam_announced");
  EXPECT_EQ(Player().CurHP(), Player().MaxHP());
  // The beam was still harmless 1.8 seconds in, and has to open and hit before second 2.
  RunSeconds(0.2f);
  EXPECT_EQ(Player().CurHP(), Player().MaxHP() - 2);

  SetTouchable(false);
  for (float angle : {90, 180, 90, 0}) {
    RunSeconds(7.2f / 4);
    // A turn takes 7.2 seconds. Three quarters of one can read as -90, hence the absolute value,
    // which also leaves the direction open.
    EXPECT_NEAR(std::abs(boss->GetNode().Rotation().AngleZ()), angle, 3);
  }
}

// Only the application's pause holds effects; the pause form stops game time and the hum goes on.
TEST_F(BossBehavioursTest, TheBeamsHumUntilTheyCloseAndOnThroughAPause) {
  Begin(kFlyRound, kLaser);
  ASSERT_TRUE(RunUntil(IsLaserSounding, 1.2f));
  Game().PauseGame();
  RunSeconds(1);
  EXPECT_TRUE(IsLaserSounding());
  Game().OnPauseResumeGame();
  RunFrames(1);

  // One second to open, and two turns of 7.2.
  const double start = Clock::Now();
  ASSERT_TRUE(RunUntil([] { return !IsLaserSounding(); }, 20));
  EXPECT_NEAR(Clock::Now() - start, 15.4, 0.1);
}

TEST_F(BossBehavioursTest, AnAimedRushFollowsThePlayersHeightUntilItLocks) {
  Begin(kFlyRound, kRush);
  RunSeconds(5.6f);
  PlacePlayer({0, 5.6f});
  RunSeconds(1);
  Shot("boss_rush_locked");
  EXPECT_TRUE(IsShown("RushHint/Lane"));
  EXPECT_LT(Distance(boss->Position(), {-20, 5.6f}), 0.05f);

  // The lane is locked by now, so moving the player down must not draw the rush away from the
  // height of 5.6.
  PlacePlayer({0, -1.3f});
  RunSeconds(0.69f);
  EXPECT_LT(Distance(boss->Position(), {20, 5.6f}), 0.3f);
  EXPECT_EQ(boss->ShieldState, BossShieldState::Invincible);

  ASSERT_TRUE(RunUntil([&] { return boss->CurBehaviour()->IsMoveNext; }, 10));
  EXPECT_LT(Distance(boss->Position(), RushingBehaviour::m_EndPos), 0.01f);
  EXPECT_EQ(boss->GetNode().Rotation(), Quat{});
}

TEST_F(BossBehavioursTest, TheJumpingBossCrossesTheArenaAndDoesNotSlide) {
  for (settings.seed = 1; settings.seed <= 5; ++settings.seed) {
    Begin(kJumpRound, kBounces);
    RunSeconds(3);
    EXPECT_LT(Distance(boss->Position(), JumpBehaviour::m_TarPos), 0.05f);
    RunSeconds(10.3f);
    const Vec3 landed = boss->Position();
    EXPECT_GT(landed.x, 6);
    RunSeconds(2.5f);
    // The match is exact, so even a slow slide would show. At 15.8 seconds the behaviour, which
    // takes 16.12, is still resting.
    EXPECT_EQ(boss->Position(), landed);
  }
}

TEST_F(BossBehavioursTest, TheJumpingBossShootsDownAlongEitherWall) {
  Begin(kJumpRound, kBounces);
  RunSeconds(2.2f);
  EXPECT_EQ(Game().AllEnemyBullet.size(), 1u);

  // Against the right wall for the last shot, which goes straight down.
  RunSeconds(10.1f);
  boss->GetNode().SetPosition({14, 3.5f});
  RunSeconds(0.8f);
  // Leaves the last shot alone to be counted.
  Game().ClearEnemyBullet();
  RunSeconds(0.6f);
  EXPECT_EQ(Game().AllEnemyBullet.size(), 1u);
}

TEST_F(BossBehavioursTest, EveryLandingOfTheJumpingBossIsMarkedFromItsTakeOff) {
  for (settings.seed = 1; settings.seed <= 8; ++settings.seed) {
    // The bounces take off four times and the side shots three times.
    for (const auto& [id, jumps] : {std::pair{kBounces, 4}, {kSideShots, 3}}) {
      Begin(kJumpRound, id);
      for (int jump = 0; jump < jumps; ++jump) {
        SCOPED_TRACE(testing::Message() << settings.seed << ", " << id << ", jump " << jump);
        ASSERT_TRUE(RunUntil([&] { return IsShown("LandingMark"); }, 5));
        RunFrames(3);
        const Vec3 marked = boss->GetNode().Find("LandingMark").DrawnPosition();
        const double start = Clock::Now();
        ASSERT_TRUE(RunUntil([&] { return !IsShown("LandingMark"); }, 1.5f));
        // The player gets more than 0.4 seconds of warning before each landing.
        EXPECT_GT(Clock::Now() - start, 0.4);
        RunFrames(6);
        EXPECT_LT(Distance(boss->Position(), marked), 0.5f);
      }
    }
  }
}

TEST_F(BossBehavioursTest, TheSideHopLandsTowardTheMiddle) {
  for (float x : {-12.f, 0.f, 12.f}) {
    Begin(kJumpRound, kSideShots);
    PlacePlayer({x, -1.3f});
    RunSeconds(1.2f);
    // The hop goes five units toward the middle: -12 gives -7 and 12 gives 7. At 0 the boss goes
    // right, to 5.
    EXPECT_LT(Distance(boss->Position(), {x > 0 ? x - 5 : x + 5, -1.1f}), 0.05f) << x;
  }
  EXPECT_EQ(EnemyBossObj::GetTarGetFloor({4, 30}), kUp);
}

TEST_F(BossBehavioursTest, TheSlamLandsWhereThePlayerWasWhenTheHintLocked) {
  Begin(kJumpRound, kSummon);
  RunSeconds(3);
  PlacePlayer({7, 1});
  RunSeconds(0.95f);
  // The hint has locked at 7 by now, and one that still followed the player would move to the
  // other side.
  PlacePlayer({-7, 1});
  RunSeconds(0.1f);
  EXPECT_TRUE(IsShown("RushHint"));
  EXPECT_LT(Distance(boss->GetNode().Find("RushHint").Position(), {7, 1}), 0.05f);
  ASSERT_TRUE(RunUntilShield(BossShieldState::On, 0.6f));
  EXPECT_LT(Distance(boss->Position(), {7, 1.3f}), 0.05f);
}

}  // namespace
}  // namespace ringfall
