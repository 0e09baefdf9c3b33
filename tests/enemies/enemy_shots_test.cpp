/*
 * Checks the life of enemy bullets and grenades: what makes them burst, what they cost the player,
 * how the ball treats them and how they change shape in flight. Fire and Lob launch a shot through
 * Game() and return its handle, which turns empty when the shot is gone. Bursts are counted by
 * their effect objects, so a test must let old effects run out before counting afresh.
 */
#include "enemies/enemy_test.h"
#include "engine/render/shapes.h"

namespace ringfall {
namespace {

class EnemyShotTest : public EnemyTest {
 protected:
  static Handle<EnemyBltCtrl> Fire(Vec3 from, Vec3 dir, float speed) {
    Game().ShowEnemyBlt(from, Quat::UpAlong(dir), 2, speed);
    // Relies on a new shot being added at the end of the list.
    return Game().AllEnemyBullet.back();
  }
  static Handle<EnemyBltCtrl> Lob(Vec3 from, float fuse, float force) {
    Game().ShowEnemyGBlt(from, kUp, 2, fuse, force);
    return Game().AllEnemyBullet.back();
  }
  static int Bursts() { return Count("EnBltBlastEff"); }
};

TEST_F(EnemyShotTest, ABulletBurstsOnFloorWallPlayerOrAgeButPassesPlatforms) {
  // The seconds are when the burst is due. The first shot falls from 3.2 to the floor at -2, so at
  // speed 5 it needs 1.04 s. The one that hurts comes last, as health is not restored between
  // cases.
  const struct {
    Vec3 from, dir;
    float seconds, damage;
  } cases[] = {
      {{6, 3.2f}, kDown, 1, 0},
      {{12.3f, 8}, kRight, 0.5f, 0},
      {{6, -1}, kUp, 3, 0},
      {{-2.9f, -1.3f}, kRight, 0.5f, 2},
  };
  for (const auto& c : cases) {
    const auto bullet = Fire(c.from, c.dir, 5);
    RunSeconds(c.seconds - 0.1f);
    EXPECT_TRUE(bullet);
    RunSeconds(0.2f);
    EXPECT_FALSE(bullet);
    EXPECT_EQ(Bursts(), 1);
    EXPECT_TRUE(Game().AllEnemyBullet.empty());
    EXPECT_EQ(Player().CurHP(), Player().MaxHP() - c.damage);
    // Lets the burst effect end, so that the next case finds exactly one again.
    RunSeconds(1);
  }
}

TEST_F(EnemyShotTest, AShotBurstsOnceAndAClearedOneNotAtAll) {
  for (const auto& shot : {Fire({5, 8}, kUp, 1), Lob({5, 8}, 2, 1)}) {
    shot->OnDead();
    shot->OnDead();
  }
  EXPECT_EQ(Bursts(), 2);
  const auto cleared = Fire({5, 8}, kUp, 1);
  Game().ClearEnemyBullet();
  cleared->OnDead();
  EXPECT_EQ(Bursts(), 2);
}

TEST_F(EnemyShotTest, TheBallBouncesOnlyOnAHittableShotWhichIsYellow) {
  JumpIntoBall();
  RunSeconds(0.4f);
  // Kept beside the player at speed 0, so its colour can be checked before the ball touches it.
  const auto hittable = Fire(Player().Position() + kRight * 3, kUp, 0);
  hittable->SetCanPlayerHit();
  RunFrames(1);
  for (SpriteView* part : hittable->GetNode().GetAllBelow<SpriteView>()) {
    EXPECT_EQ(part->material, Game().YellowMat);
  }
  hittable->GetNode().Place(Player().Position());
  ASSERT_TRUE(RunUntil([&] { return !hittable; }, 0.1f));
  EXPECT_GT(Player().GetNode().Get<Body>().Velocity().y, 10);
  EXPECT_EQ(Player().CurHP(), Player().MaxHP());

  RunSeconds(0.2f);
  ASSERT_TRUE(Player().IsBalling());
  // A plain shot in the same place costs the ball its 2 points.
  Fire(Player().Position(), kUp, 0);
  RunFrames(3);
  EXPECT_EQ(Player().CurHP(), Player().MaxHP() - 2);
}

TEST_F(EnemyShotTest, ABulletShrinksAndAGrenadeSpinsSwellsAndFallsUntilItsFuseEnds) {
  const auto bullet = Fire({5, 8}, kUp, 1);
  const auto grenade = Lob({5, 12}, 1.6f, 5);
  // The spin and the swelling belong to this inner node, so they are read there and not on the
  // grenade itself.
  const Node& shell = grenade->m_BRender->GetNode();
  RunFrames(3);
  EXPECT_NEAR(shell.Rotation().AngleZ(), 90, 1);
  EXPECT_GT(grenade->GetNode().Position().y, 12);

  RunSeconds(1.45f);
  EXPECT_NEAR(bullet->m_BRender->GetNode().Parent()->LocalScale().y, 0.1f, 0.005f);
  EXPECT_NEAR(shell.LocalScale().x, 0.68f, 0.005f);
  EXPECT_LT(grenade->GetNode().Position().y, 6);
  RunSeconds(0.15f);
  EXPECT_FALSE(grenade);
}

TEST_F(EnemyShotTest, AGrenadeWithoutAFuseIsSwollenAtOnceAndBurstsOnlyOnLanding) {
  const auto grenade = Lob({13, 12}, 0, 0);
  RunFrames(1);
  ASSERT_TRUE(grenade);
  EXPECT_FLOAT_EQ(grenade->m_BRender->GetNode().LocalScale().x, 0.68f);
  // With no fuse it must outlast the fall from y 12, which takes between 1.2 and 1.5 s.
  EXPECT_FALSE(RunUntil([&] { return !grenade; }, 1.2f));
  EXPECT_TRUE(RunUntil([&] { return !grenade; }, 0.3f));
}

}  // namespace
}  // namespace ringfall
