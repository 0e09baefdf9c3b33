/*
 * Checks how enemies take damage, die and pay out, how knock-backs and stuns move them, and which
 * enemy records are refused on loading. EnemyKillTest listens to the event for kills credited to
 * the player, so a test can tell such a kill from a death that merely removes the enemy. Hits are
 * mostly given by direct calls, which makes their order exact and lets a test strike an enemy that
 * is already dead.
 */
#include "battle/pickups/items.h"
#include "battle/progression/const.h"
#include "enemies/enemy_data.h"
#include "enemies/enemy_test.h"
#include "engine/host/assets.h"
#include "engine/temp_folder.h"
#include "foundation/util_base.h"

namespace ringfall {
namespace {

class EnemyKillTest : public EnemyTest {
 protected:
  void SetUp() override {
    EnemyTest::SetUp();
    UtilBase::ActionUtil::OnPlayerKilledEn.Add(m_Listener, [this] { ++kills; });
  }

  static int DroppedExp() {
    int exp = 0;
    for (const auto& item : Game().AllExpItem) exp += item->expNum;
    return exp;
  }

  int kills = 0;

 private:
  Object m_Listener;
};

TEST_F(EnemyKillTest, EachWayOfDyingPaysItsOwnRewardAndTakesTheIconAlong) {
  // The kills are for each enemy, the heal items for the pair. The same healer drops one item to a
  // weapon and three to the ball; the last three ways pay nothing.
  const struct {
    const char* way;
    void (*die)(EnemyObj&);
    int kills, healItems;
  } cases[] = {
      {"weapon", Kill, 1, 1},
      {"ball", [](EnemyObj& enemy) { enemy.KilledByPlayerBall(); }, 1, 3},
      {"touch", [](EnemyObj& enemy) { enemy.KilledByTouchPlayer(); }, 0, 0},
      {"removal", [](EnemyObj& enemy) { enemy.OnDesSelf(); }, 0, 0},
      {"destruction", [](EnemyObj& enemy) { enemy.GetNode().Destroy(); }, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.way);
    const auto healer = Add("Enemy", {12, kOnFloor});
    const auto scholar = Add("Enemy", {-12, kOnFloor});
    healer->SetAppendHealitem();
    scholar->SetAppendExpitem();
    // Both kinds of appended item show an icon under this one name.
    ASSERT_EQ(Count("HealitemUI"), 2);
    // Drops of earlier cases still lie about, so only the increase is checked.
    const int exp = DroppedExp(), healItems = Count("Healitem");
    kills = 0;

    c.die(*healer);
    c.die(*scholar);
    RunFrames(1);
    EXPECT_EQ(kills, 2 * c.kills);
    EXPECT_EQ(Count("Healitem") - healItems, c.healItems);
    // A credited pair pays 2 between them and the scholar's appended item 10 more, 12 in all.
    EXPECT_EQ(DroppedExp() - exp, c.kills * (2 + 10));
    // The icons must be gone after a single frame, while the bodies may take up to two seconds
    // more to disappear.
    EXPECT_EQ(Count("HealitemUI"), 0);
    RunSeconds(2);
    EXPECT_FALSE(healer || scholar);
  }
}

TEST_F(EnemyKillTest, ADeadEnemyTakesNoMoreHits) {
  const auto enemy = Add("Enemy", {8, kOnFloor});
  // Two deadly bullets on the same spot, so the second can meet an enemy that the first has just
  // killed.
  for (int i = 0; i < 2; ++i) {
    Game().ShowPlayerBlt(enemy->Position(), {}, BulletData(99, 0, 0, 0.1f, true));
  }
  ASSERT_TRUE(RunUntil([&] { return enemy->IsDead(); }, 0.1f));
  // The handle still works during the death, though the enemy has left Game().AllEnemy. None of
  // these calls may pay again or hurt the player.
  Shoot(*enemy, 1);
  enemy->HitByLaser(1);
  enemy->HitByPlayerBall(Player());
  enemy->ChackDead();

  EXPECT_EQ(kills, 1);
  EXPECT_EQ(Game().AllExpItem.size(), 1u);
  EXPECT_EQ(Player().CurHP(), Player().MaxHP());
  EXPECT_TRUE(Game().AllEnemy.empty());
}

TEST_F(EnemyKillTest, APlainTouchHurtsBothAndPaysNothing) {
  const auto enemy = Add("Enemy", {2, kOnFloor});
  ASSERT_TRUE(RunUntil([&] { return enemy->IsDead(); }, 2));
  // The touch kills the enemy and costs the player its HitDmg, but it is not counted as a kill.
  EXPECT_EQ(Player().CurHP(), Player().MaxHP() - enemy->HitDmg);
  EXPECT_EQ(kills, 0);
  EXPECT_TRUE(Game().AllExpItem.empty());
  EXPECT_TRUE(Game().AllEnemy.empty());
}

TEST_F(EnemyKillTest, TheBallBouncesOffAndKillsABigEnemyInTwoHits) {
  Player().GetNode().Place({4, -1.3f});  // no platform above
  JumpIntoBall();
  // Lets the ball rise first, so that it comes down on the enemy placed below it.
  RunSeconds(0.35f);
  const auto enemy = Add("EnemyBig", {4, -1.1f});
  ASSERT_TRUE(RunUntil([&] { return enemy->CurHP() < enemy->MaxHP(); }, 1));
  EXPECT_EQ(enemy->CurHP(), enemy->MaxHP() - 10);
  EXPECT_GT(Player().GetNode().Get<Body>().Velocity().y, 10);

  enemy->HitByPlayerBall(Player());
  EXPECT_FALSE(enemy->IsDead()) << "a touch right after a bounce is ignored";
  // Once this has passed, a touch counts again, and a second 10 points finish the enemy.
  RunSeconds(0.15f);
  enemy->HitByPlayerBall(Player());
  EXPECT_EQ(kills, 1);
  EXPECT_EQ(Player().CurHP(), Player().MaxHP());
}

TEST_F(EnemyKillTest, ABladeTakesTwoHitPointsAContactAndItsKillCounts) {
  const auto enemy = Add("Enemy", {8, kOnFloor});
  Node& blade = Scene::Current().Root().AddChild("Blade");
  blade.SetTag(Const::Tag::Blade);
  auto& edge = blade.Add<CircleCollider>(ColliderKind::Trigger, 1.f);
  // Goes from 3 to 1 with the first contact; the second takes the last point. OnContact is called
  // by hand, so the blade need not really touch.
  enemy->SetCurHP(3);
  enemy->OnContact(edge);
  EXPECT_EQ(enemy->CurHP(), 1);
  enemy->OnContact(edge);
  EXPECT_EQ(kills, 1);
}

TEST_F(EnemyTest, AKnockBackMovesOnceFlashesAndLeavesThePictureCentred) {
  // Straight above the enemy, so that it has no reason to walk and its x changes through
  // knock-back alone.
  Perch({3, 5});
  const auto enemy = Add("EnemyBig", {3, -1.1f});
  RunSeconds(0.4f);
  Shoot(*enemy, 1, 0);
  EXPECT_TRUE(enemy->CanAct());

  Shoot(*enemy, 1, 2);
  RunFrames(2);
  EXPECT_GT(enemy->GetNode().flash, 0.5f);
  // Comes while the first knock-back is still running and must be ignored: the enemy ends at 3 + 2
  // = 5 and not at 10.
  Shoot(*enemy, 1, 5);
  ASSERT_TRUE(RunUntil([&] { return enemy->CanAct(); }, 0.25f));
  EXPECT_NEAR(enemy->Position().x, 5, 0.05f);
  RunSeconds(0.3f);
  // The shaking moves the picture inside the enemy, and an offset left over would shift it for
  // good.
  EXPECT_EQ(enemy->GetNode().Find("SprHolder").LocalPosition(), Vec3{});
  EXPECT_EQ(enemy->GetNode().flash, 0);
}

// Neither kind falls or sinks from where it appears, high in the arena or on the floor.
TEST_F(EnemyTest, OnlyAStunMovesATurretAndItLastsItsTime) {
  Perch({-12, 6});
  for (const std::string name : {"EnemySpin", "EnemyTriGrn"}) {
    for (const float height : {10.f, -1.5f}) {
      SCOPED_TRACE(name + " at " + std::to_string(height));
      const Vec3 start{5, height};
      const auto turret = Add(name, start);
      const Vec3 beside = start - kRight;
      turret->HitByImpact(kRight, 2);
      // Without the stun flag neither the impact nor the shake may move a turret.
      turret->EnImposeShake(2, beside, false);
      RunSeconds(2);
      EXPECT_EQ(turret->Position(), start);

      turret->EnImposeShake(2, beside, true);
      // The stun lasts 2 s: still helpless at 1.9 s, able to act at 2.1 s. The push is 3 units
      // away from the source on its left, and the turret does not drift back.
      RunSeconds(1.9f);
      EXPECT_LT(Distance(turret->Position(), start + kRight * 3), 0.05f);
      EXPECT_FALSE(turret->CanAct());
      RunSeconds(0.2f);
      EXPECT_TRUE(turret->CanAct());
      RunSeconds(2);
      EXPECT_LT(Distance(turret->Position(), start + kRight * 3), 0.05f);
      Game().ClearEnemyObj();
    }
  }
}

TEST(EnemyDataTest, ARecordThatCannotWorkNamesItsKey) {
  // Each record has one defect: RushTime 1 does not fit into a RushCD of 0.9, FarDist 2 is less
  // than CloseDist 3, and JumpForce is absent because the field is called Jump.
  const struct {
    std::string key, fields;
    std::function<void(std::string)> load;
  } cases[] = {
      {"RushCD", R"("RushCD": 0.9, "RushTime": 1)", EnemyRushData::Load},
      {"FarDist", R"("CloseDist": 3, "FarDist": 2)", EnemyFlyingData::Load},
      {"JumpForce", R"("Jump": 3)", EnemyJumpingData::Load},
  };
  const TempFolder folder;
  Assets::UseFolder(folder.Path());
  for (const auto& c : cases) {
    folder.Write("config/Bad" + c.key + ".json",
                 R"({"MaxHP": 1, "HitDmg": 1, "GiveExp": 1, "MoveSpeed": 1, )" + c.fields + "}");
    try {
      c.load("Bad" + c.key);
      ADD_FAILURE() << c.key << " was accepted";
    } catch (const AssetError& error) {
      const std::string_view message = error.what();
      // The file name contains the key too, so the search starts at ".json", behind the name. If
      // that is not found the search fails as well.
      EXPECT_NE(message.find(c.key, message.find(".json")), message.npos) << message;
    }
  }
  Assets::UseFolder("");
}

}  // namespace
}  // namespace ringfall
