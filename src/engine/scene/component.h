#pragma once

#include <concepts>

#include "engine/core/object.h"

namespace engine {

class Collider;
class Drawable;
class Node;

// The recurring steps, in the order in which a frame runs them.
enum class Step { Physics, Frame, Animate, Constrain, LateFrame, Count };

// One piece of behaviour on a node, which owns it. Override the steps you need; the scene calls
// only those that a class overrides, in the order in which the components were created.
class Component : public Object {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  Node& GetNode() const { return *m_Node; }

  bool IsEnabled() const { return m_Enabled; }
  void SetEnabled(bool enabled);
  // Enabled, on a node that is active in the hierarchy, and not asked to go.
  bool IsRunning() const { return m_Live && !IsDestroyed(); }

  // As soon as it has its node, while a template may still be building the rest.
  virtual void OnAttach() {}
  // Once the whole tree is built, inside the instantiating call; on inactive nodes too.
  virtual void OnCreate() {}
  // Inside the call that makes the component start or stop running.
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  // Once, before its first recurring step or contact.
  virtual void OnStart() {}
  virtual void OnPhysicsStep() {}
  // A trigger overlap between a collider of this node and `other` began.
  virtual void OnContact(Collider& /*other*/) {}
  // In every later physics step of that overlap.
  virtual void OnContactStay(Collider& /*other*/) {}
  virtual void OnFrame() {}
  // After timers, tasks and tweens: clips and particles advance here.
  virtual void OnAnimate() {}
  // After that: whatever follows another node.
  virtual void OnConstrain() {}
  // Last, when everything has its place for this frame.
  virtual void OnLateFrame() {}
  // At the frame's end; every node destroyed in this frame still exists.
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

  virtual Drawable* AsDrawable() { return nullptr; }

  // Runs the start step if it is still due. Returns whether the component is running afterwards.
  bool EnsureStarted();
  bool WantsContactStay() const { return m_Steps & kContactStayBit; }

 private:
  friend class Node;
  friend class Scene;

  static constexpr unsigned Bit(Step step) { return 1u << static_cast<int>(step); }
  static constexpr unsigned kContactStayBit = 1u << static_cast<int>(Step::Count);

  // A step that T leaves alone still has this class's member pointer type.
  template <class T>
  static constexpr unsigned StepsOf() {
    using Plain = void (Component::*)();
    using Contact = void (Component::*)(Collider&);
    // clang-format off
    return (requires { { &T::OnPhysicsStep } -> std::same_as<Plain>; } ? 0 : Bit(Step::Physics)) |
           (requires { { &T::OnFrame } -> std::same_as<Plain>; } ? 0 : Bit(Step::Frame)) |
           (requires { { &T::OnAnimate } -> std::same_as<Plain>; } ? 0 : Bit(Step::Animate)) |
           (requires { { &T::OnConstrain } -> std::same_as<Plain>; } ? 0 : Bit(Step::Constrain)) |
           (requires { { &T::OnLateFrame } -> std::same_as<Plain>; } ? 0 : Bit(Step::LateFrame)) |
           (requires { { &T::OnContactStay } -> std::same_as<Contact>; } ? 0 : kContactStayBit);
    // clang-format on
  }

  void RefreshLive();
  void Stop();

  Node* m_Node = nullptr;
  unsigned m_Steps = 0;
  bool m_Enabled = true;
  bool m_Created = false;
  bool m_Awake = false;  // its whole tree has been created, so it may be enabled
  bool m_Live = false;
  bool m_Started = false;
};

}  // namespace engine
