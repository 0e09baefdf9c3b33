#include <fmt/format.h>

#include "battle/progression/const.h"
#include "battle/world/world_test.h"
#include "content/world/play_view.h"
#include "engine/physics/body.h"
#include "engine/render/camera.h"

namespace ringfall {
namespace {

constexpr Vec2 kScreens[] = {{1280, 720}, {2400, 1080}, {2520, 1080}};
// The highest and lowest points where an enemy appears, at either end and in the middle.
constexpr float kSpawnXs[] = {-14, 0, 14}, kSpawnYs[] = {8, 10};
constexpr float kTurretRadius = 0.5f;

class PlayViewTest : public WorldTest {
 protected:
  void SetUp() override { StartStillRound(); }
  void TearDown() override { SetScreenSize({1280, 720}); }

  static void Hold(Vec3 place) {
    Player().GetNode().Get<Body>().SetSimulated(false);
    PutPlayerAt(place);
  }
};

// Wherever the player is, every point where a turret can appear is on screen and below the
// interface, and so is the player.
TEST_F(PlayViewTest, EveryPointWhereAnEnemyAppearsIsInSightWhereverThePlayerIs) {
  for (const Vec2 screen : kScreens) {
    SetScreenSize(screen);
    const float hudLine = screen.y * (1 - PlayView::kTopShare);
    for (const Vec3 place : {Vec3(-14, kPlayerY), Vec3(13, 7.9f), Vec3(0, 5.6f), Vec3(14, 10)}) {
      SCOPED_TRACE(fmt::format("{}x{}, player at {}, {}", screen.x, screen.y, place.x, place.y));
      Hold(place);
      RunSeconds(2);
      const Camera& camera = Camera::Main();
      for (const float x : kSpawnXs) {
        for (const float y : kSpawnYs) {
          const Vec2 low = camera.WorldToScreen({x - kTurretRadius, y - kTurretRadius});
          const Vec2 high = camera.WorldToScreen({x + kTurretRadius, y + kTurretRadius});
          EXPECT_TRUE(low.x >= 0 && high.x <= screen.x) << x << ", " << y;
          EXPECT_TRUE(low.y >= 0 && high.y <= hudLine) << x << ", " << y;
        }
      }
      const Vec2 feet = camera.WorldToScreen(place - Vec3(0, 0.7f));
      EXPECT_GE(feet.y, screen.y * PlayView::kBottomShare);
    }
  }
}

// The home view still looks closely at the player, and the way into play is smooth.
TEST_F(PlayViewTest, TheHomeViewIsTheUsualOneAndTheWayThereIsSmooth) {
  Vec3 last = Camera::Main().GetNode().Position();
  Game().DOCamPosTo(Const::CamStartOffset, 0.5f);
  for (int frame = 0; frame < 90; ++frame) {
    RunFrames(1);
    const Vec3 now = Camera::Main().GetNode().Position();
    EXPECT_LT(Distance(now, last), 0.5f) << "frame " << frame;
    last = now;
  }
  EXPECT_LT(Distance(last, Player().Position() + Const::CamStartOffset), 0.05f);
  EXPECT_EQ(Camera::Main().fieldOfView, PlayView::kNarrowestLens);
}

// Real turrets at either end and in the middle, with the player far from them, settle where they
// are seen whole and below the interface. With RINGFALL_SHOTS set, each is also pictured.
TEST_F(PlayViewTest, TurretsAtTheEndsAndInTheMiddleAreSeen) {
  const char* kPlaces[] = {"left", "centre", "right"};
  for (const Vec2 screen : {kScreens[0], kScreens[1]}) {
    SetScreenSize(screen);
    for (int i = 0; i < 3; ++i) {
      const float x = kSpawnXs[i];
      Hold({x < 0 ? 12.f : -12.f, kPlayerY});
      const Handle<EnemyObj> turret = Spawn(i == 1 ? "EnemyTriGrn" : "EnemySpin", {x, 10});
      RunSeconds(2);
      ASSERT_TRUE(turret);
      const Vec3 at = turret->GetNode().Position();
      const Camera& camera = Camera::Main();
      const Vec2 low = camera.WorldToScreen(at - Vec3(kTurretRadius, kTurretRadius));
      const Vec2 high = camera.WorldToScreen(at + Vec3(kTurretRadius, kTurretRadius));
      EXPECT_TRUE(low.x >= 0 && high.x <= screen.x) << kPlaces[i] << " at " << at.x;
      EXPECT_TRUE(low.y >= 0 && high.y <= screen.y * (1 - PlayView::kTopShare))
          << kPlaces[i] << " at " << at.y;
      Shot(fmt::format("turret_{}_{}x{}", kPlaces[i], screen.x, screen.y));
      Game().ClearEnemyObj();
    }
  }
}

}  // namespace
}  // namespace ringfall
