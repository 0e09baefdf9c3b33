/*
 * Drives an on-screen stick and a jump button with fingers and keys and checks the axes, button
 * presses and finger changes that Input reports. A test sends its events, lets a frame pass and
 * then reads Input; events sent before the same Frame are handled together. Keys act as a finger
 * on the control, so they show up as finger changes and are stopped by whatever covers it.
 * CarriedTaps adds a screen on top, to check taps that follow its closing.
 */
#include "engine/input/touch_controls.h"

#include "engine/canvas_fixture.h"

namespace engine {
namespace {

constexpr Vec2 kStick{-500, 0};
constexpr Vec2 kJump{500, 0};
constexpr float kDiagonal = 0.707f;

class TouchControls : public CanvasFixture {
 protected:
  static Vec2 Axes() { return {Input::Axis("X"), Input::Axis("Y")}; }

  FloatingStick& stick = AddPanel(*root, {600, 600}, kStick).Add<FloatingStick>("X", "Y");
  TouchButton& jump = AddPanel(*root, {200, 200}, kJump).Add<TouchButton>("Jump");
};

// Lets fingers through inside its hole only.
struct Mask : Component, RaycastFilter {
  bool IsRaycastLocationValid(Vec2 point, const Camera& camera) const override {
    // Outside the hole the mask is hit itself and so covers what lies below. The hole has to be
    // set before the first press.
    return !hole->ContainsScreenPoint(point, camera);
  }
  Handle<UiRect> hole;
};

TEST_F(TouchControls, TheStickCentresWhereTheFingerLands) {
  const Vec2 start = kStick + Vec2{100, -50};
  Down(start);
  // The values fit a full push of 110 units: 55 gives 0.5 and -88 gives -0.8. Small shares are
  // dropped for each axis on its own, so the 20 beside the -88 reads as 0, and a longer push is
  // cut to length 1 in its direction.
  const std::pair<Vec2, Vec2> cases[] = {
      {{10, 10}, {}},       {{55, 0}, {0.5f, 0}},    {{10, 0}, {}},
      {{-900, 0}, {-1, 0}}, {{20, -88}, {0, -0.8f}}, {{200, -200}, {kDiagonal, -kDiagonal}}};
  for (const auto& [push, axes] : cases) {
    Move(start + push), Frame();
    EXPECT_TRUE(Near(Axes(), axes));
  }
  Up(start), Frame();
  EXPECT_EQ(Axes(), Vec2{});
}

TEST_F(TouchControls, ASecondFingerJumpsInThatVeryFrame) {
  Down(kStick, 0), Move(kStick + Vec2{200, 0}, 0), Down(kJump, 1), Up(kJump, 1), Frame();
  EXPECT_TRUE(Input::ButtonWentDown("Jump"));
  // Two landings and one lift; the move is not counted. The jump registers although its finger is
  // up again before the frame.
  EXPECT_EQ(Input::FingerChanges().size(), 3u);
  Frame();
  EXPECT_FALSE(Input::ButtonWentDown("Jump"));
  EXPECT_TRUE(Near(Axes(), {1, 0}));
}

TEST_F(TouchControls, KeysCombineAndCountAsOneSwipe) {
  stick.keyPoint = {-100, -100};
  KeyDown(Key::Left), Frame();
  ASSERT_EQ(Input::FingerChanges().size(), 1u);
  EXPECT_TRUE(Near(Input::FingerChanges()[0].position, OnScreen({-600, -100})));
  KeyDown(Key::Right), Frame();
  EXPECT_TRUE(Near(Axes(), {1, 0}));
  KeyUp(Key::Right), KeyDown(Key::Down), Frame();
  EXPECT_TRUE(Near(Axes(), {-kDiagonal, -kDiagonal}));
  KeyUp(Key::Left), KeyUp(Key::Down), Frame();
  EXPECT_EQ(Axes(), Vec2{});
  ASSERT_EQ(Input::FingerChanges().size(), 1u);
  EXPECT_FALSE(Input::FingerChanges()[0].down);
  // The key finger lands at keyPoint from the stick's centre, -500 - 100 = -600, and lifts 110
  // lower, where the Down key, released last, had pushed it.
  EXPECT_TRUE(Near(Input::FingerChanges()[0].position, OnScreen({-600, -210})));
}

TEST_F(TouchControls, KeysReachTheirControlsOnlyThroughTheHoleOfAMask) {
  Mask& mask = AddButton(*root, 'm', {}, Canvas::kReferenceSize).GetNode().Add<Mask>();
  mask.hole = AddRect(mask.GetNode(), {100, 100}, kJump);
  KeyDown(Key::Right), Strike(Key::Jump);
  EXPECT_TRUE(Input::ButtonWentDown("Jump"));
  EXPECT_EQ(Axes(), Vec2{});

  // The Right key is still held from before, so it takes the stick as soon as the hole uncovers
  // it, without a new key press.
  mask.hole->SetAnchoredPosition(kStick);
  Strike(Key::Jump);
  EXPECT_FALSE(Input::ButtonWentDown("Jump"));
  EXPECT_TRUE(Near(Axes(), {1, 0}));
  EXPECT_EQ(Input::FingerChanges().size(), 1u);
  EXPECT_EQ(clicks, "");
}

TEST_F(TouchControls, WhoeverHoldsTheStickKeepsIt) {
  Down(kStick), Move(kStick + Vec2{200, 0}), KeyDown(Key::Left), Frame(2);
  EXPECT_TRUE(Near(Axes(), {1, 0}));
  Up(kStick), Frame();
  EXPECT_TRUE(Near(Axes(), {-1, 0}));
  Down(kStick), Up(kStick + Vec2{200, 0}), Frame();
  EXPECT_TRUE(Near(Axes(), {-1, 0}));
}

TEST_F(TouchControls, HidingTheStickOrReleasingEverythingZeroesTheAxes) {
  KeyDown(Key::Right), Frame();
  stick.GetNode().SetActive(false);
  // Read before any frame runs: hiding the stick has to clear the axes at once.
  EXPECT_EQ(Axes(), Vec2{});
  Frame();
  stick.GetNode().SetActive(true);
  Frame();
  EXPECT_TRUE(Near(Axes(), {1, 0}));

  Input::ReleaseAll();
  EXPECT_EQ(Axes(), Vec2{});
  Frame();
  EXPECT_EQ(Axes(), Vec2{});
}

TEST_F(TouchControls, AHandlerMayEndThePressThatCalledIt) {
  // The stick is gone once this has run, so nothing after it may use the reference.
  stick.onPress.Add(stick, [&](Vec2) { stick.GetNode().Destroy(), Input::ReleaseAll(); });
  KeyDown(Key::Right), Down(kJump), Frame(2);
  EXPECT_EQ(Axes(), Vec2{});
}

// A screen over the jump button, whose button closes it; and a button beside the jump button that
// stays.
class CarriedTaps : public TouchControls {
 protected:
  CarriedTaps() {
    AddButton(*screen, 'n', kJump).onClick.Add(*screen, [this] { screen->SetActive(false); });
    // Covers 10 to 110 above the jump button's centre, so it overlaps that button but leaves kJump
    // itself free.
    AddButton(*root, 's', kJump + Vec2{0, 60}, {100, 100});
  }

