#include <fmt/core.h>
#include <gtest/gtest.h>

#include <cmath>

#include "engine/host/frame_pacer.h"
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
      now = std::max(now, pacer.NextFrameDue()) + oversleep;
      const float seconds = pacer.BeginFrame(now);
      ASSERT_NEAR(seconds, kPeriod, 0.0015) << refreshRate << " Hz, frame " << frame;
      covered += seconds;
      now = std::ceil((now + 0.002) * refreshRate) / refreshRate;
    }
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
  for (int frame = 0; frame < 60; ++frame) pacer.BeginFrame(now += 0.04);
  EXPECT_NEAR(pacer.BeginFrame(now + 0.04), 0.04, 1e-3);
}

// A 100 by 50 window on a display with two pixels to the unit.
class WindowInputTest : public testing::Test {
 protected:
  std::string Send(const SDL_Event& event) {
    const auto made = m_Input.Translate(event, {100, 50}, {200, 100});
    if (!made) return "";
    if (made->kind == InputEvent::Kind::Text) return made->text;
    constexpr const char* kKinds[] = {"down", "move", "up", "press", "release"};
    const char* kind = kKinds[static_cast<int>(made->kind)];
    if (made->key != InputEvent::KeyName::None) return kind;
    return fmt::format("{} {} {:.0f},{:.0f}", kind, made->finger, made->position.x,
                       made->position.y);
  }
  std::string Touch(Uint32 type, SDL_FingerID id) {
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
  EXPECT_EQ(Send(typed), "");
  EXPECT_EQ(Key(SDL_KEYDOWN, SDL_SCANCODE_LEFT), "");
  EXPECT_EQ(Key(SDL_KEYUP, SDL_SCANCODE_A), "");
  EXPECT_EQ(Key(SDL_KEYUP, SDL_SCANCODE_LEFT), "release");
}

}  // namespace
}  // namespace engine
