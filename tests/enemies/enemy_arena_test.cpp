#include "battle/rounds/enemy_show_hint.h"
#include "enemies/enemy_test.h"

namespace ringfall {
namespace {

const std::vector<std::string> kKinds{"Enemy",     "EnemyBig",     "EnemyJumper", "EnemyJumperBig",
                                      "EnemyGren", "EnemyFly",     "EnemyFlyBig", "EnemyFlyShoot",
                                      "EnemyRush", "EnemyRushBig", "EnemySpin",   "EnemyTriGrn"};

class EnemyArenaTest : public EnemyTest {
 protected:
  void SpawnEveryKind(Vec3 position) {
    for (const std::string& name : kKinds) Spawn(name, position);
  }

  static bool AllAreInside() {
    constexpr Bounds kArena{{-14.7f, -1.7f}, {14.7f, 16}};
    return std::ranges::all_of(Game().AllEnemy, [&](const Handle<EnemyObj>& enemy) {
      const Vec3 at = enemy->Position();
      if (kArena.Contains(at.XY())) return true;
      ADD_FAILURE() << enemy->GetNode().Name() << " is at " << at.x << ", " << at.y;
      return false;
    });
  }
  void StayInsideFor(float seconds) {
    RunUntil([] { return !AllAreInside(); }, seconds);
  }
};

TEST_F(EnemyArenaTest, NoKindIsPushedThroughAWallOrTheFloorEvenAtALowFrameRate) {
  frameSeconds = 0.1f;
  for (const float side : {-1.f, 1.f}) {
    Perch({14.5f * side, -1.3f});
    SpawnEveryKind({14 * side, 9});
    StayInsideFor(8);
    for (const Vec3 dir : {kRight * side, kDown, Vec3(side, -1).Normalized()}) {
      for (const auto& enemy : Game().AllEnemy) enemy->HitByImpact(dir, 20);
      StayInsideFor(0.4f);
      for (const auto& enemy : Game().AllEnemy) {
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
    auto outOfRange = Game().AllEnemy;
    const float range = Player().GetAtrbValue(PlayerAtrbType::WpFireRange);
    // Those that keep away or stay put are for the player to go to.
    const bool nearby = stand.x > 0;
    const auto reached = [&](const Handle<EnemyObj>& enemy) {
      const std::string& name = enemy->GetNode().Name();
      const bool stays = name == "EnemySpin" || name == "EnemyTriGrn" || name == "EnemyGren";
      return Distance(enemy->Position(), stand) < range || (stays && !nearby);
    };
    RunSeconds(2);
    RunUntil([&] { return std::erase_if(outOfRange, reached), outOfRange.empty(); }, 20);
    for (const auto& enemy : outOfRange) {
      ADD_FAILURE() << enemy->GetNode().Name() << " keeps away from x " << stand.x;
    }
    Game().ClearEnemyObj();
  }
}

TEST_F(EnemyArenaTest, ABigKindKilledInACornerSplitsIntoTheArena) {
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

    for (const float x : {-14.1f, 14.1f}) {
      const auto big = Add(c.big, {x, -1.1f});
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
    EXPECT_EQ(enemy->Position().x, 8) << enemy->GetNode().Name();
  }
  PlayerCtrl::StopEns = false;
  EXPECT_TRUE(NextShot(2));
  Shot("every_kind");
}

}  // namespace
}  // namespace ringfall
