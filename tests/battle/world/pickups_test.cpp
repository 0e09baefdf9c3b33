/*
 * Checks how dropped items fall, split, get pulled in and pay out. Items are dropped through the
 * game manager into a still round, time runs, and the tests then look at the item lists, the
 * positions and the player's totals. A handle that has turned false means the item was collected.
 */
#include "battle/pickups/items.h"
#include "battle/world/world_test.h"

namespace ringfall {
namespace {

using PickupsTest = WorldTest;

TEST_F(PickupsTest, AReadyItemChasesThePlayerAndPaysOnce) {
  StartStillRound();
  Game().SquirtOutExpItem({5, kPlayerY});
  const Handle<ExpItem> item = Game().AllExpItem.at(0);
  item->ReadyPick(Player());
  // The item covers about 10 units a second: from 5 to 2 in 0.3 seconds. The player then moves to
  // -6, 8 units off, so it is still under way after 0.7 seconds and has arrived by 0.9. The second
  // ReadyPick must not pay twice.
  RunSeconds(0.3f);
  EXPECT_NEAR(PlaceOf(item).x, 2, 0.25f);

  item->ReadyPick(Player());
  PutPlayerAt({-6, kPlayerY});
  RunSeconds(0.7f);
  EXPECT_TRUE(item);
  RunSeconds(0.2f);
  EXPECT_FALSE(item);
  EXPECT_EQ(Game().GetCurPlayerData().AllExp, 1);
  EXPECT_TRUE(Game().AllExpItem.empty());
}

TEST_F(PickupsTest, AnItemDroppedAnywhereComesToRestWhereThePlayerCanCollectIt) {
  StartStillRound();
  PutPlayerAt({-13, kPlayerY});
  const struct {
    Vec3 drop;
    float ground;
  } cases[] = {{{0, 12}, 7.2f}, {{-4, 2}, -2},     {{3, -2.7f}, -2},  {{6, -20}, -2},
               {{20, 7}, 2.6f}, {{8, 0.2f}, 0.3f}, {{-16, 80}, 2.6f}, {{15.2f, -3}, -2}};
  for (const auto& one : cases) Game().SquirtOutExpItem(one.drop);
  // A copy, because collected items leave the game's own list and the indices must keep matching
  // the cases.
  const auto items = Game().AllExpItem;
  RunSeconds(6);

  for (size_t i = 0; i < items.size(); ++i) {
    EXPECT_NEAR(PlaceOf(items[i]).y, cases[i].ground + 0.3f, 0.1f) << i;
    EXPECT_LT(std::abs(PlaceOf(items[i]).x), 14.9f) << i;
    PutPlayerAt({Clamp(PlaceOf(items[i]).x, -14, 14), cases[i].ground + 0.7f});
    RunSeconds(0.3f);
    EXPECT_FALSE(items[i]) << i;
  }
}

TEST_F(PickupsTest, ADropIsSplitIntoTheFewItemsThatAddUpToIt) {
  StartStillRound();
  const std::pair<int, std::vector<int>> cases[] = {
      {0, {}}, {4, {1, 1, 1, 1}}, {7, {5, 1, 1}}, {10, {10}}, {23, {10, 10, 1, 1, 1}}};
  // Largest pieces first: 23 becomes 10, 10, 1, 1, 1 and 7 becomes 5, 1, 1.
  for (const auto& [worth, expected] : cases) {
    Game().AllExpItem.clear();
    Game().SquirtOutMoreExpItems({10, 0}, worth);
    RunSeconds(0.25f);
    std::vector<int> dropped;
    for (const auto& item : Game().AllExpItem) {
      dropped.push_back(item->expNum);
      EXPECT_LE(Distance(PlaceOf(item), {10, 0}), 0.8f);
    }
    EXPECT_EQ(dropped, expected);
  }
}

TEST_F(PickupsTest, HealItemsWaitForAHurtPlayerUnlessTheyAreSent) {
  StartStillRound();
  Game().ShowHealitemToPlayer({3, 0});
  Game().SquirtOutHealitems({0, -1}, 3);
  RunSeconds(2);
  // Three of the four remain: the one sent to the player was used up at full health without
  // raising it. Once the player is hurt, the three bring 2 up to 5.
  EXPECT_EQ(All<HealItem>().size(), 3u);
  EXPECT_EQ(Player().CurHP(), Player().MaxHP());

  Player().SetCurHP(2);
  RunSeconds(1);
  EXPECT_TRUE(All<HealItem>().empty());
  EXPECT_EQ(Player().CurHP(), 5);
}

TEST_F(PickupsTest, TheMagnetPullsOnlyWithinFiringRange) {
  StartStillRound();
  const float range = Player().GetAtrbValue(PlayerAtrbType::WpFireRange);
  // One item lies 0.2 inside the range on the right, the other 0.2 beyond it on the left, so the
  // one that remains has a negative x.
  Game().SquirtOutExpItem({range - 0.2f, kPlayerY});
  Game().SquirtOutExpItem({-range - 0.2f, kPlayerY});
  Game().TakeAllExpItem();
  RunSeconds(1);
  ASSERT_EQ(Game().AllExpItem.size(), 1u);
  EXPECT_LT(PlaceOf(Game().AllExpItem[0]).x, 0);
}

}  // namespace
}  // namespace ringfall
