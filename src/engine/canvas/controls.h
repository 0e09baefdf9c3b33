#pragma once

#include <string>
#include <vector>

#include "engine/canvas/graphics.h"
#include "engine/core/event.h"
#include "engine/render/painter.h"
#include "engine/time/tween.h"

// A control gets its fingers through a graphic that blocks touches, on its node or below it.
namespace engine {

// The base of everything that a player works with a finger.
class Control : public Component, public PointerHandler {
 public:
  // A control that is not interactable ignores fingers and keys.
  bool interactable = true;

  // An unusable control still keeps fingers from whatever lies behind it.
  bool IsUsable() const { return interactable && IsRunning(); }
  // The screen point at which a key presses it: its centre.
  virtual Vec2 KeyPressPoint() const;
  // Whether it holds on to a finger that a scroll view would take over.
  virtual bool KeepsDrags() const { return false; }
  // Whether it ignores a hurried tap that lands where a button has just gone from under the finger
  // (see FingerRouter): controls of play, which such a tap was never meant for.
  virtual bool IgnoresCarriedTaps() const { return false; }

  void OnDisable() override;
};

// Acts when a finger that pressed it is lifted on it.
class Button : public Control {
 public:
  Event<> onClick;
  // A fresh press of Escape clicks the topmost such button that a finger could reach.
  bool answersEscape = false;

  // A fresh press of Enter clicks the selected button, if a finger could reach it.
  void Select();
  // The button that was selected last, hidden or not; null when there is none.
  static Button* Selected();

  void OnPointerClick(const Pointer&) override { onClick(); }
};

class Toggle;

// Toggles of which at most one is ticked. A tap on that one leaves it ticked.
class ToggleGroup : public Component {
  friend class Toggle;
  std::vector<Handle<Toggle>> m_Members;
};

// A tick that each tap sets or clears.
class Toggle : public Control {
 public:
  explicit Toggle(bool on = false) : m_On(on) {}

  // On every change, by finger or by code, also while the toggle is hidden.
  Event<bool> onChanged;
  // Shown while the toggle is ticked.
  Handle<Node> mark;

  bool IsOn() const { return m_On; }
  void SetOn(bool on);
  // Ticking one toggle of a group first unticks the others.
  void JoinGroup(ToggleGroup& group);

  void OnCreate() override { ShowMark(); }
  void OnStart() override { ShowMark(); }
  void OnPointerClick(const Pointer&) override;

 private:
  void ShowMark() const;

  bool m_On;
  Handle<ToggleGroup> m_Group;
};

// A value along the width of its rect.
class Slider : public Control {
 public:
  Slider(float min = 0, float max = 1, float value = 0);

  Event<float> onChanged;
  // The slider sets the x anchors of these children: the fill spans from the left to the value,
  // and the handle sits on it.
  Handle<UiRect> fill, handle;

  float Value() const { return m_Value; }
  // Clamped to the range.
  void SetValue(float value);

  bool KeepsDrags() const override { return true; }
  void OnCreate() override { ShowValue(); }
  void OnStart() override { ShowValue(); }
  void OnPointerDown(const Pointer& pointer) override { OnPointerMove(pointer); }
  void OnPointerMove(const Pointer& pointer) override;

 private:
  void ShowValue() const;

  float m_Min, m_Max, m_Value;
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
  void OnPointerDown(const Pointer& pointer) override;
  void OnPointerMove(const Pointer& pointer) override;
  void OnPointerUp(const Pointer&) override { m_Dragging = false; }
  void OnDisable() override;
  void OnLateFrame() override;

 private:
  // In canvas units: how far the content can move left, and how far it has.
  float Range() const;
  float Offset() const;
  void SetOffset(float offset);
  void Halt();

  Tween m_Scroll;
  bool m_Dragging = false;
  Vec2 m_FingerPosition;
  float m_DraggedThisFrame = 0;
  float m_Speed = 0;
};

// One line of typed text. A tap gives it the keyboard; Enter or a tap elsewhere takes that away.
class InputField : public Control {
 public:
  Handle<Text> label;
  size_t maxLength = 8;

  const std::string& GetText() const { return m_Text; }
  // Keeps the first `maxLength` printable characters.
  void SetText(std::string text);

  // The field that has the keyboard, or null.
  static InputField* Focused();
  static void DropFocus();
  void EraseLast();

  void OnPointerClick(const Pointer&) override;
  void OnDisable() override;

 private:
  void ShowText() const;

  std::string m_Text;
};

// Keeps its active children side by side, or one below the other, in their order, from the
// left or top edge of its rect.
class StackLayout : public Component {
 public:
  enum class Direction { Right, Down };
  StackLayout(Direction direction, float spacing) : m_Direction(direction), m_Spacing(spacing) {}

  // Stretches its own rect to hold them.
  bool fitToChildren = false;

  void OnCreate() override { Arrange(); }
  void OnEnable() override { Arrange(); }
  void OnConstrain() override { Arrange(); }

 private:
  void Arrange() const;

  Direction m_Direction;
  float m_Spacing;
};

}  // namespace engine
