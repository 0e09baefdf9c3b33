/*
 * Follows the player's health through hits, healing, death and the offer to revive. A hit sets off
 * a knock-back, a spell without control and a longer spell of protection, so the waits are picked
 * to fall just before or just after one of these ends. Death hides the player, then shows the
 * offer, then stops the clock; an answer or the way home must cancel what is still pending. The
 * fixture starts a round for each test, and some loops start a fresh one for each pass.
 */
#include "battle/player/player_test.h"
#include "ui/forms/game_over_form.h"
#include "ui/forms/home_form.h"
#include "ui/forms/pause_form.h"
#include "ui/widgets/msg_pop.h"

namespace ringfall {
namespace {

class PlayerHealth : public PlayerTest {
 protected:
  void SetUp() override { StartQuietRound(); }
};

TEST_F(PlayerHealth, HitsTakeLessAsHealthRunsLow) {
  ASSERT_EQ(Player().MaxHP(), 10);
  // The loss depends on the health as well as the hit: 3 and 2.5 lose 2 to a hit of 4, and 2 loses
  // 1 whether the hit is 5 or 0.5. At 4 the whole hit counts and kills, and that case stands last
  // because the loop has no revive.
  const struct {
    float hp, dmg, left;
  } kCases[] = {{10, 4, 6}, {3, 4, 1}, {2.5f, 4, 0.5f}, {2, 5, 1}, {2, 0.5f, 1}, {4, 4, 0}};
  for (const auto& [hp, dmg, left] : kCases) {
    Player().SetCurHP(hp);
    Player().TakeDmg(dmg, 0);
    EXPECT_EQ(Player().CurHP(), left) << dmg << " at " << hp;
    EXPECT_EQ(Player().IsDead(), left == 0);
    RunSeconds(0.85f);
  }
}

TEST_F(PlayerHealth, AHitKnocksBackTakesControlAndProtectsForAMoment) {
  Player().TakeDmg(1, At().x);
  EXPECT_EQ(sdk.CountCalls("vibrate(300)"), 1);
  EXPECT_FALSE(Player().CanMove());
  RunSeconds(0.25f);
  EXPECT_NEAR(At().x, 1, 0.01f) << "level with the source means to the right";
  EXPECT_TRUE(Player().CanMove());
  Shot("player_hurt");

  RunSeconds(0.5f);
  // The first hit is 0.75 s old and still protects, so this one is ignored; 0.1 s later, at 0.85
  // s, the next one counts. Its source at x = 5 lies to the right and pushes the player back from
  // 1 to 0.
  Player().TakeDmg(1, 5);
  EXPECT_EQ(Player().CurHP(), 9);
  RunSeconds(0.1f);
  Player().TakeDmg(1, 5);
  RunSeconds(0.85f);
  EXPECT_EQ(Player().CurHP(), 8);
  EXPECT_NEAR(At().x, 0, 0.01f);

  Game().RoundOver();
  Player().TakeDmg(1, 5);
  EXPECT_EQ(Player().CurHP(), 8);
}

TEST_F(PlayerHealth, AKnockBackThatOutlastsTheRoundDoesNotHandControlBack) {
  Player().TakeDmg(1, 0);
  // Ends the round while the knock-back still runs, since its end would otherwise give control
  // back.
  Player().OnRoundOver();
  RunSeconds(0.5f);
  EXPECT_FALSE(Player().CanMove());
  EXPECT_EQ(RunData().PlayerHP, 9);
}

TEST_F(PlayerHealth, HealItemsWaitUntilTheyAreNeededAndHealingStopsAtTheMaximum) {
  Game().ShowHealitem(At() + kRight);
  RunSeconds(2);
  Player().SetCurHP(5);
  RunSeconds(2);
  EXPECT_EQ(Player().CurHP(), 6);
  Player().Heal(50);
  EXPECT_EQ(Player().CurHP(), 10);
}

TEST_F(PlayerHealth, AContinueKeepsTheSavedHealthButNeverAboveTheMaximum) {
  for (const auto& [saved, expected] : {std::pair{3.5f, 3.5f}, {14.f, 10.f}}) {
    StartQuietRound([hp = saved](PlayerData& run) { run.PlayerHP = hp; });
    EXPECT_EQ(Player().CurHP(), expected);
  }
}

TEST_F(PlayerHealth, DeathOffersAReviveThenFreezesAndOnlyASuccessfulAdvertRevives) {
  PlaceAt({4, kFloorY});
  Die();
  RunSeconds(0.2f);
  Shot("player_death");
  EXPECT_FALSE(Player().GetNode().IsActive());
  EXPECT_FALSE(MsgChackBox::IsShown());
  RunSeconds(0.5f);
  EXPECT_TRUE(MsgChackBox::IsShown());
  // The offer appears between 0.2 and 0.7 s after death, and the clock stops later, by 1.2 s.
  EXPECT_EQ(Clock::TimeScale(), 1);
  RunSeconds(0.5f);
  EXPECT_EQ(Clock::TimeScale(), 0);

  sdk.ads = FakeSdk::Ads::Fail;
  AnswerOffer(true);
  EXPECT_TRUE(MsgPop::instans);
  EXPECT_TRUE(MsgChackBox::IsShown());
  EXPECT_TRUE(Player().IsDead());

  sdk.ads = FakeSdk::Ads::Succeed;
  AnswerOffer(true);
  EXPECT_FALSE(MsgChackBox::IsShown());
  EXPECT_EQ(Clock::TimeScale(), 1);
  EXPECT_EQ(Player().CurHP(), 10);
  EXPECT_EQ(At().x, 4);
  EXPECT_EQ(sdk.CountEvents("Revive_Secces"), 1);
  PressKey(KeyName::Jump);
  EXPECT_EQ(Pose(), "Ball");

  RunSeconds(1);
  Die();
  RunSeconds(1.5f);
  EXPECT_FALSE(MsgChackBox::IsShown()) << "there is one revive to a game";
  EXPECT_TRUE(UIMgr::GameOverForm->IsOpen());
}

// Players reach for Escape to pause, so it must not give up the game; Enter asks for the advert,
// as a tap on yes does.
TEST_F(PlayerHealth, KeysOnTheReviveOfferAskForTheAdvertButNeverEndTheGame) {
  sdk.ads = FakeSdk::Ads::Fail;
  DieUntilOffered();
  RunSeconds(0.6f);
  PressKey(KeyName::Escape);
  RunSeconds(1);
  Shot("revive_offer_after_escape");
  EXPECT_TRUE(MsgChackBox::IsShown());
  EXPECT_TRUE(Player().IsDead());
  EXPECT_EQ(Clock::TimeScale(), 0);
  EXPECT_FALSE(UIMgr::GameOverForm->IsOpen() || UIMgr::PauseForm->IsOpen());
  EXPECT_EQ(sdk.CountEvents("Revive_Cancle_Click"), 0);

  PressKey(KeyName::Enter);
  EXPECT_EQ(sdk.adPlaces, std::vector<std::string>{"RV_Revive"});
  EXPECT_TRUE(MsgPop::instans);
  EXPECT_TRUE(MsgChackBox::IsShown());
  sdk.ads = FakeSdk::Ads::Succeed;
  PressKey(KeyName::Enter);
  RunFrames(2);
  EXPECT_FALSE(MsgChackBox::IsShown());
  EXPECT_EQ(Player().CurHP(), 10);
  EXPECT_EQ(sdk.CountEvents("Revive_Secces"), 1);

  // Only that question keeps its no from Escape.
  bool declined = false;
  MsgChackBox::ShowAddSkillPoint({}, [&] { declined = true; });
  PressKey(KeyName::Escape);
  EXPECT_TRUE(declined);
  PressKey(KeyName::Escape);
  EXPECT_TRUE(UIMgr::PauseForm->IsOpen());
}

TEST_F(PlayerHealth, AQuickAnswerIsNotFollowedByTheFreeze) {
  for (const bool yes : {true, false}) {
    StartQuietRound();
    DieUntilOffered();
    AnswerOffer(yes);
    RunSeconds(1);
    EXPECT_EQ(Clock::TimeScale(), 1);
    EXPECT_EQ(Player().IsDead(), !yes);
    EXPECT_EQ(UIMgr::GameOverForm->IsOpen(), !yes);
  }
}

TEST_F(PlayerHealth, TheDeadAreNeitherHurtNorHealed) {
  Game().ReviveTime = 0;
  Die();
  RunFrames(1);
  Player().TakeDmg(1, 0);
  Player().Heal(1);
  EXPECT_EQ(Player().CurHP(), 0);
  RunSeconds(3);
  EXPECT_EQ(std::ranges::count_if(sdk.events, [](auto& e) { return e.starts_with("GameOver"); }),
            1);
}

TEST_F(PlayerHealth, AnAdvertThatAnswersAfterTheRefusalDoesNothing) {
  sdk.ads = FakeSdk::Ads::Hold;
  DieUntilOffered();
  AnswerOffer(true);
  AnswerOffer(false);
  // Without an advert still waiting here, the late answer below would test nothing.
  ASSERT_TRUE(sdk.HasHeldAds());
  sdk.AnswerAds();
  RunSeconds(0.5f);
  EXPECT_TRUE(Player().IsDead());
  EXPECT_EQ(sdk.CountEvents("Revive_Secces"), 0);
}

TEST_F(PlayerHealth, TheLaserThatKilledThePlayerDoesNotHitAgainOnRevive) {
  Player().SetCurHP(1);
  Game().SpownSceneLaser();
  ASSERT_TRUE(RunUntil(MsgChackBox::IsShown, 10));
  AnswerOffer(true);
  // Revival protects for a while: the laser must not have hurt by now, and the protection must
  // have run out 0.2 s later.
  RunSeconds(0.7f);
  EXPECT_EQ(Player().CurHP(), 10);
  RunSeconds(0.2f);
  EXPECT_FALSE(Player().IsInvincible());
}

TEST_F(PlayerHealth, NeitherAnOfferNorAKnockBackFollowsThePlayerHome) {
  // A hit of 1 leaves a knock-back running; a hit of 10 takes all the health and leaves an offer
  // due. The pause is refused to a dead player, and the 2 s wait outlasts the knock-back, the
  // protection and the delay of the offer.
  for (const float damage : {1.f, 10.f}) {
    StartQuietRound();
    Player().TakeDmg(damage, 0);
    RunFrames(1);
    EXPECT_EQ(Game().PauseGame(), !Player().IsDead());
    Game().OnPauseBackHome();
    UIMgr::PauseForm->Close();
    RunSeconds(2);
    EXPECT_FALSE(MsgChackBox::IsShown());
    EXPECT_EQ(Clock::TimeScale(), 1);
    EXPECT_TRUE(Player().GetNode().IsActive());
    EXPECT_LT(Distance(At(), Const::PlayerStartPos), 0.02f);
    EXPECT_FALSE(Player().CanMove());
    EXPECT_FALSE(Player().IsInvincible());
  }
}

}  // namespace
}  // namespace ringfall
