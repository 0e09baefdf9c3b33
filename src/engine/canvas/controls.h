#pragma once

#include <string>

#include "engine/canvas/graphics.h"
#include "engine/core/event.h"
#include "engine/render/painter.h"
#include "engine/time/tween.h"

// A control gets its fingers through a graphic that blocks touches, on its node or below it.
namespace engine {

class Control : public Component, public PointerHandler {
 public:
  // A control that is not interactable ignores fingers and keys.
  bool interactable = true;
};

class Button : public Control {
 public:
  Event<> onClick;
  // A fresh press of Escape clicks the topmost such button that a finger could reach.
  bool answersEscape = false;

  // A fresh press of Enter clicks the selected button, if a finger could reach it.
  void Select();
  static Button* Selected();
};

class ToggleGroup : public Component {
 public:
  // Otherwise a tap on the ticked toggle leaves it ticked.
  bool allowNone = false;
};

class Toggle : public Control {
 public:
  explicit Toggle(bool on = false);

  // On every change, by finger or by code, also while the toggle is hidden.
  Event<bool> onChanged;
  // Shown while the toggle is ticked.
  Handle<Node> mark;

  bool IsOn() const;
  void SetOn(bool on);
  // Ticking one toggle of a group first unticks the others.
  void JoinGroup(ToggleGroup& group);
};

// A value along the width of its rect.
class Slider : public Control {
 public:
  Slider(float min = 0, float max = 1, float value = 0);

  Event<float> onChanged;
  // The slider sets the x anchors of these children: the fill spans from the left to the value,
  // and the handle sits on it.
  Handle<UiRect> fill, handle;

  float Value() const;
  // Clamped to the range.
  void SetValue(float value);
};

// Clips the nodes below it to its rect, and lets a finger drag `content`, a child anchored and
// pivoted at its left edge, sideways. A drag that began on a control below it takes that finger.
class ScrollView : public Clipper, public PointerHandler, public RaycastFilter {
 public:
  Handle<UiRect> content;

  // From 0, showing the content's left end, to 1.
  float Position() const;
  void SetPosition(float position);
  Tween ScrollTo(float position, float seconds);

  Bounds ClipBounds() const override;
  bool IsRaycastLocationValid(Vec2 point, const Camera& camera) const override;
};

// One line of typed text. A tap gives it the keyboard; Enter or a tap elsewhere takes that away.
class InputField : public Control {
 public:
  Handle<Text> label;
  size_t maxLength = 8;

  const std::string& GetText() const;
  void SetText(std::string text);
};

// Keeps its active children side by side, or one below the other, in their order.
class StackLayout : public Component {
 public:
  enum class Direction { Right, Down };
  StackLayout(Direction direction, float spacing);

  // Stretches its own rect to hold them.
  bool fitToChildren = false;
};

}  // namespace engine
