/*
 * Checks how cameras map points between world and screen, and how FollowRig moves one after a
 * target. The fixture sets up a world camera with a rig and runs one frame, which puts it at the
 * target plus the offset. Aim() takes the offset off again, so tests compare it with the target's
 * position.
 */
#include "engine/render/camera.h"

#include "engine/scene_test.h"
#include "engine/time/clock.h"

namespace engine {
namespace {

class CameraTest : public SceneTest {
 protected:
  CameraTest() {
    rig.target = target;
    rig.offset = {0, 1, -13};
    RunFrames(1);
  }
  Vec3 Aim() const { return camera.GetNode().Position() - rig.offset; }

  Node& target = AddNode({5, 2});
  Camera& camera = AddNode().Add<Camera>(Camera::Kind::World);
  FollowRig& rig = camera.GetNode().Add<FollowRig>();
};

TEST_F(CameraTest, MapsBetweenWorldAndScreen) {
  SetScreenSize({2400, 1080});
  Camera& interface = AddNode({100, 0}).Add<Camera>(Camera::Kind::Interface);
  EXPECT_EQ(&Camera::Main(), &camera);

  // The camera is at (5, 3, -13). A point 7.5 above it at distance 13 meets the top edge, and at
  // distance 26 it rises half as far: 540 + 270 = 810.
  EXPECT_LT(Distance(camera.WorldToScreen({5, 10.5f}), {1200, 1080}), 1);
  EXPECT_LT(Distance(camera.WorldToScreen({5, 10.5f, 13}), {1200, 810}), 1);
  // No perspective here: one unit is 72 pixels, 1200 + 72 = 1272, and the depth of 40 changes
  // nothing.
  EXPECT_LT(Distance(interface.WorldToScreen({101, -7.5f, 40}), {1272, 0}), 0.01f);
  for (const Camera* each : {&camera, &interface}) {
    const Vec3 point = each->ScreenToWorld({310, 905}, 20);
    EXPECT_FLOAT_EQ(point.z - each->GetNode().Position().z, 20);
    EXPECT_LT(Distance(each->WorldToScreen(point), {310, 905}), 0.01f);
  }
}

TEST_F(CameraTest, RigLagsBehindItsTargetButNotItsOffset) {
  EXPECT_TRUE(NearlyEqual(Aim(), {5, 2}));
  rig.offset = {3, 0, -20};
  RunFrames(1);
  EXPECT_TRUE(NearlyEqual(Aim(), {5, 2}));

  for (int framesInLag : {3, 30}) {
    const float start = Aim().x;
    target.SetPosition({start + 10, 2});
    // After `lag` seconds nine tenths of the way is done, 9 of 10 units, whether in 3 frames or
    // 30. A fixed share per frame would fail one of them.
    for (int i = 0; i < framesInLag; ++i) scene.RunFrame(rig.lag.x / framesInLag);
    EXPECT_NEAR(Aim().x - start, 9, 0.01f) << framesInLag;
  }
}

TEST_F(CameraTest, ShakeRunsInGameTimeAndLeavesNoDrift) {
  AddNode().Add<ImpulseSource>().Fire();
  RunFrames(1);
  const Vec3 shaken = Aim();
  EXPECT_GT(Distance(shaken, {5, 2}), 0.1f);

  Clock::SetTimeScale(0);
  RunSeconds(1);
  EXPECT_TRUE(NearlyEqual(Aim(), shaken));

  Clock::SetTimeScale(1);
  target.Destroy();
  RunSeconds(1);
  // The shake has died away without shifting the camera, which stays where the destroyed target
  // last was.
  EXPECT_TRUE(NearlyEqual(Aim(), {5, 2}));
}

}  // namespace
}  // namespace engine
