/*
 * Plays short rounds with stationary targets and key presses to check the player's two ways of
 * fighting: bouncing as a ball, which spends charges, and attacking with the gun or knife. Each
 * test starts with StartQuietRound, places the player or dummies where it needs them, lets frames
 * or seconds pass, and then reads the player's state. The HUD is checked along with that state,
 * since its discs and sliders have to follow the charges and the target. Order matters: a dummy in
 * range draws fire from the next frame on, so idle checks come before it is added.
 */
#include "battle/player/player_test.h"
#include "engine/render/shapes.h"

namespace ringfall {
namespace {

using PlayerCombat = PlayerTest;

TEST_F(PlayerCombat, TheBallBouncesOffAnEnemyAndEarnsOneAirJump) {
  StartQuietRound();
  Dummy({3.7f, 8});
  PlaceAt({3.7f, 10});
  // The ball falls two units onto the dummy, so an upward speed within the second means it has
  // bounced.
  ASSERT_TRUE(RunUntil([] { return Rb().Velocity().y > 0; }, 1));
  EXPECT_NEAR(Rb().Velocity().y, 12, 0.6f);
  EXPECT_EQ(Player().CurHP(), Player().MaxHP());
  EXPECT_NEAR(Player().BallCharges().CurNum, 3, 0.03f);

  // Starts as true, so the false seen afterwards was written by HitEnemy.
  bool ball = true;
  EXPECT_FALSE(Player().HitEnemy(At(), 1, ball)) << "touches are ignored just after a bounce";
  EXPECT_FALSE(ball);

  // Gives the bounce time to lose speed, so that the speed read below comes from the air jump.
  RunSeconds(0.25f);
  Shot("player_bounce");
  PressKey(KeyName::Jump);
  const float speed = Rb().Velocity().y;
  EXPECT_GT(speed, 11);
  PressKey(KeyName::Jump);
  EXPECT_LT(Rb().Velocity().y, speed) << "there is no second one";
}

TEST_F(PlayerCombat, ChargesAreSpentByBouncesAndComeBackFasterOnTheRun) {
  StartQuietRound();
  PlaceAt({-kOpenX, kFloorY + 1});
  const PlayerHUDCtrl& hud = Player().HUD();
  const Color track = hud.BallingSld->SldDisc->color;
  EXPECT_TRUE(Player().SubJumpByShield(3));
  EXPECT_TRUE(Player().IsBalling());
  EXPECT_EQ(hud.BallingSld->ValueDisc->color, Color(1, 0, 0)) << "the last charge";
  // Only one of the four charges is left. Asking for four fails, ends the ball mode and leaves 0,
  // not -3.
  EXPECT_FALSE(Player().SubJumpByShield(4));
  EXPECT_FALSE(Player().IsBalling());
  EXPECT_EQ(Player().BallCharges().CurNum, 0);
  EXPECT_EQ(hud.BallingGridDisc->color, *Color::Parse("#FF5D5D55"));

  Land();
  EXPECT_EQ(Player().AirJumpTimes(), 0);
  RunSeconds(1);
  EXPECT_NEAR(Player().BallCharges().CurNum, 1, 0.1f);
  KeyDown(KeyName::Right);
  RunSeconds(0.5f);
  // Standing still brought back one charge in a second; running brings 1.5 in half a second, three
  // times as fast.
  EXPECT_NEAR(Player().BallCharges().CurNum, 2.5f, 0.15f);
  EXPECT_EQ(hud.BallingSld->ValueDisc->color, *Color::Parse("#00C7FF"));
  EXPECT_EQ(hud.BallingSld->SldDisc->color, track);
  EXPECT_NE(track, *Color::Parse("#FF5D5D55"));
  RunSeconds(1);
  // Another second at that rate would make 5.5, but the count stops at its maximum.
  EXPECT_EQ(Player().BallCharges().CurNum, 4);
}

TEST_F(PlayerCombat, TheBallRingGrowsWithItsChargesUpToAHalfCircle) {
  StartQuietRound();
  const Disc& grid = *Player().HUD().BallingGridDisc;
  EXPECT_NEAR(grid.endAngle - grid.startAngle, 1.0472f, 1e-4f);
  Player().ChangePoints(Atrb::BallingTims, 10);
  // The ring began at 60 degrees for four charges, or 15 each. Fourteen would take 210, so it is
  // held at 180.
  EXPECT_NEAR(grid.endAngle - grid.startAngle, 3.141592f, 1e-5f);
  EXPECT_EQ(Player().HUD().BallSldBoder2->endAngle, grid.endAngle);
}

TEST_F(PlayerCombat, TheGunFiresAtOnceAtTheNearestEnemyInRangeAndThenAtItsRate) {
  StartQuietRound();
  const EnemyObj& outside = Dummy({7, kFloorY});
  RunSeconds(1);
  EXPECT_TRUE(Shots().empty());
  EXPECT_TRUE(Player().HUD().m_AtkRingDisc->dashes.enabled);

  const EnemyObj& farther = Dummy({4, kFloorY});
  const EnemyObj& nearer = Dummy({-1.6f, kFloorY + 0.8f});  // every hit pushes it away
  // The gun has been idle for a second with nothing in range, so its first shot needs no wait.
  RunFrames(1);
  EXPECT_EQ(Shots().size(), 1u);
  RunSeconds(1.9f);
  // Four hits have landed, the first shot at once and the rest at the gun's rate, all on the
  // nearer dummy.
  EXPECT_EQ(nearer.CurHP(), 1000 - 4 * Player().GetAtrbValue(Atrb::WpDmg));
  EXPECT_EQ(farther.CurHP(), 1000);
  EXPECT_EQ(outside.CurHP(), 1000);
}

TEST_F(PlayerCombat, TheAimRingStaysOnItsTargetWhileThePlayerRunsAndLetsGoInBallMode) {
  StartQuietRound();
  Player().SetActGun(false);
  EnemyObj& enemy = Dummy({2, 1.5f});
  RunSeconds(1);
  const PlayerHUDCtrl& hud = Player().HUD();
  EXPECT_FALSE(hud.Crosshairs->IsActive()) << "a hidden gun does not aim";
  EXPECT_TRUE(Shots().empty());

  Player().SetActGun(true);
  // Dummies start with 1000, so the enemy's health bar should read 0.6.
  enemy.SetCurHP(600);
  KeyDown(KeyName::Right);
  RunSeconds(0.55f);
  const Disc& ring = *hud.m_AtkRingDisc;
  EXPECT_LT(Distance(ring.GetNode().Position(), enemy.Position()), 0.1f);
  EXPECT_NEAR(ring.radius, 0.8f, 0.01f);
  EXPECT_NEAR(hud.m_EnemyHPSld->Value, 0.6f, 0.01f);
  Shot("player_aiming");

  PressKey(KeyName::Jump);
  EXPECT_FALSE(hud.Crosshairs->IsActive());
  // The ring returns to where the player is drawn, so it is compared with DrawnPosition and not
  // Position.
  EXPECT_LT(Distance(ring.GetNode().Position(), Player().GetNode().DrawnPosition()), 1e-4f);
}

TEST_F(PlayerCombat, TheKnifeFacesAnEnemyInsideItsBox) {
  StartQuietRound();
  Player().SetActGun(false);
  const Node& knife = Player().GetNode().Find("Knife");
  for (const float side : {-1.f, 1.f}) {
    Dummy({2 * side, kFloorY});
    RunFrames(1);
    // The box is given by its full size: 2 wide reaches 1 to either side, short of the dummy at 2,
    // while 4 wide reaches it.
    EXPECT_FALSE(Player().ChackAreaEnemy({2, 2}));
    EXPECT_TRUE(Player().ChackAreaEnemy({4, 2}));
    EXPECT_NEAR((knife.Rotation() * kRight).x, side, 1e-5f);
    // Leaves the other side with a single dummy to face.
    Game().ClearEnemyObj();
  }
}

TEST_F(PlayerCombat, CrouchFireWorksFromTheMomentItIsBought) {
  StartQuietRound([](PlayerData& run) { run.SkillPoints = 2; });
  const float interval = Player().GetAtrbValue(Atrb::WpFireRate);
  KeyDown(KeyName::Down);
  // Crouching by itself must not change the interval; the upgrade is then bought with the key
  // still held.
  RunFrames(3);
  EXPECT_EQ(Player().ShotCooldown().MaxNum, interval);
  ASSERT_TRUE(Player().ChackSPUpgrade(UpgradeData(UpgradeType::CrouchSSpeedUp)));
  RunFrames(1);
  EXPECT_FLOAT_EQ(Player().ShotCooldown().MaxNum, interval - 0.12f);
  KeyUp(KeyName::Down);
  RunFrames(2);
  EXPECT_EQ(Player().ShotCooldown().MaxNum, interval);
}

TEST_F(PlayerCombat, OneShotInFivePiercesWithTheUpgradeAndNoneWithout) {
  StartQuietRound();
  const auto pierced = [] {
    int count = 0;
    for (int i = 0; i < 1000; ++i) count += Player().GetIsAPBlt();
    return count;
  };
  EXPECT_EQ(pierced(), 0);
  Player().PGRData().SetExtraUpGrade(UpgradeType::ShootAPBlt);
  // One in five of 1000 draws is 200, with a standard deviation of about 12.6, so 45 leaves over
  // three and a half of them for chance.
  EXPECT_NEAR(pierced(), 200, 45);
}

}  // namespace
}  // namespace ringfall
