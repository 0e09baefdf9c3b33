/*
 * Turns queued events into finger presses, moves and lifts on FingerRouter, with keys played as
 * extra fingers on the controls they work. Post only appends to the Dispatcher's queue; Deliver
 * clears the previous frame's records, dispatches what is due and finally sets the stick. The
 * controls answer by writing NamedInputs, which Axis and ButtonWentDown read, so these give the
 * frame's values only once Deliver has run.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <climits>
#include <deque>

#include "engine/canvas/finger_router.h"
#include "engine/input/named_inputs.h"
#include "engine/input/touch_controls.h"

namespace engine {
namespace {

using Key = InputEvent::KeyName;

// The fingers that keys stand for; no touch screen hands out these numbers.
constexpr int kStickFinger = INT_MIN;
// Each role has a number of its own, so Jump can stay down while the stick is pushed, and a tap by
// Enter or Escape disturbs neither.
constexpr int kJumpFinger = INT_MIN + 1;
constexpr int kTapFinger = INT_MIN + 2;

// A control that is already held is refused, so a key does not land on top of another finger.
bool KeyCanPress(const Control& control) {
  const Canvas* canvas = Canvas::TryCurrent();
  return canvas && canvas->CanReach(control) && !FingerRouter::Current().IsHeld(control.GetNode());
}

// The topmost T that is wanted and that a key can press, or null.
template <class T>
T* FindPressable(bool (*wanted)(const T&) = nullptr) {
  const Canvas* canvas = Canvas::TryCurrent();
  if (!canvas) return nullptr;
  std::vector<T*> controls = canvas->GetNode().GetAllBelow<T>();
  std::ranges::reverse(controls);
  for (T* control : controls) {
    if ((!wanted || wanted(*control)) && KeyCanPress(*control)) return control;
  }
  return nullptr;
}

// Holds the posted events, turns keys into fingers, and remembers what this frame brought.
class Dispatcher : public Service {
 public:
  static Dispatcher& Current() { return Scene::Current().GetService<Dispatcher>(); }

  void Deliver();
  void ReleaseAll();

  std::deque<InputEvent> queue;
  std::vector<Input::FingerChange> fingerChanges;
  std::vector<Key> freshKeys;

 private:
  void Dispatch(const InputEvent& event);
  void Press(int finger, Vec2 position, FingerRouter::Source source);
  void Lift(int finger, Vec2 position);
  void PressKey(Key key);
  void LiftKey(Key key);
  void Tap(const Button* button);
  Vec2 HeldDirection() const;
  void WorkStick();

  std::vector<Key> m_HeldKeys;  // oldest first
  // Where the key fingers were last put, so that they can be lifted there even if the control has
  // moved or gone since.
  Vec2 m_StickCenter, m_StickPosition, m_JumpPosition;
};

void Dispatcher::Deliver() {
  fingerChanges.clear();
  freshKeys.clear();
  NamedInputs::Current().pressed.clear();
  if (Canvas* canvas = Canvas::TryCurrent()) canvas->FitToScreen();

  FingerRouter& router = FingerRouter::Current();
  router.ReleaseUnusable();
  // What a handler posts waits for the next frame.
  for (size_t due = queue.size(); due > 0 && !queue.empty(); --due) {
    // Taken out of the queue before it is dispatched, because a handler may call ReleaseAll, which
    // empties the queue. The loop checks for that too.
    const InputEvent event = std::move(queue.front());
    queue.pop_front();
    Guarded([&] { Dispatch(event); });
    router.ReleaseUnusable();
  }
  // Needed even in a frame without events: a direction key that stays down sends nothing new, yet
  // its stick may have been released or have just become reachable.
  WorkStick();
}

void Dispatcher::ReleaseAll() {
  queue.clear();
  m_HeldKeys.clear();
  NamedInputs::Current().pressed.clear();
  FingerRouter::Current().ForgetAll();
}

void Dispatcher::Dispatch(const InputEvent& event) {
  switch (event.kind) {
    case InputEvent::Kind::FingerDown:
      // Dropped before the press, so that a field which takes the focus from this very press keeps
      // it.
      InputField::DropFocus();
      return Press(event.finger, event.position, FingerRouter::Source::Finger);
    case InputEvent::Kind::FingerMove:
      return FingerRouter::Current().Move(event.finger, event.position);
    case InputEvent::Kind::FingerUp: return Lift(event.finger, event.position);
    case InputEvent::Kind::KeyDown: return PressKey(event.key);
    case InputEvent::Kind::KeyUp: return LiftKey(event.key);
    case InputEvent::Kind::Text:
      if (InputField* field = InputField::Focused()) field->SetText(field->GetText() + event.text);
  }
}

void Dispatcher::Press(int finger, Vec2 position, FingerRouter::Source source) {
  if (FingerRouter::Current().Down(finger, position, source)) {
    fingerChanges.push_back({finger, true, position});
  }
}

// LiftKey and WorkStick call this without checking that their finger is down, and rely on Up
// returning nothing if it is not. The recorded point is the router's, which may differ from the
// one passed in.
void Dispatcher::Lift(int finger, Vec2 position) {
  if (const auto end = FingerRouter::Current().Up(finger, position)) {
    fingerChanges.push_back({finger, false, *end});
  }
}

void Dispatcher::PressKey(Key key) {
  InputField* field = InputField::Focused();
  if (field && key == Key::Backspace) field->EraseLast();
  // Only erasing repeats while its key is held.
  if (std::ranges::count(m_HeldKeys, key) > 0) return;
  // Recorded even while a field has the focus, so KeyWentDown reports keys that are typed into it
  // as well.
  m_HeldKeys.push_back(key);
  freshKeys.push_back(key);

  if (field) {
    if (key == Key::Enter || key == Key::Escape) InputField::DropFocus();
  } else if (key == Key::Escape) {
    Tap(FindPressable<Button>([](const Button& button) { return button.answersEscape; }));
  } else if (key == Key::Enter) {
    Tap(Button::Selected());
  } else if (key == Key::Jump) {
    if (const TouchButton* button = FindPressable<TouchButton>()) {
      m_JumpPosition = button->KeyPressPoint();
      Press(kJumpFinger, m_JumpPosition, FingerRouter::Source::Key);
    }
  } else {
    // Done at once and not left to the end of Deliver, or a key that goes down and up within one
    // frame would never push the stick.
    WorkStick();
  }
}

void Dispatcher::LiftKey(Key key) {
  std::erase(m_HeldKeys, key);
  if (key == Key::Jump) Lift(kJumpFinger, m_JumpPosition);
  // The keys still held decide anew: letting go of Right while Left is down swings the stick back
  // to the left.
  WorkStick();
}

void Dispatcher::Tap(const Button* button) {
  // Button::Selected has not been through FindPressable, so reach is checked here for both
  // callers.
  if (!button || !KeyCanPress(*button)) return;
  // Worked out before the press, whose handlers may change the button; the lift then lands on the
  // same point.
  const Vec2 position = button->KeyPressPoint();
  Press(kTapFinger, position, FingerRouter::Source::Key);
  Lift(kTapFinger, position);
}

Vec2 Dispatcher::HeldDirection() const {
  Vec2 direction;
  if (InputField::Focused()) return direction;
  // Later keys overwrite earlier ones: Left and then Right gives x = 1, not 0. Left with Down
  // gives (-1, -1), which WorkStick normalises.
  for (const Key key : m_HeldKeys) {
    if (key == Key::Left) direction.x = -1;
    if (key == Key::Right) direction.x = 1;
    if (key == Key::Down) direction.y = -1;
  }
  return direction;
}

// Makes the stick's key finger match the direction keys that are held.
void Dispatcher::WorkStick() {
  FingerRouter& router = FingerRouter::Current();
  const Node* held = router.HeldBy(kStickFinger);
  if (!held) router.Forget(kStickFinger);
  const Vec2 direction = HeldDirection();
  if (direction == Vec2{}) return Lift(kStickFinger, m_StickPosition);

  // A stick already held is kept as it is, since FindPressable would pass over it for being held.
  const FloatingStick* stick = held ? &held->Get<FloatingStick>() : FindPressable<FloatingStick>();
  if (!stick) return;
  if (!held) {
    m_StickCenter = stick->KeyPressPoint();
    Press(kStickFinger, m_StickCenter, FingerRouter::Source::Key);
  }
  // Screen pixels: with a radius of 110 and 2 pixels per unit, Left puts the finger 220 pixels
  // left of the centre. FloatingStick divides by the same scale, gets -110 and sets the axis to
  // -1.
  m_StickPosition =
      m_StickCenter + direction.Normalized() * (stick->radius * Canvas::PixelsPerUnit());
  router.Move(kStickFinger, m_StickPosition);
}

}  // namespace

void Input::Post(InputEvent event) { Dispatcher::Current().queue.push_back(std::move(event)); }

void Input::Deliver() { Dispatcher::Current().Deliver(); }

void Input::ReleaseAll() { Dispatcher::Current().ReleaseAll(); }

const std::vector<Input::FingerChange>& Input::FingerChanges() {
  return Dispatcher::Current().fingerChanges;
}

float Input::Axis(std::string_view name) {
  const auto& axes = NamedInputs::Current().axes;
  const auto axis = axes.find(name);
  // An axis keeps its value from frame to frame until its stick writes again, unlike the pressed
  // names. A name that was never written reads 0.
  return axis == axes.end() ? 0 : axis->second;
}

bool Input::ButtonWentDown(std::string_view name) {
  return NamedInputs::Current().pressed.contains(name);
}

bool Input::KeyWentDown(InputEvent::KeyName key) {
  return std::ranges::count(Dispatcher::Current().freshKeys, key) > 0;
}

}  // namespace engine
