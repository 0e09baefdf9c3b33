/*
 * Checks that the enemy kinds and the arena fit together: none leaves the bounds, the moving ones
 * come within reach, turrets can be hit, big ones split inside, and frozen ones hold still. The
 * tests perch the player as a fixed target, spawn enemies and poll their positions as frames run.
 * They clear the enemies between cases, since Game().AllEnemy is shared by the cases of a test.
 */
#include "battle/rounds/enemy_show_hint.h"
#include "content/world/arena_plan.h"
#include "enemies/enemy_test.h"

namespace ringfall {
namespace {

// SpawnEveryKind works from this list, so a new kind is covered here only once its name is added.
const std::vector<std::string> kKinds{"Enemy",     "EnemyBig",     "EnemyJumper", "EnemyJumperBig",
                                      "EnemyGren", "EnemyFly",     "EnemyFlyBig", "EnemyFlyShoot",
                                      "EnemyRush", "EnemyRushBig", "EnemySpin",   "EnemyTriGrn"};

class EnemyArenaTest : public EnemyTest {
 protected:
  // From the player's centre down to the soles.
  static constexpr float kStand = 0.7f;

  void SpawnEveryKind(Vec3 position) {
    for (const std::string& name : kKinds) Spawn(name, position);
  }

  static bool AllAreInside() {
    // Limits for the centre of an enemy, not for its outline.
    constexpr Bounds kArena{{-14.7f, -1.7f}, {14.7f, 16}};
    return std::ranges::all_of(Game().AllEnemy, [&](const Handle<EnemyObj>& enemy) {
      const Vec3 at = enemy->Position();
      if (kArena.Contains(at.XY())) return true;
      ADD_FAILURE() << enemy->GetNode().Name() << " is at " << at.x << ", " << at.y;
      return false;
    });
  }
  void StayInsideFor(float seconds) {
    // Stops at the first frame with an enemy outside, so one escape is not reported again on each
    // later frame. The result can be dropped because AllAreInside has already recorded the
    // failure.
    RunUntil([] { return !AllAreInside(); }, seconds);
  }
};

TEST_F(EnemyArenaTest, NoKindIsPushedThroughAWallOrTheFloorEvenAtALowFrameRate) {
  // At ten frames a second a body moving at 20 covers 2 units in one step, which makes skipping
  // past a wall likelier than at a normal rate.
  frameSeconds = 0.1f;
  for (const float side : {-1.f, 1.f}) {
    Perch({14.5f * side, -1.3f});
    SpawnEveryKind({14 * side, 9});
    StayInsideFor(8);
    // Towards the near wall, at the floor, and into the corner between them.
    for (const Vec3 dir : {kRight * side, kDown, Vec3(side, -1).Normalized()}) {
      for (const auto& enemy : Game().AllEnemy) enemy->HitByImpact(dir, 20);
      StayInsideFor(0.4f);
      for (const auto& enemy : Game().AllEnemy) {
        // The source lies on the far side of the enemy, so the push goes along dir.
        enemy->EnImposeShake(0.5f, enemy->Position() - dir, true);
      }
      StayInsideFor(2);
    }
    Game().ClearEnemyObj();
  }
}

TEST_F(EnemyArenaTest, EveryKindComesWithinRangeOfAPlaceToStand) {
  // The end of the top platform, the end of the one below it, and the floor under them.
  for (const Vec3 stand : {Vec3(11, 5.6f), Vec3(14, 3.3f), Vec3(-3, -1.3f)}) {
    Perch(stand);
    SpawnEveryKind({stand.y > 5 ? 10.f : 14.f, 10});
    // A copy that shrinks as enemies arrive: each has to come within range once, not at the same
    // time as the others.
    auto outOfRange = Game().AllEnemy;
    const float range = Player().GetAtrbValue(PlayerAtrbType::WpFireRange);
    // The grenadier keeps away, for the player to go to; the turrets stay put (tested below).
    const bool nearby = stand.x > 0;
    const auto reached = [&](const Handle<EnemyObj>& enemy) {
      const std::string& name = enemy->GetNode().Name();
      if (name == "EnemySpin" || name == "EnemyTriGrn") return true;
      // The exception for the grenadier holds only at the stand at x -3, where it starts 17 units
      // away.
      return Distance(enemy->Position(), stand) < range || (name == "EnemyGren" && !nearby);
    };
    RunSeconds(2);
    RunUntil([&] { return std::erase_if(outOfRange, reached), outOfRange.empty(); }, 20);
    for (const auto& enemy : outOfRange) {
      ADD_FAILURE() << enemy->GetNode().Name() << " keeps away from x " << stand.x;
    }
    Game().ClearEnemyObj();
  }
}

// A turret stays where it appears, high above the floor. From the nearest place to stand the gun
// reaches it, and where a platform lies below it a jump into the ball strikes it.
TEST_F(EnemyArenaTest, ATurretCanBeShotOrStruckWhereverItAppears) {
  // Finds the standing place nearest to a point. It begins with the floor right below and takes a
  // platform when that is closer, keeping 0.3 away from the platform's ends and the player's
  // centre kStand above its top.
  const auto standNear = [](Vec3 point) {
    Vec3 best{point.x, Arena::kFloorTop + kStand};
    for (const auto& [left, right, top] : Arena::kPlatforms) {
      const Vec3 spot{Clamp(point.x, left + 0.3f, right - 0.3f), top + kStand};
      if (Distance(spot, point) < Distance(best, point)) best = spot;
    }
    return best;
  };
  const auto hurt = [](const Handle<EnemyObj>& turret) {
    return turret->CurHP() < turret->MaxHP();
  };
  PlayerCtrl::StopEns = true;  // so that its shots do not knock the player about
  for (const float x : {-14.f, -10.5f, -5.f, 0.f, 5.f, 10.5f, 14.f}) {
    for (const float y : {8.f, 10.f}) {
      SCOPED_TRACE(std::to_string(x) + ", " + std::to_string(y));
      const Vec3 stand = standNear({x, y});
      Perch(stand);
      const auto turret = Add("EnemySpin", {x, y});
      Player().SetActGun(true);
      EXPECT_TRUE(RunUntil([&] { return hurt(turret); }, 2)) << "out of the gun's range";
      Player().SetActGun(false);
      Game().ClearEnemyObj();

      // Lower down the player standing there already touches it.
      if (stand.x != x || y < 10) continue;
      const auto target = Add("EnemySpin", {x, y});
      // Perch switched the body off, and the jump needs it back.
      Player().GetNode().Get<Body>().SetSimulated(true);
      RunSeconds(0.2f);
      JumpIntoBall();
      EXPECT_TRUE(RunUntil([&] { return hurt(target); }, 1)) << "out of the ball's reach";
      Game().ClearEnemyObj();
      RunSeconds(1);
    }
  }
  // The flag is static and outlasts this test, so it has to be put back for the ones that follow.
  PlayerCtrl::StopEns = false;
}

TEST_F(EnemyArenaTest, ABigKindKilledInACornerSplitsIntoTheArena) {
  // The radius is how far from the dead enemy's centre its pieces are announced; upward means none
  // may be announced below that centre.
  const struct {
    std::string big, small;
    int count;
    float radius;
    bool upward;
  } cases[] = {{"EnemyBig", "Enemy", 4, 1.5f, true},
               {"EnemyJumperBig", "EnemyJumper", 3, 1.5f, true},
               {"EnemyFlyBig", "EnemyFly", 3, 1.2f, false},
               {"EnemyRushBig", "EnemyRush", 3, 1.5f, false}};
  Perch({0, -1.3f});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.big);
    Add(c.big, {0, 8})->OnDesSelf();
    RunSeconds(0.5f);
    EXPECT_TRUE(Game().AllEnShowHint.empty()) << "a removed one does not split";

