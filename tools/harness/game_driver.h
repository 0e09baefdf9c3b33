#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/host/application.h"
#include "engine/input/input.h"
#include "foundation/common.h"
#include "harness/fake_sdk.h"

namespace ringfall {

// Runs the real game without a window and works it as a player does, through fingers and keys.
// The tests, the playtester and the benchmarks stand on it.
class GameDriver {
 public:
  using KeyName = InputEvent::KeyName;

  // Read at each launch.
  ApplicationSettings settings{.name = "ringfall"};
  float frameSeconds = 1.f / 60;
  FakeSdk sdk;
  // Runs after every frame, those inside gestures included.
  std::function<void()> afterFrame;

  // Starts the application, quitting a running one first, and runs its first frame. `prepare` runs
  // before the game is loaded, when the preferences can already be written.
  void Launch(const std::function<void()>& prepare = {});
  void Quit() { m_Application.reset(); }
  Application& App() const { return *m_Application; }

  void RunFrames(int count);
  void RunSeconds(float seconds);
  // Returns whether the condition came to hold within the time.
  bool RunUntil(const std::function<bool()>& condition, float seconds);

  // These only post their event, which the next frame delivers.
  void FingerDown(int finger, Vec2 point);
  void FingerMove(int finger, Vec2 point);
  void FingerUp(int finger, Vec2 point);
  void KeyDown(KeyName key);
  void KeyUp(KeyName key);

  // These run the few frames that the gesture takes.
  void Tap(Vec2 point);
  // On the centre of the node's rect, whatever may cover it.
  void Tap(const Node& node);
  void Swipe(Vec2 from, Vec2 to);
  void PressKey(KeyName key);

  // A node by its path below the interface's root.
  Node& Ui(std::string_view path) const;

 private:
  std::unique_ptr<Application> m_Application;
};

}  // namespace ringfall
