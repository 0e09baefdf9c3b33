#pragma once

#include <deque>
#include <list>
#include <optional>
#include <string_view>

#include "engine/animation/clip_runner.h"
#include "engine/animation/pose_blender.h"

namespace engine {

// Chooses among clips by flags and triggers that the rules set. The first state is the initial
// one, entered again whenever the node is shown. Of the transitions that apply, the first one added
// is taken, with a short blend; whatever the new state does not animate returns to the pose that
// the template gave it. Disabling the component holds the pose.
//
// A trigger lasts until the next frame in which time passes. Triggers are followed in the order in
// which they were set, except that one leading to a final state goes first. One set while the
// machine is not running is dropped, unless the machine starts to run within that frame.
class StateMachine : public ClipRunner {
  struct State;

 public:
  // As a transition's source: every state but its target (a trigger restarts that one too).
  static constexpr std::string_view kAnyState = "*";

  // Conditions are joined by "and"; one without any applies at once.
  class Transition {
   public:
    Transition& OnTrigger(std::string trigger);
    Transition& If(std::string flag, bool value = true);
    Transition& AtEnd();

   private:
    friend class StateMachine;

    struct Condition {
      size_t flag;
      bool value;
    };

    Transition(StateMachine& machine, std::string_view from, std::string_view to)
        : m_Machine(machine), m_FromName(from), m_ToName(to) {}
    bool Applies(const State& state, bool atEnd) const;

    StateMachine& m_Machine;
    std::string m_FromName, m_ToName;
    const State* m_From = nullptr;  // null for any state
    const State* m_To = nullptr;
    std::string m_Trigger;
    std::vector<Condition> m_Conditions;
    bool m_AtEnd = false;
  };

  float speed = 1;

  // The references stay valid. A final state is never left.
  Clip& AddState(std::string name, float length);
  Clip& AddFinalState(std::string name, float length);
  Transition& AddTransition(std::string_view from, std::string_view to);

  // Flags and triggers that no transition names are allowed, and do nothing.
  void SetFlag(std::string_view flag, bool value);
  void Trigger(std::string_view trigger);
  std::string_view CurrentState() const { return ClipName(); }

  void OnCreate() override { Link(); }
  void OnEnable() override;
  void OnDisable() override { m_Triggers.clear(); }
  void OnAnimate() override;

 private:
  struct State {
    Clip clip;
    bool final = false;
  };
  struct NamedFlag {
    std::string name;
    bool value = false;
  };
  struct PendingTrigger {
    std::string name;
    int64_t frame;
  };

  void Link();
  const State& FindState(std::string_view name) const;
  size_t FlagIndex(std::string_view name);

  // The state to enter now, or null to go on with the current one.
  const State* ChooseState() const;
  const Transition* FirstTransition(const State* entered, std::string_view trigger,
                                    bool orUntriggered) const;
  void Enter(const State& state, bool blend);
  void ShowPose() override;
  bool IsInterrupted() const override { return !m_Triggers.empty() && ChooseState(); }

  std::list<State> m_States;
  // Gone through in every frame: a deque keeps them close together, and their references valid.
  std::deque<Transition> m_Transitions;
  std::vector<NamedFlag> m_Flags;
  std::vector<PendingTrigger> m_Triggers;
  PoseBlender m_Blender;
  const State* m_State = nullptr;
  // What the last look for a transition without a trigger went by, when it found none. Until one
  // of these changes, there is none to find, and the transitions need not be gone through.
  struct Settled {
    const State* state = nullptr;
    bool atEnd = false;
    uint64_t flagChanges = 0;
  };
  mutable std::optional<Settled> m_Settled;
  uint64_t m_FlagChanges = 0;
  bool m_Linked = false;
  bool m_Blending = false;
  // Lapses when the node is hidden, as routines do. No step tells a disabled component of that.
  std::optional<Ownership> m_StillShown;
};

}  // namespace engine