  // Whether a finger's tap at kJump jumps, `seconds` after the last tap.
  bool TapJumps(float seconds) {
    Frame(static_cast<int>(seconds / kFrame));
    Down(kJump, 1), Up(kJump, 1), Frame();
    const bool seen = !Input::FingerChanges().empty();
    // A carried tap must not show up as a finger change either.
    EXPECT_EQ(seen, Input::ButtonWentDown("Jump"));
    return Input::ButtonWentDown("Jump");
  }

  Handle<Node> screen = AddPanel(*root, {1920, 1080});
};

TEST_F(CarriedTaps, AHurriedTapAfterAScreensButtonClosedItReachesNothing) {
  Tap(kJump);
  EXPECT_EQ(clicks, "n");
  EXPECT_FALSE(TapJumps(0));
  // A series goes on being carried as long as the taps come quickly.
  EXPECT_FALSE(TapJumps(0.25f));
  EXPECT_FALSE(TapJumps(0.25f));
  EXPECT_TRUE(TapJumps(0.4f));
}

// Someone who goes on tapping well after the screen has gone has seen it go: they mean to jump.
TEST_F(CarriedTaps, AQuickSeriesIsCarriedForNoMoreThanASecond) {
  Tap(kJump);
  std::string seen;
  // Each pause is short enough to keep the series going, so only its total length ends it: taps at
  // about 0.3, 0.6 and 0.9 s are swallowed, the one at about 1.2 s jumps.
  for (int tap = 0; tap < 6; ++tap) seen += TapJumps(0.3f) ? 'J' : '-';
  EXPECT_EQ(seen, "---JJJ");
}

TEST_F(CarriedTaps, NeitherKeysNorTapsBesideAButtonThatStaysAreCarried) {
  Tap(kJump);
  Strike(Key::Jump);
  EXPECT_TRUE(Input::ButtonWentDown("Jump"));
  Frame(30);
  Tap(kJump + Vec2{0, 60});
  EXPECT_EQ(clicks, "ns");
  EXPECT_TRUE(TapJumps(0));
}

}  // namespace
}  // namespace engine
