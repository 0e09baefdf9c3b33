/*
 * Tests the card screen by touch: preview and purchase, refusals, the heal card, the lock, adverts
 * that pay for a card, and the way into the next round. The tests open the cards through the
 * fixture with chosen points, levels and health. Many then replace a dealt card with SetState, so
 * that the expected texts do not hang on the random deal. Results are read from the card, the
 * chart, the player's levels and points, and the events that the fake SDK has counted.
 */
#include "engine/render/shapes.h"
#include "ui/cards_fixture.h"
#include "ui/forms/home_form.h"
#include "ui/widgets/exp_fly_item.h"
#include "ui/widgets/msg_chack_box.h"
#include "ui/widgets/msg_pop.h"

namespace ringfall {
namespace {

std::string EffectOf(const CardBtn& card) {
  return card.GetNode().Find("Body/Face/Effect").Get<Text>().GetText();
}

Vec2 CostIconFrom(const CardBtn& card) {
  // One cost icon is shared by the cards; measured in the card's own coordinates, its place does
  // not depend on where the card lies.
  return CardBtn::expitem->GetNode().Get<UiRect>().BoundsIn(card.GetNode()).Center();
}

TEST_F(CardsTest, FirstTapPreviewsAndSecondTapBuys) {
  // At level 9 the fourth card is dealt too, which the first taps here need.
  OpenCards({.points = 2, .level = 9, .levels = {{WpDmg, 3}}});
  EXPECT_TRUE(Form().NextRoundTxt->GetText().starts_with("Next up, round 2: "));
  Card(0).SetState(WpDmg, 1);
  Press(Card(3));
  EXPECT_TRUE(CardBtn::expitem->m_X2Obj->IsActive());

  Press(Card(0));
  Shot("cards_selected");
  EXPECT_FALSE(Card(3).IsSelected());
  EXPECT_EQ(Card(0).m_Txt->GetText(), "Damage +1");
  EXPECT_EQ(EffectOf(Card(0)), "Bullet damage 3.2 → 3.6");
  // The chart already shows the previewed level, 3 + 1 = 4, while the player's own level below is
  // still 3.
  EXPECT_EQ(Axis(WpDmg).SkilSubTxt->GetText(), "4");
  EXPECT_LT(Distance(CostIconFrom(Card(0)), {-410, 0}), 1);
  EXPECT_FALSE(CardBtn::expitem->m_X2Obj->IsActive());
  EXPECT_EQ(Level(WpDmg), 3);

  Press(Card(0));
  EXPECT_EQ(Level(WpDmg), 4);
  EXPECT_EQ(Game().GetPlayerSPs(), 1);
  EXPECT_EQ(sdk.CountEvents("SkillUp_WpDmg"), 1);
  EXPECT_FALSE(Card(0).IsSelected());
  EXPECT_EQ(UIMgr::ItemFlyForm->GetNode().ChildCount(), 0);
}

TEST_F(CardsTest, EffectsShowNoRoundingNoise) {
  OpenCards({.levels = {{WpFireRange, 9}}});
  Card(0).SetState(WpFireRange, 1);
  RunFrames(1);
  // The step is 0.55, which a binary float cannot hold exactly, so an unrounded value could show
  // stray digits.
  EXPECT_EQ(EffectOf(Card(0)), "Aiming range 9.45 → 10");
}

TEST_F(CardsTest, RefusesWhatTheLevelsDoNotAllow) {
  OpenCards({.points = 1, .levels = {{MaxHP, 10}, {WpDmg, 1}}});
  // The first asks for a level above the top one, 10; the second would take Speed from 0 to -1.
  for (const UpgradeData& refused :
       {UpgradeData(MaxHP, 1), UpgradeData({{WpDmg, 2}, {MoveSpeed, -1}})}) {
    Card(0).SetState(refused);
    Buy(Card(0));
    EXPECT_TRUE(Card(0).IsSelected());
    EXPECT_EQ(Game().GetPlayerSPs(), 1);
  }

  Card(0).SetState(UpgradeData({{MoveSpeed, 2}, {WpDmg, -1}}));
  EXPECT_EQ(Card(0).m_Txt->GetText(), "Speed +2\nDamage -1");
  Buy(Card(0));
  // The same kind of trade goes through when there is a level to give up: Speed 0 + 2 = 2, Damage
  // 1 - 1 = 0.
  EXPECT_EQ(std::pair(Level(MoveSpeed), Level(WpDmg)), std::pair(2, 0));
  EXPECT_EQ(sdk.CountEvents("SkillUp_MoveSpeed_WpDmg"), 1);
}

TEST_F(CardsTest, HealIsOfferedAtHalfHealthEvenAtTheTopLevel) {
  // Health 5 is half of the maximum of 10, so the heal card is offered, although level 45 leaves
  // no other cards.
  OpenCards({.points = 1, .level = 45, .hp = 5});
  EXPECT_TRUE(Form().m_MaxLvUI->IsActive());
  EXPECT_FALSE(Shown(Card(0)));
  const CardBtn& heal = *Form().m_HPCard;
  EXPECT_EQ(heal.m_Txt->GetText(), "+5");

  Press(heal);
  EXPECT_LT(Distance(CostIconFrom(heal), {0, -100}), 1);
  Press(heal);
  EXPECT_EQ(Player().CurHP(), 10);
  EXPECT_EQ(Game().GetPlayerSPs(), 0);
  // With health back at 5 + 5 = 10 there is nothing left to heal.
  EXPECT_FALSE(Shown(heal));
}

TEST_F(CardsTest, TheHealCardStaysSelectedButLeavesTheHintToTheLastTappedCard) {
  OpenCards({.points = 1, .hp = 5});
  const CardBtn& heal = *Form().m_HPCard;
  const Node& hint = heal.GetNode().Find("Body/Face/Selection/Hint");
  Press(heal);
  EXPECT_TRUE(hint.IsActive());
  Press(Card(2));
  EXPECT_FALSE(hint.IsActive());
  // A single tap heals, because tapping another card took away the hint but not the selection.
  Press(heal);
  EXPECT_EQ(Player().CurHP(), 10);
}

TEST_F(CardsTest, ALockedCardOutlastsDealsAndRoundsUntilItIsBought) {
  OpenCards({});
  const PlayerAtrbType kept = Gain(1);
  Press(Card(1));
  Press(*Card(1).m_LockTog);
  Press(Card(0));
  EXPECT_FALSE(Shown(*Card(0).m_LockTog)) << "only one card can be locked";
  EXPECT_TRUE(Game().IsSeamData(UpgradeData(kept, 1)));

  Press(*Form().m_NextBtn);
  // The point is given only now: with one in hand, the Next button above would have opened the
  // warning.
  Player().AddSkillPoint(1);
  WinRound();
  // One deal could repeat the card by luck; thirty in a row show that the lock holds it, and that
  // no other slot offers it as well.
  for (int deal = 0; deal < 30; ++deal) {
    Form().SetUpgradeState();
    ASSERT_TRUE(Gain(1) == kept && Gain(0) != kept && Gain(2) != kept);
  }

  Buy(Card(1));
  EXPECT_EQ(Level(kept), 1);
  EXPECT_FALSE(Game().IsSeamData(UpgradeData(kept, 1)));
  Press(Card(0));
  EXPECT_TRUE(Shown(*Card(0).m_LockTog));
}

TEST_F(CardsTest, UntickingOrANewGameReleasesTheLock) {
  OpenCards({.points = 1, .level = 9});
  Press(Card(3));
  // Ticks, unticks and ticks again, so that a lock is in force when the new game begins.
  for (const bool locked : {true, false, true}) {
    Press(*Card(3).m_LockTog);
    EXPECT_EQ(Game().IsSeamData(*Card(3).Data()), locked);
  }

  // Called directly, since the button would first warn of the unspent point.
  Form().NextRound();
  Game().OnPauseBackHome();
  UIMgr::HomeForm->Close();
  Game().NewGame();
  WinRound();
  // The new game starts below the level that brings the fourth card, so the lock is checked on the
  // first one.
  EXPECT_FALSE(Shown(Card(3)));
  Press(Card(0));
  EXPECT_TRUE(Shown(*Card(0).m_LockTog));
}

TEST_F(CardsTest, AnAdvertPaysForTheCardThatIsStillSelected) {
  OpenCards({});
  const PlayerAtrbType wanted = Gain(0);
  // With no points to spend, the second tap brings up the advert offer instead of a purchase.
  Buy(Card(0));
  sdk.ads = FakeSdk::Ads::Fail;
  Press(*MsgChackBox::init->m_YesBtn);
  EXPECT_TRUE(MsgChackBox::IsShown());
  EXPECT_TRUE(MsgPop::instans);

  sdk.ads = FakeSdk::Ads::Succeed;
  Press(*MsgChackBox::init->m_YesBtn);
  EXPECT_FALSE(MsgChackBox::IsShown());
  EXPECT_EQ(sdk.adPlaces.back(), "RV_SkillPoint");
  ASSERT_TRUE(RunUntil([] { return Game().GetPlayerSPs() == 1; }, 2));
  // One tap buys, as the card has stayed selected through both adverts.
  Press(Card(0));
  EXPECT_EQ(Level(wanted), 1);
}

TEST_F(CardsTest, ALateAdvertReplyLeavesTheReviveOfferOpen) {
  OpenCards({});
  // The reply is held back until AnswerAds, so it arrives after the offer was declined and the
  // player has died.
  sdk.ads = FakeSdk::Ads::Hold;
  Buy(Card(0));
  Press(*MsgChackBox::init->m_YesBtn);
  Press(*MsgChackBox::init->m_NoBtn);
  Press(*Form().m_NextBtn);
  RunSeconds(3);
  Player().TakeDmg(999, 0);
  ASSERT_TRUE(RunUntil(MsgChackBox::IsShown, 5));

  sdk.AnswerAds();
  RunFrames(3);
  // Both offers use the same box, so the reply to the first must not close the second.
  EXPECT_TRUE(MsgChackBox::IsShown());
}

TEST_F(CardsTest, WarnsOfUnspentPointsUntilTwoSkipsAreConfirmed) {
  OpenCards({.points = 1});
  Press(*Form().m_NextBtn);
  // Going back does not count as a skip, so two confirmed ones are still needed.
  Press(*MsgChackBox::init->m_NoBtn);
  for (int skip = 0; skip < 2; ++skip) {
    Press(*Form().m_NextBtn);
    ASSERT_TRUE(MsgChackBox::IsShown() && Form().IsOpen());
    Press(*MsgChackBox::init->m_YesBtn);
    WinRound();
  }
  Press(*Form().m_NextBtn);
  EXPECT_FALSE(MsgChackBox::IsShown());
  EXPECT_EQ(Game().RoundNum(), 4);
  // One warning declined and two confirmed; the last press skips without one.
  EXPECT_EQ(sdk.CountEvents("HaveLeftSkp"), 3);
}

TEST_F(CardsTest, CannotBePausedAndLeavesNothingOpenIntoPlay) {
  OpenCards({.level = 9});
  PressKey(KeyName::Escape);
  Press(*UIMgr::GameForm->m_PauseBtn);
  EXPECT_EQ(sdk.CountEvents("Pause"), 0);

  // Leaves a selected card, its preview and a popup open, all of which Enter has to clear on its
  // way into round 2.
  Press(Card(0));
  Press(Card(3));
  Press(*Axis(MaxHP).SkilBtn);
  ASSERT_TRUE(Chart().m_PSDetail->IsOpen());
  PressKey(KeyName::Enter);
  EXPECT_EQ(Game().RoundNum(), 2);
  EXPECT_FALSE(Chart().m_PSDetail->IsOpen());
  EXPECT_FALSE(Shown(*Chart().m_TestIner));
  for (const auto& description : UIMgr::GameForm->SPSkillDetailHolder->Children()) {
    EXPECT_FALSE(description->IsActive());
  }
}

}  // namespace
}  // namespace ringfall
