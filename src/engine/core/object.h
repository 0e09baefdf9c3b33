#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/core/object_pool.h"

namespace engine {

// The kinds of running work that an object can own and end.
enum class Work { Task, Routine, Tween, Timer };

// What is left of an object once it is gone: the record that handles and running work check.
class Lifeline {
 public:
  Lifeline() = default;
  Lifeline(const Lifeline& other) : m_Record(other.m_Record) {
    if (m_Record) ++m_Record->references;
  }
  Lifeline(Lifeline&& other) noexcept : m_Record(std::exchange(other.m_Record, nullptr)) {}
  Lifeline& operator=(Lifeline other) noexcept {
    std::swap(m_Record, other.m_Record);
    return *this;
  }
  ~Lifeline() {
    if (m_Record) Release();
  }

  bool Exists() const { return m_Record && m_Record->exists; }
  // Exists and has not been asked to go.
  bool IsAlive() const { return m_Record && !m_Record->destroyed; }
  // Counts how often the object has ended its work of this kind.
  uint32_t Epoch(Work work) const { return m_Record->epochs[static_cast<int>(work)]; }
  bool operator==(const Lifeline&) const = default;

 private:
  friend class Object;
  struct Record {
    static void* operator new(size_t size) { return ObjectPool::Allocate(size); }
    static void operator delete(void* record, size_t size) { ObjectPool::Free(record, size); }

    int references = 1;
    bool exists = true;
    bool destroyed = false;
    uint32_t epochs[4] = {};
  };
  void Release();

  Record* m_Record = nullptr;
};

// The base of whatever can be pointed at by a handle and own tasks, tweens, timers and event
// handlers, all of which end silently with it. Nodes and components are objects; a plain class
// that needs to own such work derives from it too. A copy is a new object that owns nothing.
class Object {
 public:
  Object();
  Object(const Object&) : Object() {}
  Object& operator=(const Object&) { return *this; }
  virtual ~Object();

  // Objects are kept together, since every frame visits them.
  static void* operator new(size_t size) { return ObjectPool::Allocate(size); }
  static void operator delete(void* object, size_t size) { ObjectPool::Free(object, size); }

  // True from the moment the object is asked to go; it stays in memory until the frame's end.
  bool IsDestroyed() const { return m_Destroyed; }
  const Lifeline& GetLifeline() const { return m_Lifeline; }

  // Each ends that work of this very object where it stands; no completion runs.
  void StopTasks() { End(Work::Task), End(Work::Routine); }
  void StopRoutines() { End(Work::Routine); }
  void KillTweens() { End(Work::Tween); }

 protected:
  void MarkDestroyed() { m_Destroyed = m_Lifeline.m_Record->destroyed = true; }

 private:
  void End(Work work) { ++m_Lifeline.m_Record->epochs[static_cast<int>(work)]; }

  Lifeline m_Lifeline;
  // The record's flag, kept here too: the steps ask it of everything in every frame, and the
  // record is elsewhere in memory.
  bool m_Destroyed = false;
};

// Ties one piece of running work to its owner.
class Ownership {
 public:
  Ownership(const Object& owner, Work work)
      : m_Owner(owner.GetLifeline()), m_Work(work), m_Epoch(m_Owner.Epoch(work)) {}

  bool Holds() const { return m_Owner.IsAlive() && m_Owner.Epoch(m_Work) == m_Epoch; }

 private:
  Lifeline m_Owner;
  Work m_Work;
  uint32_t m_Epoch;
};

[[noreturn]] void ThrowEmptyHandle(const std::type_info& type);

// A weak, checked reference to an object. It tests false once the object is gone, and using it
// then throws, which the frame loop logs. T may be incomplete where a handle is only stored.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* object) : m_Object(object) {
    if (object) m_Lifeline = object->GetLifeline();
  }
  template <class U>
  requires std::is_convertible_v<U*, T*> Handle(U& object) : Handle(static_cast<T*>(&object)) {}
  template <class U>
  requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Handle(const Handle<U>& other)
      : Handle(static_cast<T*>(other.Get())) {}

  explicit operator bool() const { return m_Lifeline.Exists(); }
  // Exists and has not been asked to go.
  bool IsAlive() const { return m_Lifeline.IsAlive(); }
  T* Get() const { return m_Lifeline.Exists() ? m_Object : nullptr; }
  T& operator*() const {
    if (!m_Lifeline.Exists()) ThrowEmptyHandle(typeid(T*));
    return *m_Object;
  }
  T* operator->() const { return &**this; }
  bool operator==(const Handle& other) const { return m_Lifeline == other.m_Lifeline; }

 private:
  T* m_Object = nullptr;
  Lifeline m_Lifeline;
};

}  // namespace engine
