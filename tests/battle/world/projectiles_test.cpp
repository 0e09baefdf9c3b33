/*
 * Fires each kind of shot, beam and wave in a still round and reads the result from the hit points
 * and places of dummies or of the player. Shots are started through the game manager, and a handle
 * turning false marks the end of a projectile. The expected values fix speeds, lifetimes and
 * damage, so the running times in the tests are chosen to fall just before or just after a change.
 */
#include <algorithm>

#include "battle/projectiles/player_bullet_ctrl.h"
#include "battle/projectiles/scene_laser_ctrl.h"
#include "battle/projectiles/sht_spd_laser.h"
#include "battle/world/world_test.h"
#include "enemies/enemy_blt_ctrl.h"
#include "engine/render/drawable.h"

namespace ringfall {
namespace {

class ProjectilesTest : public WorldTest {
 protected:
  ProjectilesTest() { StartStillRound(); }

  // Along the floor, to the right.
  static Handle<PlayerBulletCtrl> Fire(float x, const BulletData& data) {
    // As the tests bear out, the data reads: damage, knock-back, speed, seconds of life, and
    // whether the bullet penetrates.
    Game().ShowPlayerBlt({x, kEnemyY}, Quat::UpAlong(kRight), data);
    return All<PlayerBulletCtrl>().back();
  }
};

TEST_F(ProjectilesTest, ABulletIsSpentOnOneOfTwoEnemiesInTheSamePlace) {
  const auto first = SpawnDummy(4), second = SpawnDummy(4);
  const auto bullet = Fire(1, {2, 0, 20, 1.5f, false});
  EXPECT_EQ(bullet->m_Render->material, Game().YellowMat);
  RunSeconds(0.3f);
  EXPECT_FALSE(bullet);
  // Which of the two is hit is left open; only the sum counts, so one hit of 2 is allowed and two
  // are not.
  EXPECT_EQ(first->CurHP() + second->CurHP(), 2 * kDummyHP - 2);
}

TEST_F(ProjectilesTest, APenetratingBulletFliesFasterAndHitsEachEnemyOnceUntilItsTimeIsUp) {
  const auto near = SpawnDummy(4), far = SpawnDummy(8);
  const auto bullet = Fire(1, {2, 0, 20, 1.5f, true});
  EXPECT_EQ(bullet->m_TRender->material, Game().BlueMat);
  RunSeconds(1);
  // Penetrating raises the speed by half: 1 + 20 * 1.5 * 1 second = 31. The life of 1.5 seconds is
  // not changed, so the bullet is gone at 1.55.
  EXPECT_NEAR(PlaceOf(bullet).x, 31, 0.7f);
  EXPECT_EQ(near->CurHP(), kDummyHP - 2);
  EXPECT_EQ(far->CurHP(), kDummyHP - 2);
  RunSeconds(0.55f);
  EXPECT_FALSE(bullet);
}

TEST_F(ProjectilesTest, ABulletKnocksAwayFromThePlayerWhateverWayItFlies) {
  const auto enemy = SpawnDummy(-4);
  Fire(-7, {1, 1, 20, 1.5f, false});
  RunSeconds(0.6f);
  // The bullet flies right, yet the enemy at -4 goes further left, because the push points away
  // from the player and not along the flight.
  EXPECT_LT(enemy->Position().x, -4.3f);
}

TEST_F(ProjectilesTest, TheSkillLaserSweepsTwiceWithTheBeamsOfItsLevel) {
  for (const auto& [level, beams] : {std::pair{0, 0}, {1, 1}, {2, 2}, {3, 4}}) {
    PutPlayerAt({0, kPlayerY});
    const auto enemy = SpawnDummy(3);
    const Handle<ShtSpdLaser> laser = Game().ShowShtSpdLaser(Player().GetNode(), level);
    // Pinned, or the knock-back would take it out of reach.
    const auto pinned = [&] {
      enemy->GetNode().Place({2.5f, 1});
      return !laser;
    };
    // The first wait only brings the laser to mid-sweep for the picture, so its result is not
    // checked; the second has to see it end.
    RunUntil(pinned, 1);
    if (level == 3) Shot("skill_laser");
    EXPECT_TRUE(RunUntil(pinned, 1.5f));
    // Each beam takes 1.5 in each of the two sweeps, so the 4 beams of level 3 take 12 and level 0
    // takes nothing.
    EXPECT_EQ(enemy->CurHP(), kDummyHP - 1.5f * 2 * beams) << level;
    Game().ClearEnemyObj();
  }
}

TEST_F(ProjectilesTest, TheShortLaserRidesOnThePlayerForASecond) {
  const auto enemy = SpawnDummy(12);
  Game().SpownLaser({}, 3);
  RunSeconds(0.4f);
  EXPECT_EQ(enemy->CurHP(), kDummyHP);
  // Out of reach from the start, the dummy is hit only after the player moves, which shows that
  // the beam moves along.
  PutPlayerAt({8, kPlayerY});
  RunSeconds(0.5f);
  EXPECT_EQ(enemy->CurHP(), kDummyHP - 3);
  EXPECT_NEAR(enemy->Position().x, 12, 0.01f);
  RunSeconds(0.2f);
  EXPECT_TRUE(All<LaserCtrl>().empty());
}

TEST_F(ProjectilesTest, TheImpactWaveKeepsPushingWithoutHurting) {
  const auto enemy = SpawnDummy(6);
  Game().SpownImpactWave({5, kEnemyY}, 0.5f);
  RunSeconds(3.3f);
  EXPECT_GT(enemy->Position().x, 7.5f);
  EXPECT_EQ(enemy->CurHP(), kDummyHP);
  EXPECT_TRUE(All<ImpactWaveCtrl>().empty());
}

TEST_F(ProjectilesTest, TheHazardLaserHitsAPlayerWhoStaysOnceAndSinksAway) {
  Game().SpownSceneLaser();
  const Handle<SceneLaserCtrl> laser = All<SceneLaserCtrl>().at(0);
  RunSeconds(1);
  Shot("hazard_warning");
  PutPlayerAt({4, kPlayerY});
  RunSeconds(0.5f);
  // The player moved after 1 second and the laser still followed. In the next test a move after
  // 1.25 seconds comes too late for it to follow, so the aim is fixed somewhere in between.
  EXPECT_EQ(PlaceOf(laser).x, 4);
  EXPECT_EQ(Player().CurHP(), Player().MaxHP());
  RunSeconds(0.7f);
  Shot("hazard_strike");
  EXPECT_EQ(Player().CurHP(), Player().MaxHP() - 4);
  EXPECT_TRUE(RunUntil([&] { return !laser; }, 20));
  EXPECT_EQ(Player().CurHP(), Player().MaxHP() - 4);
}

TEST_F(ProjectilesTest, TheHazardLaserCanBeDodgedAndClearsItsWayWithoutReward) {
  Game().SpownSceneLaser();
  RunSeconds(1.25f);
  PutPlayerAt({4, kPlayerY});
  const auto enemy = SpawnDummy(0);
  Game().ShowEnemyBlt({0, 4}, {}, 1, 0);
  RunSeconds(1);
  EXPECT_EQ(Player().CurHP(), Player().MaxHP());
  // The dummy stood where the player had been, so its end shows that the laser struck there and
  // did not simply miss everything.
  EXPECT_FALSE(enemy);
  EXPECT_TRUE(Game().AllEnemyBullet.empty());
  EXPECT_TRUE(Game().AllExpItem.empty());
}

TEST_F(ProjectilesTest, WithTheUpgradeABallKillFiresAtTheNearestOtherEnemy) {
  for (const bool upgraded : {false, true}) {
    StartStillRound([&](PlayerData& run) { run.ExtraUpgrads[UpgradeType::HitEnBlt] = upgraded; });
    // The far dummy is spawned before the near one, so taking the first in the list instead of the
    // nearest (2 units from the victim against 3) would fail.
    const auto victim = SpawnDummy(8), far = SpawnDummy(11), near = SpawnDummy(6);
    victim->KilledByPlayerBall();
    RunSeconds(0.5f);
    const float damage = upgraded ? Player().GetAtrbValue(PlayerAtrbType::WpDmg) : 0;
    EXPECT_EQ(near->CurHP(), kDummyHP - damage);
    EXPECT_EQ(far->CurHP(), kDummyHP);
  }
}

TEST_F(ProjectilesTest, WithTheUpgradeHalfOfTheEnemiesShotsAreHittable) {
  for (const bool upgraded : {false, true}) {
    StartStillRound(
        [&](PlayerData& run) { run.ExtraUpgrads[UpgradeType::HitableEnBlt] = upgraded; });
    for (int i = 0; i < 100; ++i) {
      Game().ShowEnemyBlt({10, 8}, {}, 1, 1);
      Game().ShowEnemyGBlt({10, 8}, kUp, 1, 1, 1);
    }
    const auto hittable = std::ranges::count_if(All<EnemyBltCtrl>(), &EnemyBltCtrl::CanHit);
    // Of 200 shots about 100 are expected. With independent even chances the standard deviation is
    // about 7, so a margin of 35 hardly ever fails by luck. Without the upgrade there is no margin
    // at all.
    EXPECT_NEAR(hittable, upgraded ? 100 : 0, upgraded ? 35 : 0);
  }
}

}  // namespace
}  // namespace ringfall
