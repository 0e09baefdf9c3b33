/*
 * Checks the line and ring gauges on a bare scene, where each has a value and a trail that moves
 * apart from it. Both are read as shares of the track, so ForBoth can hold either shape to the
 * same numbers.
 */
#include "content/gauges.h"

#include "engine/scene_test.h"

namespace ringfall {
namespace {

constexpr float kClose = 1e-3f;

// A bar from -1 to 1, and a ring from 1 to 3 radians.
class GaugesTest : public SceneTest {
 protected:
  GaugesTest() {
    const GaugeLook look{.gain = Palette::kGreen, .loss = kClear};
    scene.Root().Build("Bar", [&](Node& node) { bar = AddBar(node, {2, 0.1f}, look); });
    scene.Root().Build("Ring",
                       [&](Node& node) { ring = AddRing(node, {.start = 1, .end = 3}, look); });
  }

  // As shares of the track.
  static Vec2 Span(const Line& line) { return Vec2{line.start.x + 1, line.end.x + 1} / 2; }
  // The ring's track is 2 radians long and starts at 1, so an end at angle 2 reads as 0.5.
  static Vec2 Span(const Disc& disc) { return Vec2{disc.startAngle - 1, disc.endAngle - 1} / 2; }

  template <class Gauge>
  static testing::AssertionResult Shows(const Gauge& gauge, Vec2 value, Vec2 trail) {
    const Vec2 v = Span(*gauge->ValueDisc), t = Span(*gauge->SubValueDisc);
    if (Distance(v, value) < kClose && Distance(t, trail) < kClose) {
      return testing::AssertionSuccess();
    }
    return testing::AssertionFailure()
           << "value " << v.x << ".." << v.y << ", trail " << t.x << ".." << t.y;
  }

  template <class Check>
  void ForBoth(const Check& check) {
    check(bar);
    check(ring);
  }

  Handle<ShapeLineSld> bar;
  Handle<ShapeRingSld> ring;
};

TEST_F(GaugesTest, TheTrailLeadsAGainAndFollowsALoss) {
  ForBoth([&](auto gauge) {
    gauge->SetValue(0.5f, true);
    // A gain sends the trail ahead: it has reached 0.5 by 0.45 s while the value still waits at 0.
    RunSeconds(0.45f);
    EXPECT_TRUE(Shows(gauge, {0, 0}, {0, 0.5f}));
    EXPECT_EQ(gauge->SubValueDisc->color, Palette::kGreen);
    RunSeconds(1.1f);
    EXPECT_TRUE(Shows(gauge, {0, 0.5f}, {0, 0.5f}));

    gauge->SetValue(0, true);
    // A loss turns this round: the value is gone by 0.95 s, while the trail still holds 0.5 and
    // follows within another 1.1 s.
    RunSeconds(0.95f);
    EXPECT_TRUE(Shows(gauge, {0, 0}, {0, 0.5f}));
    EXPECT_FALSE(gauge->ValueDisc->GetNode().IsActive());
    EXPECT_EQ(gauge->SubValueDisc->color, kWhite) << "a clear colour stands for white";
    RunSeconds(1.1f);
    EXPECT_TRUE(Shows(gauge, {0, 0}, {0, 0}));
  });
}

TEST_F(GaugesTest, AHitOrAPlainSetAfterHealsLeavesTheLowerValue) {
  for (const bool animated : {true, false}) {
    ForBoth([&](auto gauge) {
      gauge->SetValue(0.4f, false);
      gauge->SetValue(0.6f, true);
      RunSeconds(0.7f);
      gauge->SetValue(0.8f, true);
      // Comes right after the gain to 0.8 was asked for; neither that gain nor the earlier one may
      // lift the gauge above 0.3 afterwards.
      gauge->SetValue(0.3f, animated);
      RunSeconds(2.1f);
      EXPECT_TRUE(Shows(gauge, {0, 0.3f}, {0, 0.3f})) << "animated: " << animated;
    });
  }
}

TEST_F(GaugesTest, ABarThatRisesEveryFrameKeepsFollowing) {
  for (int frame = 1; frame <= 120; ++frame) {
    bar->SetValue(static_cast<float>(frame) / 120, true);
    RunFrames(1);
  }
  EXPECT_GT(Span(*bar->ValueDisc).y, 0.2f) << "a gain must not end the one before it";
  RunSeconds(1.6f);
  EXPECT_TRUE(Shows(bar, {0, 1}, {0, 1}));
}

TEST_F(GaugesTest, FillsStartEmptyAndBringTheTrailAtTheirEnd) {
  bar->SetValue(0.5f, false);
  bar->DOValue(1, 2);
  ring->DODoubleValue(1, 2);
  EXPECT_TRUE(Shows(bar, {0, 0}, {0, 0}));
  RunSeconds(1);
  // Halfway through the 2 s the fill is already at 0.75, so it slows toward its end. Centred, the
  // same width lies from 0.125 to 0.875.
  EXPECT_TRUE(Shows(bar, {0, 0.75f}, {0, 0}));
  EXPECT_TRUE(Shows(ring, {0.125f, 0.875f}, {0.5f, 0.5f}));
  RunSeconds(1.1f);
  ForBoth([&](auto gauge) { EXPECT_TRUE(Shows(gauge, {0, 1}, {0, 1})); });
  // The fill is for show: the stored value keeps the 0.5 set before it.
  EXPECT_EQ(bar->Value, 0.5f);
}

TEST_F(GaugesTest, ACentredValueCallsOffTheTrailsEarlierMove) {
  bar->SetDoubleValue(1, false);
  bar->SetDoubleValue(0.5f, true);
  EXPECT_TRUE(Shows(bar, {0.25f, 0.75f}, {0, 1}));
  RunSeconds(0.7f);
  bar->SetDoubleValue(0, false);
  ring->SetDoubleValue(0.5f);
  RunSeconds(1.6f);
  EXPECT_TRUE(Shows(bar, {0.5f, 0.5f}, {0.5f, 0.5f}));
  EXPECT_TRUE(Shows(ring, {0.25f, 0.75f}, {0.25f, 0.75f}));
}

TEST_F(GaugesTest, ValuesAreSharesOfAResizedTrackAndMayPassItsEnd) {
  ring->SetMax(4);
  EXPECT_NEAR(ring->SldDisc->endAngle, 2.0472f, kClose);
  ring->SetMaxSld(0.5f);
  ring->SetValue(1.2f);
  // The track is now 0.5 radians long, so 1.2 of it ends at 1 + 1.2 * 0.5 = 1.6, beyond the
  // track's own end at 1.5.
  EXPECT_NEAR(ring->ValueDisc->endAngle, 1.6f, kClose);
}

}  // namespace
}  // namespace ringfall