    // Close enough to the walls for the split to matter: a piece 1.5 straight outward from 14.1
    // would be at 15.6, past the 14.7 limit.
    for (const float x : {-14.1f, 14.1f}) {
      const auto big = Add(c.big, {x, -1.1f});
      // Copied before the kill, because the hints are measured after the enemy is gone.
      const Vec3 center = big->Position();
      Kill(*big);
      ASSERT_TRUE(RunUntil([&] { return !big; }, 1));
      for (const auto& hint : Game().AllEnShowHint) {
        const Vec3 offset = hint->GetNode().Position() - center;
        EXPECT_NEAR(offset.Length(), c.radius, 0.001f);
        EXPECT_TRUE(offset.y >= 0 || !c.upward);
      }
      ASSERT_TRUE(RunUntil([&] { return Count(c.small) == c.count; }, 3));
      RunFrames(2);
      StayInsideFor(2);
      // Counted again after two seconds, so a piece that appeared and was then lost is noticed.
      EXPECT_EQ(Count(c.small), c.count);
      Game().ClearEnemyObj();
    }
  }
}

TEST_F(EnemyArenaTest, FrozenEnemiesNeitherMoveNorFire) {
  Perch({0, -1.3f});
  PlayerCtrl::StopEns = true;
  SpawnEveryKind({8, -1});
  EXPECT_FALSE(NextShot(6));
  for (const auto& enemy : Game().AllEnemy) {
    // An exact comparison, since even a tiny step sideways would mean that the freeze leaks.
    EXPECT_EQ(enemy->Position().x, 8) << enemy->GetNode().Name();
  }
  PlayerCtrl::StopEns = false;
  EXPECT_TRUE(NextShot(2));
  Shot("every_kind");
}

}  // namespace
}  // namespace ringfall
