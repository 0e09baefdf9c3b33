#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/canvas/canvas.h"
#include "engine/scene/scene.h"

namespace engine {

// Follows each finger from its press to its release and calls the pointer handlers that it landed
// on. Any handler may hide or destroy nodes, or release fingers, while it is being called.
//
// A player who taps a screen's button in a hurry goes on tapping after the screen has closed. Such
// a tap, landing soon after one on a button that is no longer there, was meant for that button:
// when it lands on a control that ignores carried taps, the router keeps the finger to itself until
// it lifts, and it reaches no handler and no list of finger changes. A series ends at the first
// pause in it, and in any case a second after the button's own last tap.
class FingerRouter : public Service {
 public:
  static FingerRouter& Current() { return Scene::Current().GetService<FingerRouter>(); }
  // The nearest node at or above `hit` that has pointer handlers, running or not.
  static Node* ReceiverOf(Node* hit);

  // A key presses a control as a finger would, but is never aimed at a spot, so never carried.
  enum class Source { Finger, Key };

  // Returns false when the press is a carried tap, which nothing else is to see.
  bool Down(int finger, Vec2 position, Source source = Source::Finger);
  void Move(int finger, Vec2 position);
  // Returns where the finger counts as lifted, or nothing when it was not down or was carried.
  std::optional<Vec2> Up(int finger, Vec2 position);

  // These release without a click. A finger that loses its node stays down and does nothing more.
  void Forget(int finger);
  void ForgetAll();
  void Release(const Node& node);
  void ReleaseUnusable();

  bool IsHeld(const Node& node) const;
  // The node that the finger is pressing, or null.
  Node* HeldBy(int finger) const;

 private:
  using Handlers = std::vector<Handle<Component>>;
  struct Press {
    Pointer pointer;
    bool strayed = false;
    Handle<Node> hit, receiver;
    Handlers handlers;
    // The button that the press first went to, or for a carried tap the one it was meant for.
    Handle<Node> button;
    bool carried = false;
  };
  // The latest press or release of a finger on a button, or of a tap carried from it.
  struct Tap {
    Handle<Node> button;
    Vec2 position;
    double realTime;
    // When a finger last pressed or left the button itself.
    double since;
  };

  std::shared_ptr<Press> Find(int finger) const;
  void Grab(Press& press, Node& receiver);
  static Handlers LetGo(Press& press);
  void OfferToScrollView(Press& press);
  void Remember(const Press& press);
  const Tap* CarriedTapOnto(const Node* receiver, Vec2 position);
  static bool IsOverReceiver(const Press& press);

  // Shared, so that a press outlasts the handler that makes the router forget it.
  std::vector<std::shared_ptr<Press>> m_Presses;
  std::vector<Tap> m_Taps;
};

}  // namespace engine
