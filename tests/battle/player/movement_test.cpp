/*
 * Drives the player by touch, keys and direct calls, runs a stretch of frames and then compares
 * position, velocity and pose. Jumps and drops share one key, with Down held deciding between
 * them, and a press in the air may be kept until landing. The last test builds a bare actor
 * instead, to check stepping and turning apart from the player. Heights are those of the player's
 * node, so a tier's number is where the node rests on it.
 */
#include "battle/player/player_test.h"

namespace ringfall {
namespace {

class PlayerMovement : public PlayerTest {
 protected:
  void SetUp() override { StartQuietRound(); }
};

TEST_F(PlayerMovement, AHalfPushedStickRunsAtFullSpeedWithoutJudderAndStopsDead) {
  const Vec2 thumb = UIMgr::GameForm->m_TouchAera->ScreenCenter();
  FingerDown(0, thumb);
  RunFrames(1);
  FingerMove(0, thumb + Vec2(-45, 0));
  RunFrames(3);
  EXPECT_EQ(Player().CurXDir, -1);
  EXPECT_EQ(Pose(), "Run");

  const Node& gauges = Player().HUD().HPSld->GetNode();
  // The drawn position must advance by one frame's share of the speed in each frame; uneven steps
  // would show as judder even if their average were right.
  for (int i = 0; i < 30; ++i) {
    const float before = Player().GetNode().DrawnPosition().x;
    RunFrames(1);
    const Vec3 drawn = Player().GetNode().DrawnPosition();
    ASSERT_NEAR(before - drawn.x, Player().MoveSpeed() * frameSeconds, 1e-3f) << "frame " << i;
    ASSERT_LT(Distance(gauges.DrawnPosition(), drawn), 1e-4f);
  }
  EXPECT_EQ(gauges.Rotation(), Quat{}) << "the rings do not turn with the player";
  Shot("player_running");

  const float x = At().x;
  FingerUp(0, thumb);
  RunSeconds(0.3f);
  EXPECT_EQ(At().x, x);
  EXPECT_EQ(Pose(), "Idle");
}

TEST_F(PlayerMovement, AWallStopsRunningAndKnockBack) {
  PlaceAt({kOpenX, kFloorY});
  KeyDown(KeyName::Right);
  RunSeconds(1);
  const float x = At().x;
  EXPECT_NEAR(x, 14.7f, 0.05f);
  Player().TakeDmg(1, 0);
  RunSeconds(0.5f);
  EXPECT_NEAR(At().x, x, 0.01f);
}

TEST_F(PlayerMovement, JumpsClimbEveryTierAndDropsComeBackDownOneByOne) {
  PlaceAt({2, kFloorY});
  // The tiers lie 2.3 apart, within reach of a jump that rises about 2.96.
  for (const float y : {1.f, 3.3f, 5.6f}) {
    KeyDown(KeyName::Jump);
    RunFrames(1);
    EXPECT_EQ(Rb().Velocity().y, 13.5f) << "the press acts in its own frame";
    KeyUp(KeyName::Jump);
    RunFrames(3);
    EXPECT_EQ(Pose(), "Ball");
    Land();
    EXPECT_NEAR(At().y, y, 0.03f);
  }

  KeyDown(KeyName::Down);
  // The floor stands twice: a drop tried from the floor itself must leave the player there.
  for (const float y : {3.3f, 1.f, kFloorY, kFloorY}) {
    RunSeconds(0.3f);
    EXPECT_EQ(Pose(), "Crouch");
    PressKey(KeyName::Jump);
    // Gives the player time to leave the tier, or Land could succeed at once on the old one.
    RunSeconds(0.2f);
    Land();
    EXPECT_NEAR(At().y, y, 0.03f);
  }

  KeyUp(KeyName::Down);
  PressKey(KeyName::Jump);
  Land();
  EXPECT_NEAR(At().y, 1, 0.03f) << "the platform holds again";
}

TEST_F(PlayerMovement, ACrouchingPlayerTurnsButStaysPut) {
  KeyDown(KeyName::Down);
  RunFrames(3);
  KeyDown(KeyName::Left);
  RunSeconds(0.4f);
  EXPECT_TRUE(Player().IsCrouching());
  EXPECT_EQ(Player().CurXDir, -1);
  EXPECT_EQ(At().x, 0);
  Shot("player_crouching");
}

TEST_F(PlayerMovement, AJumpPressedDuringThePauseIsNotMade) {
  UIMgr::GameForm->OnPauseClick();
  RunFrames(2);
  PressKey(KeyName::Jump);
  EXPECT_EQ(Rb().Velocity().y, 0);
}

TEST_F(PlayerMovement, AJumpPressedJustBeforeLandingIsMadeOnLanding) {
  const struct {
    float height, speed;
    bool buffered;
  } kCases[] = {{0.9f, -1, true}, {1.6f, -1, false}, {0.3f, 4, false}};
  for (const auto& [height, speed, buffered] : kCases) {
    // Set directly, because PlaceAt runs two frames, which would change the height before the key
    // press. A vertical speed above 10 then has to come from a jump, as the cases start at -1 or
    // 4.
    Player().GetNode().Place({kOpenX, kFloorY + height});
    Rb().SetVelocity({0, speed});
    PressKey(KeyName::Jump);
    EXPECT_EQ(RunUntil([] { return Rb().Velocity().y > 10; }, 0.8f), buffered) << height;
    RunSeconds(1.2f);
  }
}

TEST_F(PlayerMovement, ABufferedJumpWaitsOutACrouch) {
  PlaceAt({kOpenX, kFloorY + 0.8f});
  KeyDown(KeyName::Down);
  PressKey(KeyName::Jump);
  RunSeconds(0.6f);
  EXPECT_NEAR(At().y, kFloorY, 0.03f);
  KeyUp(KeyName::Down);
  RunFrames(1);
  EXPECT_EQ(Rb().Velocity().y, 13.5f);
}

TEST_F(PlayerMovement, FallsAreCappedAndAJumpAlwaysStartsFromRest) {
  PlaceAt({0, 40});
  RunSeconds(1.2f);
  EXPECT_EQ(Rb().Velocity().y, Const::MaxPlayerDropSpeed);
  Player().Jump();
  EXPECT_EQ(Rb().Velocity().y, 13.5f);
}

TEST_F(PlayerMovement, ASidewaysBounceEndsSoonAfterLanding) {
  Player().AddRbForce(15, {1, 0});
  RunSeconds(0.5f);
  EXPECT_EQ(Rb().Velocity().x, 0);
  EXPECT_LT(At().x, 3);
}

TEST_F(PlayerMovement, FloatingHoldsThePlayerForTwoSecondsFromTheLastCall) {
  PlaceAt({kOpenX, 1});
  Player().FlowMode();
  const float y = At().y;
  RunSeconds(1);
  // The second call at 1 s restarts the two seconds, so at 2.9 s the player still floats and at
  // 3.9 s has landed.
  Player().FlowMode();
  RunSeconds(1.9f);
  EXPECT_EQ(At().y, y);
  EXPECT_EQ(Pose(), "Flow");
  RunSeconds(1);
  EXPECT_NEAR(At().y, kFloorY, 0.03f);
  EXPECT_EQ(Pose(), "Idle");
}

TEST_F(PlayerMovement, AnActorIsGroundedOnlyWhileItHardlyRises) {
  const Vec2 sole = Player().GetNode().Find("FootPos").Position().XY();
  Rb().SetVelocity({0, 0.39f});
  EXPECT_TRUE(Player().ChackisGrounded(sole));
  Rb().SetVelocity({0, 1});
  EXPECT_FALSE(Player().ChackisGrounded(sole));
  EXPECT_FALSE(Player().ChackOnOWPlat(sole));
  EXPECT_TRUE(Player().ChackOnOWPlat({0, 0.3f})) << "whatever the speed";
}

TEST_F(PlayerMovement, AnActorFacesWhereItStepsAndForgetsThatWhenHidden) {
  Node& node = Player().GetNode().Parent()->AddChild("Actor", {0, 10});
  node.Add<Body>(BodyType::Kinematic);
  node.Add<CircleCollider>(ColliderKind::Trigger, 0.5f);
  auto& actor = node.Add<MovJumpingObj>();
  actor.SetMaxHP(3);
  RunFrames(1);

  actor.MoveObjLR(-0.1f, 6);
  EXPECT_NEAR(actor.Position().x, -6 * frameSeconds, 1e-5f);
  EXPECT_NEAR((node.Rotation() * kRight).x, -1, 1e-5f);
  // A direction of 0 counts as right. Its size does not scale the step either: -0.1 moved a full 6
  // per second to the left, so 12 to the right ends at -6 + 12 = 6, times the frame length.
  actor.MoveObjLR(0, 12);
  EXPECT_NEAR(actor.Position().x, 6 * frameSeconds, 1e-5f);
  EXPECT_EQ(actor.CurXDir, 1);
  node.SetActive(false);
  EXPECT_EQ(actor.CurXDir, 0);

  actor.TakeDmg(5);
  EXPECT_EQ(actor.CurHP(), -2);
}

}  // namespace
}  // namespace ringfall
