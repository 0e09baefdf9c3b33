/*
 * Checks which upgrade cards are dealt for a given level and set of attribute levels, and which
 * attributes the shop can advertise. Since deals are random, the first tests deal many times,
 * check each deal by itself, and compare everything seen with the full set of attributes that
 * should be possible. The later ones check single deals, purchases and coin balances at the edge
 * of a price.
 */
#include <set>

#include "ui/cards_fixture.h"

namespace ringfall {
namespace {

// Must be large enough for each possible attribute to turn up at least once; with few deals the
// set comparisons would fail by chance.
constexpr int kDeals = 100;

using CardDraw = CardsTest;

TEST_F(CardDraw, WithTwoRaisedAttributesDealsThreeDifferentSinglesAndNoneThatIsMaxed) {
  OpenCards({.level = 8, .levels = {{WpDmg, 10}, {MoveSpeed, 9}}});
  std::set<PlayerAtrbType> offered;
  for (int deal = 0; deal < kDeals; ++deal) {
    Form().SetUpgradeState();
    const std::set gains{Gain(0), Gain(1), Gain(2)};
    ASSERT_EQ(gains.size(), 3u);
    ASSERT_EQ(Card(0).Data()->UpType, UpgradeType::Single);
    ASSERT_FALSE(Shown(Card(3)));
    offered.insert(gains.begin(), gains.end());
  }
  // WpDmg is at 10 and has no room left, while MoveSpeed at 9 can still take one more level.
  EXPECT_EQ(offered, (std::set{MaxHP, WpFireRate, BallingTims, WpFireRange, MoveSpeed}));
}

TEST_F(CardDraw, WithThreeRaisedAttributesLeadsWithATradeOffThatFits) {
  OpenCards({.levels = {{WpDmg, 9}, {MoveSpeed, 8}, {MaxHP, 1}}});
  std::set<PlayerAtrbType> gains, losses;
  for (int deal = 0; deal < kDeals; ++deal) {
    Form().SetUpgradeState();
    const auto& changes = Card(0).Data()->PlayerAtrbUpgrade;
    ASSERT_EQ(changes.size(), 2u);
    // A trade-off gives two levels and takes one.
    ASSERT_EQ(std::pair(changes[0].Num, changes[1].Num), std::pair(2, -1));
    ASSERT_NE(changes[0].Type, changes[1].Type);
    ASSERT_EQ((std::set{Gain(0), Gain(1), Gain(2)}).size(), 3u);
    gains.insert(changes[0].Type);
    losses.insert(changes[1].Type);
  }
  // WpDmg at 9 is missing because 9 + 2 would pass 10, while MoveSpeed at 8 just fits.
  EXPECT_EQ(gains, (std::set{MaxHP, WpFireRate, BallingTims, WpFireRange, MoveSpeed}));
  // Only attributes that have been raised can lose a level, and MaxHP at 1 still has one to give.
  EXPECT_EQ(losses, (std::set{WpDmg, MoveSpeed, MaxHP}));
}

TEST_F(CardDraw, CardsLeftWithoutAnAttributeOfferHealth) {
  OpenCards({.levels = {{MaxHP, 10},
                        {WpDmg, 10},
                        {WpFireRate, 10},
                        {BallingTims, 10},
                        {WpFireRange, 9},
                        {MoveSpeed, 9}}});
  // MaxHP is itself at 10 here and fills all three slots, so this fallback ignores both the
  // maximum and the rule against repeats.
  for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(Gain(slot), MaxHP);
}

TEST_F(CardDraw, FromLevelNineOffersEachSpecialUpgradeOnce) {
  OpenCards({.points = 20, .level = 9});
  std::set<UpgradeType> taken;
  for (size_t i = 0; i < kSpecialUpgrades.size(); ++i) {
    ASSERT_TRUE(Shown(Card(3)));
    const UpgradeType type = Card(3).Data()->UpType;
    // The insertion fails if a special upgrade already bought is offered again.
    EXPECT_TRUE(taken.insert(type).second);
    Buy(Card(3));
    EXPECT_TRUE(Player().PGRData().GetExtraUpGrade(type));
    EXPECT_EQ(sdk.CountEvents("SkillUpSP_" + ToString(type)), 1);
  }
  EXPECT_FALSE(Shown(Card(3)));
  // Of the 20 points, 14 went on the special cards, so this number depends on how many there are
  // and what they cost.
  EXPECT_EQ(Game().GetPlayerSPs(), 6);
}

TEST_F(CardDraw, ListsTheAttributesWithAnAffordableThreshold) {
  LaunchAtHome();
  PlayerServers& profile = PlayerServers::Init();
  // Puts every threshold at its floor, leaving nothing to buy. Only the two attributes set next
  // have steps for sale: MaxHP from 4 and 7, WpDmg from 7 alone.
  for (const PlayerAtrbType type : kCardAtrbs) profile.GetPlayerAtrbIntensify(type) = {3, 6, 10};
  profile.GetPlayerAtrbIntensify(MaxHP) = {4, 7, 10};
  profile.GetPlayerAtrbIntensify(WpDmg) = {3, 7, 10};

  using Names = std::vector<std::string>;
  const auto& prices = Game().GameCfg.CoinCosts;
  const std::pair<int, Names> cases[] = {
      {prices.At(7), {"MaxHP", "WpDmg"}}, {prices.At(4), {"MaxHP"}}, {prices.At(4) - 1, {}}};
  // Shared by all the calls on purpose: names left over from a richer balance would show up in the
  // next comparison.
  Names names;
  for (const auto& [coins, expected] : cases) {
    profile.SetCoin(coins);
    EXPECT_EQ(Game().ChackHaveCoinToUpgrade(names), !expected.empty());
    EXPECT_EQ(names, expected);
  }
}

}  // namespace
}  // namespace ringfall
