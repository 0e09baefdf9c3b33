#pragma once

#include <string>

#include "engine/canvas/controls.h"

// The on-screen controls. Keys work them as extra fingers that land on them through the canvas, so
// whatever covers a control blocks its keys too. Hiding a control releases it. Neither takes a
// hurried tap meant for a screen's button that has just closed over it.
namespace engine {

// A stick that centres wherever a finger lands in its rect. The Left, Right and Down keys press it
// at `keyPoint` and push it their way.
class FloatingStick : public Control {
 public:
  FloatingStick(std::string xAxis, std::string yAxis);

  // In canvas units: the travel that gives an axis of 1, and the travel that is ignored. An axis
  // also reads 0 while the push is mostly along the other one, so a thumb can crouch on the spot.
  float radius = 110;
  float deadZone = 18;
  // In the node's space.
  Vec2 keyPoint;
  // Its local position follows the finger's offset, within the radius.
  Handle<Node> thumb;

  // With the screen point.
  Event<Vec2> onPress;
  // With the direction and the thumb's position.
  Event<Vec2, Vec2> onMove;
  Event<> onRelease;

  Vec2 KeyPressPoint() const override;
  bool KeepsDrags() const override { return true; }
  bool IgnoresCarriedTaps() const override { return true; }
  void OnPointerDown(const Pointer& pointer) override { onPress(pointer.position); }
  void OnPointerMove(const Pointer& pointer) override;
  void OnPointerUp(const Pointer&) override;

 private:
  void Push(Vec2 offset);

  std::string m_XAxis, m_YAxis;
};

// A named button that acts when a finger lands on it. The Jump key presses its centre.
class TouchButton : public Control {
 public:
  explicit TouchButton(std::string name);

  bool IgnoresCarriedTaps() const override { return true; }
  void OnPointerDown(const Pointer&) override;

 private:
  std::string m_Name;
};

}  // namespace engine
