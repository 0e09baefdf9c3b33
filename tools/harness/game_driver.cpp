/*
 * Drives the application frame by frame and turns gestures into input events spread over those
 * frames. Every wait and gesture goes through RunFrames, so afterFrame sees each frame after the
 * launch has created the application. Events are only posted, and a gesture must run frames
 * between them for the game to see its stages apart.
 */
#include "harness/game_driver.h"

#include "app/launch.h"
#include "engine/canvas/canvas.h"

namespace ringfall {
namespace {

using Kind = InputEvent::Kind;

// Gestures use a finger of their own, so they can run beside fingers that are held down.
constexpr int kGestureFinger = 9;
constexpr int kSwipeFrames = 8;

}  // namespace

void GameDriver::Launch(const std::function<void()>& prepare) {
  // Assigning alone would build the new application while the old one still existed. The SDK's
  // methods must then be registered before the game loads and calls them.
  Quit();
  m_Application = std::make_unique<Application>(settings);
  sdk.Install();
  if (prepare) prepare();
  LoadGame(*m_Application, {});
  RunFrames(1);
}

void GameDriver::RunFrames(int count) {
  for (int i = 0; i < count; ++i) {
    m_Application->RunFrame(frameSeconds);
    if (afterFrame) afterFrame();
  }
}

void GameDriver::RunSeconds(float seconds) {
  // Rounds to the nearest frame, so 0.7 seconds at 60 frames a second is 42 frames, whichever way
  // the float division errs.
  RunFrames(static_cast<int>(std::lround(seconds / frameSeconds)));
}

bool GameDriver::RunUntil(const std::function<bool()>& condition, float seconds) {
  // Runs no frame if the condition already holds. It is asked again for the result, so it must
  // bear repeated calls.
  for (double elapsed = 0; elapsed < seconds && !condition(); elapsed += frameSeconds) RunFrames(1);
  return condition();
}

void GameDriver::FingerDown(int finger, Vec2 point) {
  Input::Post({Kind::FingerDown, finger, point});
}

void GameDriver::FingerMove(int finger, Vec2 point) {
  Input::Post({Kind::FingerMove, finger, point});
}

void GameDriver::FingerUp(int finger, Vec2 point) { Input::Post({Kind::FingerUp, finger, point}); }
void GameDriver::KeyDown(KeyName key) { Input::Post({.kind = Kind::KeyDown, .key = key}); }
void GameDriver::KeyUp(KeyName key) { Input::Post({.kind = Kind::KeyUp, .key = key}); }

void GameDriver::Tap(Vec2 point) {
  FingerDown(kGestureFinger, point);
  RunFrames(2);
  FingerUp(kGestureFinger, point);
  RunFrames(1);
}

void GameDriver::Tap(const Node& node) { Tap(node.Get<UiRect>().ScreenCenter()); }

void GameDriver::Swipe(Vec2 from, Vec2 to) {
  FingerDown(kGestureFinger, from);
  for (int i = 1; i <= kSwipeFrames; ++i) {
    RunFrames(1);
    FingerMove(kGestureFinger, Lerp(from, to, static_cast<float>(i) / kSwipeFrames));
  }
  // Delivers the last move, which lies exactly on the end point, before the finger lifts.
  RunFrames(1);
  FingerUp(kGestureFinger, to);
  RunFrames(1);
}

void GameDriver::PressKey(KeyName key) {
  KeyDown(key);
  RunFrames(2);
  KeyUp(key);
  RunFrames(1);
}

Node& GameDriver::Ui(std::string_view path) const { return Canvas::Current().GetNode().Find(path); }

}  // namespace ringfall
