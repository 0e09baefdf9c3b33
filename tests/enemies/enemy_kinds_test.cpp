/*
 * Checks how the single kinds behave: walkers, jumpers, grenadiers, divers, shooters, rushers and
 * turrets. The tests mostly perch the player to give an enemy a fixed target, wait for a visible
 * sign such as an aim line, a hint or a new shot, and then compare places and times with the
 * enemy's own data. Moving the player after the sign shows whether the enemy has already settled
 * on its target.
 */
#include "content/enemies/enemy_templates.h"
#include "enemies/air/enemy_fly_shoot_ctrl.h"
#include "enemies/air/enemy_rush_ctrl.h"
#include "enemies/enemy_test.h"
#include "enemies/ground/enemy_gren_ctrl.h"
#include "enemies/turrets/turret.h"

namespace ringfall {
namespace {

template <class Kind>
Kind& As(const Handle<EnemyObj>& enemy) {
  return enemy->GetNode().Get<Kind>();
}

Vec2 VelocityOf(const Handle<EnemyBltCtrl>& grenade) {
  return grenade->GetNode().Get<Body>().Velocity();
}

TEST_F(EnemyTest, AWalkerFacesThePlayerAndStopsRightUnderThem) {
  Perch({-3, 6});
  const auto walker = Add("Enemy", {1, kOnFloor});
  RunSeconds(1);
  // One second at MoveSpeed, starting from x 1 towards the player on the left.
  EXPECT_NEAR(walker->Position().x, 1 - walker->MoveSpeed(), 0.1f);
  EXPECT_EQ(walker->CurXDir, -1);
  RunSeconds(2);
  // It halts 0.18 short of the player's x of -3 and stays there instead of swinging from side to
  // side.
  EXPECT_NEAR(walker->Position().x, -2.82f, 0.03f);
}

TEST_F(EnemyTest, JumpersClimbToAHigherPlayerAndDropToALowerOne) {
  for (const std::string name : {"EnemyJumper", "EnemyJumperBig"}) {
    SCOPED_TRACE(name);
    Perch({6.5f, 9});
    const auto jumper = Add(name, {6.5f, -1});
    EXPECT_TRUE(RunUntil([&] { return jumper->Position().y > 7.5f; }, 7));
    Shot(name);
    Perch({6.5f, -1.3f});
    EXPECT_TRUE(RunUntil([&] { return jumper->Position().y < -1; }, 7));
    Game().ClearEnemyObj();
  }
}

TEST_F(EnemyTest, AGrenadierKeepsItsDistanceAndAlwaysThrowsAtThePlayer) {
  Perch({0, -1.3f});
  const auto enemy = Add("EnemyGren", {5, kOnFloor});
  const EnemyGrenData& data = As<EnemyGrenCtrl>(enemy).DataG;
  // The player is 5 away, so the grenadier stands still and throws with the weaker CloseForce.
  auto grenade = NextShot(3);
  ASSERT_TRUE(grenade);
  EXPECT_EQ(enemy->Position().x, 5) << "between its two limits it has no reason to move";
  EXPECT_LT(VelocityOf(grenade).x, 0);
  EXPECT_EQ(grenade->BulletData().FlySpeed, data.CloseForce);

  // Now the player is 19 away: it has to walk closer first and throws with LongForce.
  Perch({-14, -1.3f});
  grenade = NextShot(6);
  ASSERT_TRUE(grenade);
  EXPECT_LT(enemy->Position().x, 3);
  EXPECT_LT(VelocityOf(grenade).x, 0);
  EXPECT_EQ(grenade->BulletData().FlySpeed, data.LongForce);

  // Cornered, it keeps its back to the player.
  enemy->GetNode().Place({13, kOnFloor});
  Perch({12, -1.3f});
  // From 1 unit away it flees to the right at its escape speed until the wall stops it. The
  // grenade still flies left, towards the player, and with LongForce although the gap is under 3
  // units.
  grenade = NextShot(6);
  ASSERT_TRUE(grenade);
  EXPECT_EQ(enemy->MoveSpeed(), data.EscMoveSpeed);
  EXPECT_GT(enemy->Position().x, 14);
  EXPECT_LT(VelocityOf(grenade).x, 0);
  EXPECT_EQ(grenade->BulletData().FlySpeed, data.LongForce);
}

TEST_F(EnemyTest, FlyersAndRushersDiveThroughPlatformsOntoAPlayerWhoStandsStill) {
  for (const std::string name : {"EnemyFly", "EnemyFlyBig", "EnemyRush", "EnemyRushBig"}) {
    SCOPED_TRACE(name);
    // Read anew for each kind, because the damage of the earlier ones stays.
    const float hp = Player().CurHP();
    Add(name, {Player().Position().x, 9});
    EXPECT_TRUE(RunUntil([&] { return Player().CurHP() < hp; }, 12));
    Game().ClearEnemyObj();
    RunSeconds(1);
  }
}

TEST_F(EnemyTest, AShooterFiresAlongItsAimLineUnlessItIsPushedOrKilled) {
  const Vec3 target{0, -1.3f};
  Perch(target);
  const auto enemy = Add("EnemyFlyShoot", {4, 1});
  const Node& aimLine = *As<EnemyFlyShootCtrl>(enemy).m_AimLine;
  const auto aiming = [&] { return aimLine.IsActive(); };

  ASSERT_TRUE(RunUntil(aiming, 6));
  const Vec3 place = enemy->Position();
  // The player leaves once the line shows, yet the shot must go to the old place: the aim is fixed
  // from then on.
  Perch({3, 4});
  const auto bullet = NextShot(1.1f);
  ASSERT_TRUE(bullet);
  EXPECT_EQ(enemy->Position(), place);
  // Both are unit vectors, so 0.999 allows the directions to differ by about 2.5 degrees.
  EXPECT_GT(bullet->GetNode().Up().Dot((target - place).Normalized()), 0.999f);
  EXPECT_GT(bullet->GetNode().Up().Dot(aimLine.Up()), 0.999f);

  ASSERT_TRUE(RunUntil(aiming, 4));
  // The shot falls due within 1.1 s of the line appearing, so a push at 0.9 s comes late in the
  // aiming and must still cancel it.
  RunSeconds(0.9f);
  enemy->HitByImpact(kUp, 1);
  EXPECT_FALSE(NextShot(1));

  ASSERT_TRUE(RunUntil(aiming, 4));
  RunSeconds(0.9f);
  Kill(*enemy);
  EXPECT_FALSE(aiming());
  EXPECT_FALSE(NextShot(1));
}

TEST_F(EnemyTest, AShooterThatAppearedInAFreezeAimsAtThePlayerWhenItEnds) {
  const Vec3 target{10, 6};
  Perch(target);
  // Starts before the enemy exists, so its first frames already pass in the freeze.
  Player().SpeedUpSkill(3);
  const auto enemy = Add("EnemyFlyShoot", {6, 6});
  RunSeconds(3);
  Player().SpeedUpSkill(3);  // so that its first shot is overdue

  const auto bullet = NextShot(5);
  ASSERT_TRUE(bullet);
  const Vec3 flight = bullet->GetNode().Up();
  EXPECT_GT(flight.Dot((target - enemy->Position()).Normalized()), 0.999f);
  EXPECT_GT(flight.Dot(As<EnemyFlyShootCtrl>(enemy).m_AimLine->Up()), 0.999f);
}

TEST_F(EnemyTest, ShootersShareTheFirstOnesCooldownAndTheirTouchAlwaysCostsOne) {
  constexpr float kSequenceSeconds = 1.8f;
  Template::Register("Prefab/Enemys/OddShooter", [](Node& node) {
    BuildFlyingShooter(node);
    EnemyFlyingShootData& data = node.Get<EnemyFlyShootCtrl>().Data;
    // Both values are far from the normal ones. If the new shooter used its own cooldown the
    // second shot would take 50 s, and its own touch damage would be 50 instead of 1.
    data.ShootCD = data.HitDmg = 50;
  });
  Perch({0, 6});
  // The first shooter is added just to set the cooldown that later ones take over. The number is
  // copied, so it outlives the clearing.
  const float cooldown = As<EnemyFlyShootCtrl>(Add("EnemyFlyShoot", {4, 6})).Data.ShootCD;
  Game().ClearEnemyObj();

  EXPECT_EQ(Add("OddShooter", {4, 6})->HitDmg, 1);
  ASSERT_TRUE(NextShot(7));
  // The second shot must come between 0.1 s before and 0.2 s after the aiming sequence plus the
  // first shooter's cooldown.
  EXPECT_FALSE(NextShot(kSequenceSeconds + cooldown - 0.1f));
  EXPECT_TRUE(NextShot(0.3f));
}

TEST_F(EnemyTest, ARusherDashesToTheEndOfItsHintUnlessAHitStopsIt) {
  Perch({0, 4});
  const auto enemy = Add("EnemyRush", {4, 7});
  const EnemyRushData& data = As<EnemyRushCtrl>(enemy).Data;
  const Node& hint = enemy->GetNode().Find("AtkUIHint");
  const auto hinting = [&] { return hint.IsActive(); };

  ASSERT_TRUE(RunUntil(hinting, 1.1f));
  RunSeconds(0.5f);
  const Vec3 end = hint.Find("Disc").Position();
  // From (4, 7) to the player at (0, 4) is (-4, -3), 5 units long, which gives the direction
  // (-0.8, -0.6). The dash is MoveSpeed units long.
  EXPECT_LT(Distance(end, Vec3(4, 7) + Vec3(-0.8f, -0.6f) * data.MoveSpeed), 0.01f);
  // Moving the player now must not bend the dash, which still ends at the disc.
  Perch({5, 5});
  RunSeconds(data.RushCD - 0.5f);
  EXPECT_LT(Distance(enemy->Position(), end), 0.05f);

  // In the hint, and in the wind-up after it.
  for (const float seconds : {0.5f, data.RushCD - 0.65f}) {
    ASSERT_TRUE(RunUntil(hinting, data.RushCD));
    RunSeconds(seconds);
    const Vec3 place = enemy->Position();
    // A tenth of a point and no knock-back: being hit is enough to stop the rush, and the enemy
    // must not shift at all.
    Shoot(*enemy, 0.1f);
    EXPECT_FALSE(hinting());
    // Waits until 0.1 s before a full RushCD has passed since the hint, by which time an
    // unhindered dash would have changed its position.
    RunSeconds(data.RushCD - seconds - 0.1f);
    EXPECT_EQ(enemy->Position(), place);
  }
}

// Its routine runs on through the death clip, but a dead rusher neither moves nor touches.
TEST_F(EnemyTest, ADeadRusherMayStillHintButNeitherRushesNorHurts) {
  // In the hint, which goes on; in the dash; and just before the next hint, which comes while it
  // dies.
  const struct {
    // The moment of the kill as a share of RushCD, counted from the appearance of the hint.
    float share;
    bool hints;
  } cases[] = {{0.2f, true}, {0.8f, false}, {0.97f, true}};
  for (const auto [share, hints] : cases) {
    SCOPED_TRACE(share);
    Perch({0, 4});
    const auto enemy = Add("EnemyRush", {4, 7});
    const Node& hint = enemy->GetNode().Find("AtkUIHint");
    ASSERT_TRUE(RunUntil([&] { return hint.IsActive(); }, 1.1f));
    RunSeconds(As<EnemyRushCtrl>(enemy).Data.RushCD * share);
    const Vec3 place = enemy->Position();
    const float hp = Player().CurHP();
    enemy->HitByLaser(99);
    // Perch turned the body off; without it a touch could not hurt the player and the health check
    // would prove nothing.
    Player().GetNode().Get<Body>().SetSimulated(true);
    bool hinted = false;
    int frames = 0;
    for (; frames < 60 && enemy; ++frames) {
      // Put onto the dead rusher again before each frame, so the two overlap for as long as it
      // exists.
      Player().GetNode().Place(place);
      RunFrames(1);
      // The hint belongs to the enemy's node, so it must not be read once the enemy is gone.
      if (!enemy) break;
      hinted |= hint.IsActive();
      ASSERT_EQ(enemy->Position(), place);
    }
    EXPECT_FALSE(enemy);
    EXPECT_LT(frames, 20) << "gone at the end of its death clip";
    EXPECT_EQ(Player().CurHP(), hp);
    EXPECT_EQ(hinted, hints);
  }
}

TEST_F(EnemyTest, TurretsFireTheirPatternsInTurnAndFallSilentWhenKilled) {
  const struct {
    std::string name;
    // One pair for each volley in turn: EnemySpin switches between 8 bullets and 4 grenades,
    // EnemyTriGrn repeats 3 grenades.
    std::vector<std::pair<int, int>> bulletsAndGrenades;
    float damage;
  } cases[] = {{"EnemySpin", {{8, 0}, {0, 4}, {8, 0}}, 4}, {"EnemyTriGrn", {{0, 3}, {0, 3}}, 3}};
  Perch({0, 8});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto turret = Add(c.name, {0, 6});
    for (const auto& [bullets, grenades] : c.bulletsAndGrenades) {
      // NextShot clears the earlier shots first, so the counts below hold this volley alone.
      const auto shot = NextShot(5);
      ASSERT_TRUE(shot);
      EXPECT_EQ(shot->BulletData().Dmg, c.damage);
      // Gives the volley time to come out in full before it is counted.
      RunSeconds(0.75f);
      EXPECT_EQ(Count("EnemyBlt"), bullets);
      EXPECT_EQ(Count("EnemyGBlt"), grenades);
    }
    Kill(*turret);
    EXPECT_FALSE(NextShot(5));
  }
}

}  // namespace
}  // namespace ringfall
