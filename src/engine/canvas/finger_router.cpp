/*
 * Turns finger events into calls on pointer handlers. Down picks a node, climbs to its receiver
 * and grabs it; Move passes on motion or hands the finger to a scroll view; Up sends the release
 * and then perhaps a click. A second list remembers recent taps, and Down consults it to hold back
 * a tap meant for a button that has gone. Handlers may call back into the router, so a press
 * leaves its lists before they hear of its end.
 */
#include "engine/canvas/finger_router.h"

#include <algorithm>

#include "engine/canvas/controls.h"
#include "engine/time/clock.h"

namespace engine {
namespace {

// How soon after a tap on a button another tap counts as part of the same hurried series: quicker
// than anyone can see that the screen has changed and aim anew.
constexpr double kSeriesSeconds = 0.35;
// In canvas units: how far from the last tap, beside the button's own rect, the next may land.
constexpr float kSeriesReach = 3 * Canvas::kClickTolerance;
// By then anyone has seen the screen go: whoever still taps there, however quickly, means it.
constexpr double kLongestSeries = 1;

bool IgnoresCarriedTaps(const Node* node) {
  const Control* control = node ? node->TryGet<Control>() : nullptr;
  return control && control->IgnoresCarriedTaps();
}

bool TakesFingers(const Node& node) {
  const Control* control = node.TryGet<Control>();
  return !control || control->IsUsable();
}

bool IsRunning(const Handle<Component>& handler) { return handler && handler->IsRunning(); }

void Call(const Handle<Component>& handler, void (PointerHandler::*step)(const Pointer&),
          const Pointer& pointer) {
  if (handler) Guarded([&] { (dynamic_cast<PointerHandler&>(*handler).*step)(pointer); });
}

}  // namespace

Node* FingerRouter::ReceiverOf(Node* hit) {
  while (hit && !hit->TryGet<PointerHandler>()) hit = hit->Parent();
  return hit;
}

bool FingerRouter::Down(int finger, Vec2 position, Source source) {
  // Ends a press of this finger whose release never came, so that Find has one press per finger to
  // choose from.
  Forget(finger);
  const auto press = m_Presses.emplace_back(std::make_shared<Press>());
  press->pointer = {finger, position, position};
  if (const Canvas* canvas = Canvas::TryCurrent()) press->hit = canvas->Pick(position);
  Node* receiver = ReceiverOf(press->hit.Get());
  const Tap* tap = source == Source::Finger ? CarriedTapOnto(receiver, position) : nullptr;
  if (tap) {
    // Copied now, since `tap` points into m_Taps, which Remember changes below.
    press->button = tap->button;
    press->carried = true;
    press->hit = nullptr;
  } else if (receiver) {
    Grab(*press, *receiver);
    // Stays empty when Grab refused the node or a handler already ended the press, and then
    // Remember skips it.
    press->button = press->receiver;
  }
  Remember(*press);
  return !press->carried;
}

void FingerRouter::Move(int finger, Vec2 position) {
  const auto press = Find(finger);
  if (!press) return;
  Pointer& pointer = press->pointer;
  const float tolerance = Canvas::kClickTolerance * Canvas::PixelsPerUnit();
  // Straying is final, even if the finger returns. At 1.5 pixels per unit the tolerance is 24 *
  // 1.5 = 36 pixels; below that the pointer stays at its press position.
  press->strayed |= Distance(position, pointer.pressPosition) >= tolerance;
  if (!press->strayed || position == pointer.position) return;
  // Comes before the position changes, so a scroll view that takes over is pressed at the old
  // position and then gets this movement as its first move.
  OfferToScrollView(*press);
  pointer.position = position;
  for (const auto& handler : Handlers(press->handlers)) {
    // Checked for each handler, since an earlier one may have ended the press.
    if (press->receiver && IsRunning(handler)) {
      Call(handler, &PointerHandler::OnPointerMove, pointer);
    }
  }
}

std::optional<Vec2> FingerRouter::Up(int finger, Vec2 position) {
  Move(finger, position);
  // Looked up only after Move, whose handlers may have made the router forget the finger.
  const auto press = Find(finger);
  if (!press) return std::nullopt;
  std::erase(m_Presses, press);
  Remember(*press);
  if (press->carried) return std::nullopt;
  // Decided before LetGo, which clears the receiver and whose handlers may hide or move the node.
  const bool clicks = IsOverReceiver(*press);
  for (const auto& handler : LetGo(*press)) {
    if (clicks && IsRunning(handler)) {
      Call(handler, &PointerHandler::OnPointerClick, press->pointer);
    }
  }
  return press->pointer.position;
}

void FingerRouter::Forget(int finger) {
  const auto press = Find(finger);
  if (!press) return;
  std::erase(m_Presses, press);
  LetGo(*press);
}

void FingerRouter::ForgetAll() {
  // The list is emptied first, so a press that a handler starts meanwhile is kept.
  for (const auto& press : std::exchange(m_Presses, {})) LetGo(*press);
}

void FingerRouter::Release(const Node& node) {
  for (const auto& press : std::vector(m_Presses)) {
    if (press->receiver.Get() == &node) LetGo(*press);
  }
}

void FingerRouter::ReleaseUnusable() {
  for (const auto& press : std::vector(m_Presses)) {
    const bool usable = press->receiver && TakesFingers(*press->receiver) &&
                        std::ranges::all_of(press->handlers, IsRunning);
    // One stopped handler ends the press for all of them. The press itself stays listed until its
    // finger lifts.
    if (!usable) LetGo(*press);
  }
}

bool FingerRouter::IsHeld(const Node& node) const {
  return std::ranges::any_of(m_Presses,
                             [&](const auto& press) { return press->receiver.Get() == &node; });
}

Node* FingerRouter::HeldBy(int finger) const {
  const auto press = Find(finger);
  return press ? press->receiver.Get() : nullptr;
}

std::shared_ptr<FingerRouter::Press> FingerRouter::Find(int finger) const {
  for (const auto& press : m_Presses) {
    if (press->pointer.finger == finger) return press;
  }
  return nullptr;
}

void FingerRouter::Grab(Press& press, Node& receiver) {
  if (IsHeld(receiver) || !TakesFingers(receiver)) return;
  press.receiver = receiver;
  // By index, since a handler may add components or end the press.
  for (size_t i = 0; press.receiver && i < receiver.Components().size(); ++i) {
    Component* component = receiver.Components()[i].get();
    if (!component->IsRunning() || !dynamic_cast<PointerHandler*>(component)) continue;
    // Listed before the call, so a handler that ends the press from its own OnPointerDown still
    // gets the release.
    press.handlers.emplace_back(component);
    Call(component, &PointerHandler::OnPointerDown, press.pointer);
  }
}

FingerRouter::Handlers FingerRouter::LetGo(Press& press) {
  // Cleared before any call, so a handler that releases the same node again finds nothing left to
  // release. The handlers are returned for Up to click.
  press.receiver = nullptr;
  const Handlers handlers = std::exchange(press.handlers, {});
  for (const auto& handler : handlers) Call(handler, &PointerHandler::OnPointerUp, press.pointer);
  return handlers;
}

void FingerRouter::OfferToScrollView(Press& press) {
  const ScrollView* view = press.hit ? press.hit->TryGetAbove<ScrollView>() : nullptr;
  if (!view || !view->IsRunning() || press.receiver.Get() == &view->GetNode()) return;
  const Control* control = press.receiver ? press.receiver->TryGet<Control>() : nullptr;
  if (control && control->KeepsDrags()) return;
  // Without a hit, later moves find no view to offer the finger to again.
  press.hit = nullptr;
  LetGo(press);
  // A release handler may have made the router forget the finger; grabbing then would leave the
  // view pressed with no release to follow.
  if (Find(press.pointer.finger)) Grab(press, view->GetNode());
}

void FingerRouter::Remember(const Press& press) {
  const Node* button = press.button.Get();
  if (!button || IgnoresCarriedTaps(button)) return;
  const double now = Clock::RealNow();
  const auto last =
      std::ranges::find_if(m_Taps, [&](const Tap& tap) { return tap.button.Get() == button; });
  // A carried tap draws the series out, but counts only from the button's own last tap.
  double since = now;
  if (press.carried) {
    if (last == m_Taps.end()) return;  // the series has ended meanwhile
    since = last->since;
  }
  if (last != m_Taps.end()) m_Taps.erase(last);
  // Goes by where the finger went down, however far it moved since.
  m_Taps.push_back({press.button, press.pointer.pressPosition, now, since});
}

const FingerRouter::Tap* FingerRouter::CarriedTapOnto(const Node* receiver, Vec2 position) {
  if (!IgnoresCarriedTaps(receiver)) return nullptr;
  const double now = Clock::RealNow();
  // With the button left at 0 s and carried taps at 0.3, 0.6 and 0.9 s, each gap is short enough,
  // yet a tap at 1.1 s gets through because `since` is still 0.
  std::erase_if(m_Taps, [&](const Tap& tap) {
    return !tap.button.IsAlive() || now - tap.realTime > kSeriesSeconds ||
           now - tap.since > kLongestSeries;
  });
  const Canvas* canvas = Canvas::TryCurrent();
  if (!canvas) return nullptr;
  for (const Tap& tap : m_Taps) {
    // A tap beside a button that is still there is aimed at whatever it lands on.
    const Control* button = tap.button->TryGet<Control>();
    if (button && canvas->CanReach(*button)) continue;
    const UiRect* rect = tap.button->TryGet<UiRect>();
    // The reach is 3 * 24 = 72 canvas units, so 108 pixels at 1.5 pixels per unit. A wide button
    // also counts over its whole rect, however far from the last tap.
    const bool near = Distance(position, tap.position) < kSeriesReach * Canvas::PixelsPerUnit() ||
                      (rect && rect->ContainsScreenPoint(position, canvas->GetCamera()));
    if (near) return &tap;
  }
  return nullptr;
}

// A button that shrinks under a resting finger is still clicked; one that got covered is not.
bool FingerRouter::IsOverReceiver(const Press& press) {
  const Canvas* canvas = Canvas::TryCurrent();
  if (!canvas || !press.receiver) return false;
  Node* hit = canvas->Pick(press.pointer.position, press.strayed ? nullptr : press.hit.Get());
  // Compares receivers, so the finger may lift over another graphic of the same button.
  return ReceiverOf(hit) == press.receiver.Get();
}

}  // namespace engine
