/*
 * Drives the hold and push zones by placing the player in and out of them, and reads the gauge,
 * the zone's position and the times of the hazard lasers. StayAt waits through LaserTimes, which
 * removes the lasers before they can hurt the player and spoil a long stay.
 */
#include "battle/projectiles/scene_laser_ctrl.h"
#include "battle/world/world_test.h"
#include "battle/zones/hold_area_ctrl.h"
#include "battle/zones/transfer_area_ctrl.h"
#include "engine/time/clock.h"

namespace ringfall {
namespace {

class ZonesTest : public WorldTest {
 protected:
  ZonesTest() { StartStillRound(); }

  // When hazard lasers come, in whole seconds from now. Each is removed before it does harm.
  std::vector<int> LaserTimes(float seconds) {
    std::vector<int> times;
    const double start = Clock::Now();
    RunUntil(
        [&] {
          for (SceneLaserCtrl* laser : All<SceneLaserCtrl>()) {
            times.push_back(static_cast<int>(std::lround(Clock::Now() - start)));
            laser->GetNode().Destroy();
          }
          // The condition is never met, so the run lasts the whole time asked for.
          return false;
        },
        seconds);
    return times;
  }

  void StayAt(float x, float seconds) {
    PutPlayerAt({x, kPlayerY});
    RunFrames(1);
    LaserTimes(seconds);
  }
};

TEST_F(ZonesTest, TheHoldGaugeFillsAnywhereInsideAndSinksSlowlyOutside) {
  HoldAreaCtrl& zone = Game().ShowholdArea({8, 0});
  zone.SetState({6, 4}, 10);
  std::optional<float> held;
  zone.OnHolderProgess.Add(zone, [&](const SkillProp& gauge, bool) { held = gauge.CurNum; });
  // The zone spans x from 5 to 11, so 4.5 is outside, and an empty gauge reports nothing there.
  StayAt(4.5f, 1);
  EXPECT_FALSE(held);
  StayAt(5.2f, 5);
  EXPECT_NEAR(held.value_or(0), 5, 0.1f);
  StayAt(11.5f, 10);
  // Ten seconds outside cost one of the five seconds held, a tenth of the speed of filling.
  EXPECT_NEAR(held.value_or(0), 4, 0.1f);
}

TEST_F(ZonesTest, LasersComeEverSoonerAndEnteringOnlyRestartsTheWait) {
  for (const bool hold : {true, false}) {
    constexpr Vec3 kPlace{8, -1};
    Handle<Component> zone;
    if (hold) {
      HoldAreaCtrl& area = Game().ShowholdArea(kPlace);
      area.SetState({4, 4}, 10);
      zone = area;
    } else {
      TransferAreaCtrl& area = Game().ShowTransferArea(kPlace);
      area.SetState(2, {14, -1}, 0.5f);
      zone = area;
    }
    EXPECT_EQ(LaserTimes(23), (std::vector{6, 11, 15, 18, 21}));
    StayAt(kPlace.x, 0.1f);
    PutPlayerAt({0, kPlayerY});
    // The gap has shrunk to 3 and two seconds of it had passed by second 23, so without a restart
    // the next laser would come after about one.
    EXPECT_EQ(LaserTimes(7), (std::vector{3, 6}));
    zone->GetNode().Destroy();
  }
}

TEST_F(ZonesTest, ThePushZoneMovesWithThePlayerAndDriftsBackAlone) {
  TransferAreaCtrl& zone = Game().ShowTransferArea({4, -1});
  zone.SetState(3, {14, -1}, 1);
  StayAt(5, 2);
  EXPECT_NEAR(zone.m_AreaHolder->Position().x, 6, 0.1f);
  StayAt(-5, 5);
  EXPECT_NEAR(zone.m_AreaHolder->Position().x, 5, 0.1f);
  StayAt(-5, 10);
  // Drifting on at 0.2 a second would reach 3 by now, but the zone stops at 4.1, just short of its
  // start.
  EXPECT_NEAR(zone.m_AreaHolder->Position().x, 4.1f, 0.01f);
}

TEST_F(ZonesTest, AFastPushZoneStopsOnItsEndPointEvenInLongFrames) {
  frameSeconds = 0.1f;
  TransferAreaCtrl& zone = Game().ShowTransferArea({-1, -1});
  // Each frame moves it by 0.5 over a path of 2.05, so a full fifth step would overshoot by 0.45.
  zone.SetState(3, {1.05f, -1}, 5);
  float left = 99;
  zone.OnHolderProgess.Add(zone, [&](float distance, float, bool) { left = distance; });
  RunSeconds(2);
  EXPECT_LT(left, 0.01f);
}

}  // namespace
}  // namespace ringfall
