/*
 * Checks how a dynamic body moves among the floor, walls and one-way platform that PhysicsTest
 * builds: falling, jumping, walking, timed moves, placing and being switched off. A test creates
 * bodies, drives them by a velocity, a step per physics step or a tween, runs some time and
 * compares where they end. Expected places are those of the body's centre, so contact with a
 * surface shows as an offset of kRadius.
 */
#include <algorithm>

#include "engine/physics_test.h"
#include "engine/time/tweens.h"

namespace engine {
namespace {

// Each case runs with a round body and with a square one.
struct BodyTest : PhysicsTest, testing::WithParamInterface<bool> {
  Body& Actor(Vec2 position, float gravityScale = 1) {
    return AddActor(position, gravityScale, GetParam());
  }
  // The probe sits on the body's own node, so the reference it captures lasts as long as it is
  // called.
  static void Walk(Body& body, Vec2 step) {
    body.GetNode().Add<Probe>().onStep = [&body, step] { body.MoveBy(step); };
  }
};
INSTANTIATE_TEST_SUITE_P(Shapes, BodyTest, testing::Bool());

TEST_P(BodyTest, FastFallsLandAndRestExactly) {
  for (float speed : {0.f, 20.f, 40.f, 300.f}) {
    // x = 1 is above the platform and x = 5 beside it. At speed 300 a body covers several units in
    // one step, far more than the platform's 0.1, and must still not pass through. Earlier bodies
    // stay where they landed, which works because actors do not meet each other.
    for (const Vec2 rest : {Vec2{1, 5 + kRadius}, Vec2{5, kRadius}}) {
      Body& body = Actor({rest.x, 9});
      body.SetVelocity({0, -speed});
      RunSeconds(1);
      EXPECT_TRUE(IsAt(body, rest)) << speed;
      const Vec2 landed = At(body);
      RunSeconds(2);
      EXPECT_EQ(At(body), landed);
      EXPECT_EQ(body.Velocity(), Vec2{});
    }
  }
}

TEST_P(BodyTest, JumpReachesItsHeight) {
  Body& body = Actor({5, kRadius});
  body.AddImpulse({0, 13.5f});
  float top = 0;
  for (int i = 0; i < 50; ++i) RunSteps(1), top = std::max(top, At(body).y - kRadius);
  // The smooth formula gives 13.5 * 13.5 / (2 * 29.4), about 3.10. Taking 0.588 off the speed
  // before each step of 0.02 seconds sums to 2.96 after 22 rising steps.
  EXPECT_NEAR(top, 2.96f, 0.01f);
}

TEST_P(BodyTest, WalksEvenlyOnScreenAndStandsStillAtAWall) {
  Body& body = Actor({0, kRadius});
  // A turned node must not turn the walk: MoveBy still goes to negative x.
  body.GetNode().SetLocalRotation(Quat::AboutAxis(kUp, 180));
  Walk(body, {-0.12f, 0});
  RunFrames(5);
  for (int i = 0; i < 60; ++i) {
    const Vec3 before = body.GetNode().DrawnPosition();
    RunFrames(1);
    ASSERT_LT(Distance(body.GetNode().DrawnPosition(), before + Vec3{-0.1f, 0}), 0.001f);
  }
  RunSeconds(1);
  for (int i = 0; i < 20; ++i) {
    RunFrames(1);
    ASSERT_LT(Distance(body.GetNode().DrawnPosition(), Vec3{kRadius - 10, kRadius}), 0.001f);
  }
}

TEST_P(BodyTest, FlyerSlidesAlongAWall) {
  Body& body = Actor({9, 2}, 0);
  Walk(body, {0.3f, 0.1f});
  RunSteps(20);
  // Twenty steps would lead to 15, 4. The wall stops x at 9.75 and leaves the rise of 20 * 0.1
  // whole.
  EXPECT_TRUE(IsAt(body, {10 - kRadius, 4}));
}

TEST_P(BodyTest, PlatformHoldsOnlyFromAbove) {
  Body& jumper = Actor({0, 3});
  jumper.SetVelocity({0, 13.5f});
  Body& tooLow = Actor({1, 2});
  tooLow.SetVelocity({0, 13.5f});
  Body& flyer = Actor({-4, 5}, 0);
  Walk(flyer, {0.1f, -0.001f});
  Body& walker = Actor({1, 5 + kRadius});
  Walk(walker, {0.05f, 0});
  RunSteps(80);
  // A jump gains about 2.96. From 3 the jumper clears the 5.25 it needs to land on top, while from
  // 2 tooLow reaches only 4.96 and falls back. The flyer's lower edge starts at 4.75, below the
  // top, so it passes through although it sinks.
  EXPECT_TRUE(IsAt(jumper, {0, 5 + kRadius}));
  EXPECT_TRUE(IsAt(tooLow, {1, kRadius}));
  EXPECT_TRUE(IsAt(flyer, {4, 4.92f}));
  EXPECT_TRUE(IsAt(walker, {5, kRadius}));
}

TEST_P(BodyTest, DropGoesOnWhenThePairIsRestoredHalfway) {
  Body& body = Actor({0, 5 + kRadius});
  Body& bystander = Actor({1, 5 + kRadius});
  Collider& foot = body.GetNode().Get<Collider>();
  RunSeconds(3);
  Physics::IgnorePair(*platform, foot, true);
  RunSteps(5);
  // After five steps the body has sunk only about 0.18 and still overlaps the platform, which must
  // not catch it or throw it back up. The order of the pair does not matter.
  Physics::IgnorePair(foot, *platform, false);
  RunSeconds(1);
  EXPECT_TRUE(IsAt(body, {0, kRadius}));
  EXPECT_TRUE(IsAt(bystander, {1, 5 + kRadius}));
  body.GetNode().Place({0, 7});
  RunSeconds(1);
  EXPECT_TRUE(IsAt(body, {0, 5 + kRadius}));
}

TEST_P(BodyTest, KnockBackRespectsWallsAndSuspendsTheFall) {
  Body& cornered = Actor({9, 1});
  // The target lies behind both the wall and the floor, so the move has to end in the corner.
  cornered.MoveTo({12, -2}, 0.2f).WithEase(Ease::OutCirc);
  Body& airborne = Actor({5, 8});
  airborne.SetVelocity({0, -10});
  const Tween move = airborne.MoveTo({7, 8}, 0.2f);
  while (move.IsRunning()) {
    RunFrames(1);
    ASSERT_LT(At(cornered).x, 10.001f - kRadius);
    ASSERT_GT(At(cornered).y, kRadius - 0.001f);
  }
  EXPECT_TRUE(IsAt(cornered, {10 - kRadius, kRadius}));
  EXPECT_TRUE(IsAt(airborne, {7, 8}));
  EXPECT_EQ(airborne.Velocity(), Vec2{});

  // Killing the move gives the body back to gravity.
  airborne.MoveTo({7, 20}, 5).Kill();
  RunSeconds(1);
  EXPECT_TRUE(IsAt(airborne, {7, kRadius}));
}

TEST_P(BodyTest, NewerMoveTakesOverAndTheOlderStillCompletes) {
  Body& body = Actor({0, 2}, 0);
  const Tween older = body.MoveTo({8, 2}, 1);
  RunFrames(10);
  body.MoveTo({-3, 2}, 0.2f);
  RunSeconds(1);
  EXPECT_TRUE(IsAt(body, {-3, 2}));
  EXPECT_TRUE(older.IsComplete());
}

TEST_P(BodyTest, PlacingDropsGatheredSpeedButNotAFreshThrow) {
  Body& body = Actor({5, 9});
  RunSeconds(0.3f);
  const Tween path = MoveTo(body.GetNode(), {5, 20}, 2);
  while (path.IsRunning()) RunFrames(1);
  EXPECT_TRUE(IsAt(body, {5, 20}));
  // Two seconds of falling would have gathered a speed near 59; being placed by the tween every
  // frame keeps it from building up. Below, a velocity set just before Place is kept, and one step
  // of gravity adds to it.
  EXPECT_GT(body.Velocity().y, -1);

  body.SetVelocity({0, -10});
  body.GetNode().Place({5, 15});
  RunSteps(1);
  EXPECT_LT(body.Velocity().y, -10);
}

TEST_P(BodyTest, BuriedBodyComesOutAtTheNearestFreeSpot) {
  const float wall = 10 - kRadius;
  const std::pair<Vec2, Vec2> cases[] = {
      {{11.5f, 3}, {wall, 3}},        {{-10, 3}, {-wall, 3}},
      {{4, -2}, {4, kRadius}},        {{11, 0.1f}, {wall, kRadius}},
      {{10.2f, -3}, {wall, kRadius}}, {{-9.9f, -3}, {-wall, kRadius}}};
  for (const auto& [buried, free] : cases) {
    Body& body = Actor(buried, 0);
    RunSteps(1);
    EXPECT_TRUE(IsAt(body, free)) << buried.x;
    EXPECT_EQ(body.Velocity(), Vec2{});
  }
}

TEST_P(BodyTest, UnsimulatedBodyWaitsUnseen) {
  Body& body = Actor({5, 8});
  body.SetVelocity({1, 0});
  body.SetSimulated(false);
  body.MoveTo({0, 0}, 0.2f);
  RunSeconds(1);
  EXPECT_TRUE(IsAt(body, {5, 8}));
  EXPECT_FALSE(Physics::OverlapCircle({5, 8}, 1, Layers({"Actor"})));
  body.SetSimulated(true);
  EXPECT_TRUE(Physics::OverlapCircle({5, 8}, 1, Layers({"Actor"})));
  RunSteps(50);
  // The velocity of 1 outlasts the pause and carries the body from 5 to 6 in 50 steps, while the
  // move asked for meanwhile leaves no trace.
  EXPECT_TRUE(IsAt(body, {6, kRadius}));
}

}  // namespace
}  // namespace engine
