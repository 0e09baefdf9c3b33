/*
 * Picks a state in each step in which time passes, enters it with a blend, and then advances its
 * clip. Link must run first: it turns state names into pointers and records resting values before
 * a pose can change them. Flags persist, while triggers are used up by the choice. ShowPose, which
 * the base class also calls while advancing, passes the clip's time and the blend weight to the
 * blender. States live in a list, so pointers to them survive later additions.
 */
#include "engine/animation/state_machine.h"

#include <algorithm>
#include <stdexcept>

#include "engine/time/clock.h"

namespace engine {
namespace {

constexpr float kBlendSeconds = 0.08f;

}  // namespace

StateMachine::Transition& StateMachine::Transition::OnTrigger(std::string trigger) {
  m_Trigger = std::move(trigger);
  m_Machine.m_Linked = false;
  return *this;
}

StateMachine::Transition& StateMachine::Transition::If(std::string flag, bool value) {
  // Kept as an index, since m_Flags may grow and move its elements.
  m_Conditions.push_back({m_Machine.FlagIndex(flag), value});
  m_Machine.m_Linked = false;
  return *this;
}

StateMachine::Transition& StateMachine::Transition::AtEnd() {
  m_AtEnd = true;
  m_Machine.m_Linked = false;
  return *this;
}

bool StateMachine::Transition::Applies(const State& state, bool atEnd) const {
  // Without a trigger, a transition from any state must not apply in its own target, or it would
  // enter that state again and again.
  const bool leavesState = m_From ? m_From == &state : m_To != &state || !m_Trigger.empty();
  return leavesState && (atEnd || !m_AtEnd) &&
         std::ranges::all_of(m_Conditions, [this](const Condition& condition) {
           return m_Machine.m_Flags[condition.flag].value == condition.value;
         });
}

Clip& StateMachine::AddState(std::string name, float length) {
  m_Linked = false;
  return m_States.emplace_back(State{Clip(std::move(name), length)}).clip;
}

Clip& StateMachine::AddFinalState(std::string name, float length) {
  Clip& clip = AddState(std::move(name), length);
  m_States.back().final = true;
  return clip;
}

StateMachine::Transition& StateMachine::AddTransition(std::string_view from, std::string_view to) {
  m_Linked = false;
  return m_Transitions.emplace_back(Transition(*this, from, to));
}

void StateMachine::SetFlag(std::string_view flag, bool value) {
  bool& current = m_Flags[FlagIndex(flag)].value;
  // Counts real changes only, so setting a flag to the value it has does not cause a new search in
  // ChooseState.
  m_FlagChanges += current != value;
  current = value;
}

void StateMachine::Trigger(std::string_view trigger) {
  // A trigger set twice is held once and takes its place at the end of the order.
  std::erase_if(m_Triggers, [&](const PendingTrigger& pending) { return pending.name == trigger; });
  m_Triggers.push_back({std::string(trigger), Clock::Frames()});
}

void StateMachine::OnEnable() {
  std::erase_if(m_Triggers,
                [](const PendingTrigger& pending) { return pending.frame != Clock::Frames(); });
  // Read before the next line renews m_StillShown. If only the component was disabled, the clip
  // goes on from its place; if the node was hidden, the first state starts again, unless the
  // current one is final.
  const bool resuming = m_State && (m_State->final || m_StillShown->Holds());
  m_StillShown.emplace(*this, Work::Routine);
  if (resuming) return ShowPose();
  if (!m_States.empty()) Enter(m_States.front(), false);
}

void StateMachine::OnAnimate() {
  if (m_States.empty()) return;
  Link();
  if (!m_State) Enter(m_States.front(), false);
  const float seconds = FrameSeconds();
  // Leaves the triggers pending while time stands still.
  if (seconds <= 0) return;

  const State* next = ChooseState();
  // Cleared before Enter and Advance, so that triggers set by events in this step last until the
  // next, and IsInterrupted sees only those.
  m_Triggers.clear();
  if (next) Enter(*next, true);
  // Entering a state shows its pose, which may have hidden this node.
  if (IsRunning()) Advance(seconds * speed);
}

// Waits for the whole template, so that a transition may name a state that is added after it.
void StateMachine::Link() {
  if (m_Linked) return;
  // A new or changed transition may apply where none did before.
  m_Settled.reset();
  for (const State& state : m_States) m_Blender.RememberRest(state.clip);
  for (Transition& transition : m_Transitions) {
    if (transition.m_FromName != kAnyState) transition.m_From = &FindState(transition.m_FromName);
    transition.m_To = &FindState(transition.m_ToName);
  }
  m_Linked = true;
}

const StateMachine::State& StateMachine::FindState(std::string_view name) const {
  for (const State& state : m_States) {
    if (state.clip.Name() == name) return state;
  }
  throw std::invalid_argument(GetNode().Path() + " has no state \"" + std::string(name) + '"');
}

size_t StateMachine::FlagIndex(std::string_view name) {
  const size_t index = std::ranges::find(m_Flags, name, &NamedFlag::name) - m_Flags.begin();
  if (index == m_Flags.size()) m_Flags.push_back({std::string(name)});
  return index;
}

const StateMachine::State* StateMachine::ChooseState() const {
  if (m_Triggers.empty()) {
    const Settled now{m_State, ReachedEnd(), m_FlagChanges};
    if (m_Settled && m_Settled->state == now.state && m_Settled->atEnd == now.atEnd &&
        m_Settled->flagChanges == now.flagChanges) {
      return nullptr;
    }
    const Transition* transition = FirstTransition(nullptr, {}, true);
    if (!transition) m_Settled = now;
    return transition ? transition->m_To : nullptr;
  }
  // Looks only at ways straight out of the current state, so a final state that needs another
  // trigger first gains no priority.
  for (const PendingTrigger& trigger : m_Triggers) {
    const Transition* transition = FirstTransition(nullptr, trigger.name, false);
    if (transition && transition->m_To->final) return transition->m_To;
  }
  const State* entered = nullptr;
  // Follows the triggers in thought. With A to B on "jump" and B to C on "hit", setting both in
  // that order returns C, and B is never entered.
  for (const PendingTrigger& trigger : m_Triggers) {
    const Transition* transition = FirstTransition(entered, trigger.name, true);
    if (transition && transition->m_Trigger.empty()) {
      // A flag came first, which must not swallow the trigger.
      entered = transition->m_To;
      // Leaves untriggered transitions out this time, so one trigger takes at most two transitions
      // and flags cannot lead in circles.
      transition = FirstTransition(entered, trigger.name, false);
    }
    if (transition) entered = transition->m_To;
  }
  return entered;
}

// Out of the state just `entered` or, without one, out of the current state.
const StateMachine::Transition* StateMachine::FirstTransition(const State* entered,
                                                              std::string_view trigger,
                                                              bool orUntriggered) const {
  const State& state = entered ? *entered : *m_State;
  if (state.final) return nullptr;
  // A state entered only in thought has not run its clip, so it cannot be at its end.
  const bool atEnd = !entered && ReachedEnd();
  for (const Transition& transition : m_Transitions) {
    const bool asked =
        transition.m_Trigger.empty() ? orUntriggered : transition.m_Trigger == trigger;
    if (asked && transition.Applies(state, atEnd)) return &transition;
  }
  return nullptr;
}

void StateMachine::Enter(const State& state, bool blend) {
  m_State = &state;
  m_Blending = blend;
  // The order matters: ShowPose needs the time back at 0, and SwitchTo must read the old pose
  // before it is overwritten.
  Rewind(state.clip);
  m_Blender.SwitchTo(state.clip);
  ShowPose();
}

void StateMachine::ShowPose() {
  // Uses Elapsed(), since Time() falls back at each lap. In a looping clip of 0.05 seconds, 0.06
  // after entry, the weight is 0.75, not 0.125.
  m_Blender.Show(Time(), m_Blending ? Clamp01(Elapsed() / kBlendSeconds) : 1);
}

}  // namespace engine
