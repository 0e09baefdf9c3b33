#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

// What a window, a test or the playtester hands in. The mouse is a finger like any other.
struct InputEvent {
  enum class Kind { FingerDown, FingerMove, FingerUp, KeyDown, KeyUp, Text };
  enum class KeyName { None, Left, Right, Down, Jump, Escape, Enter, Backspace };

  Kind kind;
  int finger = 0;
  // A screen point.
  Vec2 position;
  KeyName key = KeyName::None;
  std::string text;
};

// The running scene's input for this frame.
namespace Input {

// Queues an event for the next frame.
void Post(InputEvent event);
// Takes in what was posted and lets the canvas dispatch it; the first thing in a frame.
void Deliver();
// Lifts every finger and key without clicking anything.
void ReleaseAll();

// A finger that went down or up in this frame, after the canvas has dealt with it; keys that work
// the stick or a button count too. A finger that never left the click tolerance goes up exactly
// where it went down. A hurried tap that the canvas keeps to itself (see FingerRouter) is missing.
struct FingerChange {
  int finger;
  bool down;
  Vec2 position;
};
const std::vector<FingerChange>& FingerChanges();

// Named axes (-1 to 1) and buttons, as worked by the on-screen controls.
float Axis(std::string_view name);
bool ButtonWentDown(std::string_view name);
bool KeyWentDown(InputEvent::KeyName key);

}  // namespace Input

}  // namespace engine
