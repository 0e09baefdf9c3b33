/*
 * Plays the same moves at 30, 60 and 144 frames a second, and through frames a whole second long.
 * Distances, jump heights and shot counts must come out alike in the first case, and a stall must
 * count as a short step in the second. Both tests steer through frameSeconds, which holds for
 * later frames until it is changed.
 */
#include "battle/player/player_test.h"

namespace ringfall {
namespace {

using FrameRate = PlayerTest;

TEST_F(FrameRate, RunningJumpingAndShootingComeOutAlike) {
  for (const float fps : {30.f, 60.f, 144.f}) {
    SCOPED_TRACE(fps);
    frameSeconds = 1 / fps;
    StartQuietRound();
    KeyDown(KeyName::Right);
    RunSeconds(1);
    KeyUp(KeyName::Right);
    RunSeconds(0.2f);
    EXPECT_NEAR(At().x, Player().MoveSpeed(), 0.15f);

    PlaceAt({-4, kFloorY});
    Land();
    PressKey(KeyName::Jump);
    ASSERT_TRUE(RunUntil([] { return At().y > 0 && Rb().Velocity().y <= 0; }, 1));
    EXPECT_NEAR(At().y - kFloorY, 2.96f, 0.05f);
    Land();

    EnemyObj& target = Dummy({-1, kFloorY});
    // Held against the knock-back of the shots.
    afterFrame = [&] { target.GetNode().Place({-1, kFloorY}); };
    RunSeconds(10);
    afterFrame = {};
    // Health lost over damage per hit counts the shots. WpFireRate is the seconds between them, so
    // 0.5 would give 20 in ten seconds, and 17 to 23 would pass.
    const float shots = (target.MaxHP() - target.CurHP()) / Player().GetAtrbValue(Atrb::WpDmg);
    const float expected = 10 / Player().GetAtrbValue(Atrb::WpFireRate);
    // Each shot waits for the frame after its interval has run out.
    EXPECT_NEAR(shots, expected, expected * 0.15f);
  }
}

TEST_F(FrameRate, AOneSecondStallIsAPauseAndNotALeap) {
  const auto stall = [this] {
    const float even = std::exchange(frameSeconds, 1);
    RunFrames(1);
    frameSeconds = even;
  };
  const auto wave = std::make_shared<CountDownWave>();
  wave->CountDownTime = 5;
  wave->WaitTime = 1;
  StartWithWave(wave);

  // At full falling speed, just above the top platform.
  PlaceAt({0, 16.3f});
  ASSERT_TRUE(RunUntil([] { return At().y < 8.8f; }, 2));
  stall();
  Land();
  EXPECT_NEAR(At().y, 7.9f, 0.03f);

  KeyDown(KeyName::Right);
  stall();
  EXPECT_GT(At().x, 0);
  EXPECT_LT(At().x, 1);
  KeyUp(KeyName::Right);

  // Five stalls span 5 s, all of CountDownTime, yet the round must go on.
  for (int i = 0; i < 5; ++i) stall();
  EXPECT_FALSE(Game().IsRoundOver());
  EXPECT_TRUE(RunUntil([] { return Game().IsRoundOver(); }, 5));
}

}  // namespace
}  // namespace ringfall
