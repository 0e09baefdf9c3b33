/*
 * Checks frame timing, the placing of a first window and the translation of SDL events, with no
 * real clock or window. The pacer tests play the host's loop by hand: they ask when the next frame
 * is due, move a number of seconds on and pass it to BeginFrame, which returns the frame's length.
 * The input tests send events through one WindowInput per test, so their order matters: the answer
 * depends on which fingers and keys are already down.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <cmath>

#include "engine/host/frame_pacer.h"
#include "engine/host/window_frame.h"
#include "engine/host/window_input.h"

namespace engine {
namespace {

constexpr double kPeriod = 1.0 / 60;

TEST(FramePacer, GivesEvenFramesThatAddUpToRealTimeOnAnyDisplay) {
  // The first display holds nothing back.
  for (const double refreshRate : {1e6, 59.94, 60.05, 75.0, 144.0}) {
    FramePacer pacer(60, 0);
    double now = 0, covered = 0;
    for (int frame = 0; frame < 600; ++frame) {
      const double oversleep = frame % 3 * 0.001;
      // The sleep ends 0, 1 or 2 ms late in turn. The max keeps time from going back when the
      // frame is already due.
      now = std::max(now, pacer.NextFrameDue()) + oversleep;
      const float seconds = pacer.BeginFrame(now);
      ASSERT_NEAR(seconds, kPeriod, 0.0015) << refreshRate << " Hz, frame " << frame;
      covered += seconds;
      // Two milliseconds of work, then a wait for the next refresh. At 1e6 Hz that rounding adds a
      // microsecond at most, so the pacer alone sets the rate.
      now = std::ceil((now + 0.002) * refreshRate) / refreshRate;
    }
    // 600 frames of 1/60 second make 10 seconds, so late wake-ups must not add up.
    EXPECT_NEAR(now, 10, 0.05) << refreshRate;
    EXPECT_NEAR(covered, now, 0.05) << refreshRate;
  }
}

TEST(FramePacer, NeitherRushesAfterAStallNorSlowsTimeOnASlowMachine) {
  FramePacer pacer(60, 0);
  pacer.BeginFrame(0);
  EXPECT_FLOAT_EQ(pacer.BeginFrame(2), 2);
  EXPECT_GE(pacer.NextFrameDue(), 2);
  double now = 2 + kPeriod;
  EXPECT_NEAR(pacer.BeginFrame(now), kPeriod, 1e-6);
  // 40 ms is longer than the 16.7 ms period. The full time must still be reported after 2.4
  // seconds of this, or the game would run slow.
  for (int frame = 0; frame < 60; ++frame) pacer.BeginFrame(now += 0.04);
  EXPECT_NEAR(pacer.BeginFrame(now + 0.04), 0.04, 1e-3);
}

TEST(FramePacer, NeverWaitsLongerThanAFrameNorGivesATimeBelowZeroWhenTheClockGoesBack) {
  FramePacer pacer(60, 1000);
  double now = 1000;
  for (int frame = 0; frame < 10; ++frame) pacer.BeginFrame(now += kPeriod);
  for (const double jump : {-3600.0, -0.5, -kPeriod / 2}) {
    now += jump;
    EXPECT_LE(pacer.WaitFrom(now), kPeriod) << jump;
    EXPECT_GE(pacer.WaitFrom(now), 0) << jump;
    for (int frame = 0; frame < 30; ++frame) {
      now += pacer.WaitFrom(now);
      ASSERT_NEAR(pacer.BeginFrame(now), kPeriod, 0.0015) << jump << ", frame " << frame;
      now += 0.001;
    }
  }
}

TEST(WindowFrame, FillsMostOfTheUsableAreaInALandscapeShapeWhollyOnIt) {
  struct Case {
    DesktopRect usable;
    DesktopRect frame;
  };
  // Nine tenths of each side, centred, with half pixels dropped from the position: 1024 by 768
  // gives 922 by 691 at (1024 - 922) / 2 = 51. At 3440 by 1440 the height of 1296 limits the width
  // to 1296 * 21 / 9 = 3024.
  const Case cases[] = {
      {{0, 0, 1024, 768}, {51, 38, 922, 691}},
      {{0, 0, 2400, 1080}, {120, 54, 2160, 972}},
      {{0, 0, 1280, 720}, {64, 36, 1152, 648}},
      // A panel at the top, and a second display to the right of the first.
      {{0, 32, 1920, 1048}, {96, 84, 1728, 943}},
      {{1920, 0, 1366, 768}, {1988, 38, 1229, 691}},
      // Too wide or upright: the window keeps to 21:9 or 4:3.
      {{0, 0, 3440, 1440}, {208, 72, 3024, 1296}},
      {{0, 0, 1080, 2400}, {54, 835, 972, 729}},
      // Smaller than the least window: it takes the whole area rather than spill over.
      {{0, 0, 640, 480}, {0, 24, 640, 432}},
      {{0, 0, 600, 300}, {0, 0, 600, 300}},
  };
  for (const auto& [usable, expected] : cases) {
    const DesktopRect frame = FirstWindowFrame(usable);
    const auto text = [](const DesktopRect& r) {
      return fmt::format("{},{} {}x{}", r.x, r.y, r.width, r.height);
    };
    EXPECT_EQ(text(frame), text(expected)) << "on " << text(usable);
    EXPECT_GE(frame.x, usable.x);
    EXPECT_GE(frame.y, usable.y);
    EXPECT_LE(frame.x + frame.width, usable.x + usable.width);
    EXPECT_LE(frame.y + frame.height, usable.y + usable.height);
    const DesktopRect least = SmallestWindow(usable);
    EXPECT_TRUE(frame.width >= least.width && frame.height >= least.height) << text(usable);
  }
}

// A 100 by 50 window on a display with two pixels to the unit.
class WindowInputTest : public testing::Test {
 protected:
  std::string Send(const SDL_Event& event) {
    const auto made = m_Input.Translate(event, {100, 50}, {200, 100});
    if (!made) return "";
    if (made->kind == InputEvent::Kind::Text) return made->text;
    // Indexed by the kind's value, so the names must keep the order of InputEvent::Kind.
    constexpr const char* kKinds[] = {"down", "move", "up", "press", "release"};
    const char* kind = kKinds[static_cast<int>(made->kind)];
    if (made->key != InputEvent::KeyName::None) return kind;
    return fmt::format("{} {} {:.0f},{:.0f}", kind, made->finger, made->position.x,
                       made->position.y);
  }
  std::string Touch(Uint32 type, SDL_FingerID id) {
    // SDL gives touches as fractions from the top left, but the result counts pixels from the
    // bottom: y 1 becomes 0.
    return Send({.tfinger = {.type = type, .touchId = 1, .fingerId = id, .x = 0.5f, .y = 1}});
  }
  std::string Mouse(Uint32 type, Uint32 device) {
    return Send(
        {.button = {.type = type, .which = device, .button = SDL_BUTTON_LEFT, .x = 10, .y = 5}});
  }
  std::string Key(Uint32 type, SDL_Scancode key, bool repeat = false) {
    return Send({.key = {.type = type, .repeat = repeat, .keysym = {.scancode = key}}});
  }

 private:
  WindowInput m_Input;
};

TEST_F(WindowInputTest, TouchesAndTheMouseAreSeparateFingersInPixels) {
  constexpr SDL_FingerID kFirst = 1ll << 40, kSecond = 1ll << 41;
  EXPECT_EQ(Touch(SDL_FINGERDOWN, kFirst), "down 1 100,0");
  // SDL also reports a touch as a mouse event under this id; passing it on would press twice.
  EXPECT_EQ(Mouse(SDL_MOUSEBUTTONDOWN, SDL_TOUCH_MOUSEID), "");
  EXPECT_EQ(Touch(SDL_FINGERDOWN, kSecond), "down 2 100,0");
  EXPECT_EQ(Send({.type = SDL_MOUSEMOTION}), "");
  EXPECT_EQ(Mouse(SDL_MOUSEBUTTONDOWN, 0), "down 0 20,90");
  EXPECT_EQ(Touch(SDL_FINGERUP, kFirst), "up 1 100,0");
  EXPECT_EQ(Touch(SDL_FINGERMOTION, kFirst), "");
  EXPECT_EQ(Touch(SDL_FINGERMOTION, kSecond), "move 2 100,0");
}

TEST_F(WindowInputTest, KeysDoNotRepeatAndTwinKeysAreHeldUntilBothAreUp) {
  const SDL_Event typed{.text = {.type = SDL_TEXTINPUT, .text = {'a'}}};
  EXPECT_EQ(Key(SDL_KEYDOWN, SDL_SCANCODE_A), "press");
  EXPECT_EQ(Send(typed), "a");
  EXPECT_EQ(Key(SDL_KEYDOWN, SDL_SCANCODE_A, true), "");
  // Text that follows a key's repeat is dropped with it.
  EXPECT_EQ(Send(typed), "");
  // The left arrow is the twin of A, which is still down, so nothing new is pressed. Letting go of
  // A then releases nothing either.
  EXPECT_EQ(Key(SDL_KEYDOWN, SDL_SCANCODE_LEFT), "");
  EXPECT_EQ(Key(SDL_KEYUP, SDL_SCANCODE_A), "");
  EXPECT_EQ(Key(SDL_KEYUP, SDL_SCANCODE_LEFT), "release");
}

}  // namespace
}  // namespace engine
