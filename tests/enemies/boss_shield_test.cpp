/*
 * Walks a boss through its shield states, Invincible, On, Broken and Charge, and checks what
 * shots, the player's ball and plain touches cost in them and what exp and heal items fall out.
 * The fixture starts a fight through MeetBoss or Begin. The tests then move on by waiting for a
 * state or by calling Game().OnPlayerRevive(), which breaks a raised shield but leaves the
 * Invincible and Charge states as they are.
 */
#include "battle/pickups/items.h"
#include "enemies/boss_fixture.h"

namespace ringfall {
namespace {

using enum BossShieldState;

class BossShieldTest : public BossTest {
 protected:
  // Sums the exp items the game lists at this moment, so the tests compare running totals, not the
  // gain of a single hit.
  static int DroppedExp() {
    int sum = 0;
    for (const auto& item : Game().AllExpItem) sum += item->expNum;
    return sum;
  }
  static size_t DroppedHeals() { return Scene::Current().Root().GetAllBelow<HealItem>().size(); }

  // Jumps, waits until the player is a ball that may bounce, and touches the boss with it.
  void TouchWithBall() {
    RunSeconds(1.5f);
    PressKey(KeyName::Jump);
    ASSERT_TRUE(RunUntil([] { return Player().IsBalling(); }, 1));
    // The touch is reported to the boss directly, so the player need not actually reach it.
    boss->HitByPlayerBall(Player());
  }
};

TEST_F(BossShieldTest, GoesThroughItsFourStatesAndOnlyTwoLetDamageThrough) {
  for (int round : {kJumpRound, kFlyRound}) {
    SCOPED_TRACE(round);
    MeetBoss(round);
    const float hp = boss->MaxHP(), shield = boss->MaxShieldHP;
    // Held by reference so that later checks read the live radius. The normal value is copied
    // before the break shrinks it to 0.5.
    const auto& circle = boss->GetNode().Get<CircleCollider>();
    const float radius = circle.Radius();
    Shoot(10);
    Game().OnPlayerRevive();
    EXPECT_EQ(boss->ShieldState, Invincible);
    EXPECT_EQ(boss->CurShieldHP, shield);

    ASSERT_TRUE(RunUntilShield(On, 2.1f));
    Shoot(shield - 3);
    Shoot(10);
    const double brokenAt = Clock::Now();
    EXPECT_EQ(boss->ShieldState, Broken);
    EXPECT_EQ(boss->CurShieldHP, 0);
    EXPECT_EQ(circle.Radius(), 0.5f);
    Shoot(10);
    // A raised shield lets 30% of a shot through, counted on the whole shot. The two shots add up
    // to shield + 7, so the second one, which meets 3 points of shield, still costs 3 health and
    // not its 7 points of excess. The last 10 hit a broken shield and count in full.
    const float left = hp - 0.3f * (shield + 7) - 10;
    EXPECT_NEAR(boss->CurHP(), left, 1e-3f);

    RunSeconds(2);
    const Vec3 rest = round == kFlyRound ? Vec3{0, 1.5f} : JumpSBBehaviour::m_TarPos;
    EXPECT_LT(Distance(boss->Position(), rest), 0.05f);
    Shot("boss_broken_" + std::to_string(round));

    ASSERT_TRUE(RunUntilShield(Charge));
    EXPECT_NEAR(Clock::Now() - brokenAt, boss->ShieldRecoverTime, 0.04);
    RunSeconds(1);
    Shoot(10);
    Game().OnPlayerRevive();
    EXPECT_EQ(boss->ShieldState, Charge);

    // With the second already spent this makes 2.05 s of charging. The shot fired meanwhile must
    // have cost nothing, so health is still the value from the broken state.
    RunSeconds(1.05f);
    EXPECT_NE(CurrentID(), kBroken);
    EXPECT_EQ(boss->CurShieldHP, shield);
    EXPECT_NEAR(boss->CurHP(), left, 1e-3f);
    EXPECT_EQ(circle.Radius(), radius);
    EXPECT_EQ(boss->GetNode().LocalScale().x, 1);
    EXPECT_TRUE(IsShown("GunL"));
  }
}

TEST_F(BossShieldTest, TheBallDentsItOnlyWithFourChargesAndHurtsABrokenBoss) {
  Begin(kFlyRound, kBullets);
  TouchWithBall();
  EXPECT_EQ(boss->CurShieldHP, boss->MaxShieldHP - 10);
  EXPECT_EQ(boss->CurHP(), boss->MaxHP());

  RunSeconds(3);
  PressKey(KeyName::Jump);
  ASSERT_TRUE(RunUntil([] { return Player().IsBalling(); }, 1));
  // With one jump charge spent, the same touch leaves the shield at the value the first touch gave
  // it.
  Player().SubJump(1);
  boss->HitByPlayerBall(Player());
  EXPECT_EQ(boss->CurShieldHP, boss->MaxShieldHP - 10);

  Game().OnPlayerRevive();
  RunSeconds(2);
  TouchWithBall();
  EXPECT_EQ(boss->CurHP(), boss->MaxHP() - 10);
  EXPECT_EQ(Player().CurHP(), Player().MaxHP());

  ASSERT_TRUE(RunUntil([] { return Player().IsGrounded() && !Player().IsBalling(); }, 2));
  // The same call with the player on the ground and not a ball: the boss loses 10 again, but now
  // the player pays 1.
  boss->HitByPlayerBall(Player());
  EXPECT_EQ(boss->CurHP(), boss->MaxHP() - 20);
  EXPECT_EQ(Player().CurHP(), Player().MaxHP() - 1);
}

TEST_F(BossShieldTest, EachHitPassesOneStageAtMostAndHealsGoByThePlayersHealth) {
  Begin(kFlyRound, kBullets);
  Player().SetCurHP(Player().MaxHP() * 0.95f);
  boss->TakeDmg(boss->MaxHP() * 0.7f);
  EXPECT_EQ(DroppedExp(), 50);
  EXPECT_EQ(DroppedHeals(), 0u);

  Player().SetCurHP(Player().MaxHP() * 0.8f);
  // These two small hits raise the total from 50 to 110, because the 70% hit paid for one stage
  // only. Heals depend on the player: none at 95% health, 3 at 80%, and 6 more at 40%.
  boss->TakeDmg(1);
  boss->TakeDmg(1);
  EXPECT_EQ(DroppedExp(), 110);
  EXPECT_EQ(DroppedHeals(), 3u);

  Player().SetCurHP(Player().MaxHP() * 0.4f);
  boss->SquirtOutHealitem();
  EXPECT_EQ(DroppedHeals(), 9u);
}

TEST_F(BossShieldTest, ATouchKillPaysTheStageTheKillAndAtLastTheDeathDrop) {
  Begin(kJumpRound, kBounces);
  Game().OnPlayerRevive();
  RunSeconds(2);
  Player().GetNode().SetPosition({13, -1.3f});
  // Exactly the 10 a touch takes, so one touch passes a stage (20) and kills (1). The 70 follow by
  // the time the round is over.
  boss->SetCurHP(10);
  boss->HitByPlayerBall(Player());
  EXPECT_EQ(DroppedExp(), 20 + 1);
  EXPECT_FALSE(Game().IsRoundOver());
  ASSERT_TRUE(RunUntil([] { return Game().IsRoundOver(); }, 2));
  EXPECT_EQ(DroppedExp(), 20 + 1 + 70);
}

TEST_F(BossShieldTest, APiercingBulletCountsOnceOnTheJumpingBossWithOrWithoutItsShield) {
  const auto damageOfOneBullet = [&] {
    const float before = boss->CurHP();
    // Starts 3 above the boss and flies down at 20, so in 0.25 s it covers 5 units and passes
    // through the body. A second count would show as 6 or 20 instead of 3 or 10.
    Game().ShowPlayerBlt(boss->Position() + kUp * 3, Quat::AboutZ(180), {10, 0, 20, 1, true});
    RunSeconds(0.25f);
    return before - boss->CurHP();
  };
  Begin(kJumpRound, kBounces);
  EXPECT_NEAR(damageOfOneBullet(), 3, 1e-3f);
  Game().OnPlayerRevive();
  RunSeconds(2);
  EXPECT_NEAR(damageOfOneBullet(), 10, 1e-3f);
  ASSERT_TRUE(RunUntilShield(Charge));
  RunSeconds(1.5f);
  EXPECT_NEAR(boss->Position().y, -2 + EnemyJumpBossCtrl::kFeetDepth, 0.02f);
}

TEST_F(BossShieldTest, TheHitThatBreaksItMayAlsoKill) {
  for (int round : {kJumpRound, kFlyRound}) {
    Begin(round, 1);
    boss->SetCurHP(1);
    const Vec3 place = boss->Position();
    // Just enough to break the shield, while the 30% that gets through takes the last hit point.
    // Death must win over the break: the boss stays in place instead of moving to its resting
    // point.
    Shoot(boss->CurShieldHP);
    RunSeconds(1.3f);
    EXPECT_FALSE(boss->Rb2D().IsSimulated());
    EXPECT_EQ(boss->Position(), place);
    Shot("boss_dying_" + std::to_string(round));
    EXPECT_TRUE(RunUntil([] { return Game().IsRoundOver(); }, 0.7f));
  }
}

}  // namespace
}  // namespace ringfall
