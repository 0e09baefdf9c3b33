#pragma once

#include <string_view>

#include "engine/animation/clip.h"

namespace engine {

// Chooses among clips by flags and triggers that the rules set. The first state is the initial
// one, entered again whenever the node is shown. Of the transitions that apply, the first one added
// is taken, with a short blend; whatever the new state does not animate returns to the pose that
// the template gave it. Disabling the component holds the pose. A trigger lasts until the next
// frame's transitions have seen it, and is dropped while the machine is not running.
class StateMachine : public Component {
 public:
  // As a transition's source: every state but its target (a trigger restarts that one too).
  static constexpr std::string_view kAnyState = "*";

  // Conditions are joined by "and"; one without any applies at once.
  class Transition {
   public:
    Transition& OnTrigger(std::string trigger);
    Transition& If(std::string flag, bool value = true);
    Transition& AtEnd();
  };

  float speed = 1;
  // Goes on while the time scale is 0.
  bool realTime = false;

  // The references stay valid. A final state is never left.
  Clip& AddState(std::string name, float length);
  Clip& AddFinalState(std::string name, float length);
  Transition& AddTransition(std::string_view from, std::string_view to);

  // Flags and triggers that no transition names are allowed, and do nothing.
  void SetFlag(std::string_view flag, bool value);
  bool Flag(std::string_view flag) const;
  void Trigger(std::string_view trigger);
  std::string_view CurrentState() const;
};

}  // namespace engine
