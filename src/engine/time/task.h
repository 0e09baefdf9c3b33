#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/object.h"
#include "engine/time/cancel.h"

namespace engine {

class Tween;
struct TaskState;

// Something a task can `co_await`; the functions at the end of this file make them. A wait whose
// token is cancelled never continues, and ends its task and whatever awaits that task.
class Wait {
 public:
  enum class Kind { Time, Frames, EndOfFrame, Condition, Tween, Task };
  enum class Outcome { Pending, Ready, Abandoned };
  using Poll = std::function<Outcome()>;

  Wait(Kind kind, double until, CancelToken token, Poll poll = {})
      : m_Kind(kind), m_Until(until), m_Token(std::move(token)), m_Poll(std::move(poll)) {}

  bool await_ready() const { return false; }
  template <class Promise>
  bool await_suspend(std::coroutine_handle<Promise> task) {
    return Suspend(task.promise().State());
  }
  void await_resume() const {}

 private:
  friend class TaskRunner;
  friend class TaskBase;
  friend struct TaskState;
  bool Suspend(TaskState& task);
  Outcome Check() const;

  Kind m_Kind;
  double m_Until;
  CancelToken m_Token;
  Poll m_Poll;
  std::weak_ptr<TaskState> m_Awaited;
};

// The part of Task and Routine that does not depend on their kind.
class TaskBase {
 public:
  bool IsRunning() const;
  // It ran to its end, and was neither cancelled nor stopped.
  bool IsComplete() const;
  // Ends it at its current or next wait.
  void Stop();

  Wait operator co_await() const;

  class Promise {
   public:
    struct Finish {
      TaskState& task;
      bool await_ready() const noexcept { return false; }
      void await_suspend(std::coroutine_handle<>) const noexcept;
      void await_resume() const noexcept {}
    };

    Promise(const Object& owner, Work work) : m_Owner(owner, work) {}
    TaskState& State() const { return *m_State; }
    std::suspend_never initial_suspend() const noexcept { return {}; }
    Finish final_suspend() const noexcept { return {*m_State}; }
    void return_void();
    void unhandled_exception();

   protected:
    void Launch(TaskBase& task, std::coroutine_handle<> frame);

    template <class First, class... Rest>
    static const Object& FirstObject(const First& first, const Rest&... rest) {
      if constexpr (std::is_base_of_v<Object, First>) {
        return first;
      } else {
        static_assert(sizeof...(Rest) > 0, "a task must be a member of an Object or take one");
        return FirstObject(rest...);
      }
    }

   private:
    Ownership m_Owner;
    TaskState* m_State = nullptr;
  };

 private:
  friend struct TaskState;
  std::weak_ptr<TaskState> m_State;
  std::shared_ptr<bool> m_Complete;
};

// A coroutine on the frame loop. Calling it runs it at once up to its first wait; the returned
// value may be awaited, kept or dropped. Its owner is the object that it is a member of, or else
// its first parameter that is a reference to an Object, and it ends silently with that owner.
// Take every other parameter by value: a reference would dangle after the first wait.
template <Work kWork>
class BasicTask : public TaskBase {
 public:
  struct promise_type : Promise {
    template <class... Args>
    promise_type(const Args&... args) : Promise(FirstObject(args...), kWork) {}

    BasicTask get_return_object() {
      BasicTask task;
      Launch(task, std::coroutine_handle<promise_type>::from_promise(*this));
      return task;
    }
  };
};

// Goes on while its owner's node is inactive.
using Task = BasicTask<Work::Task>;
// Ends when its owner's node is deactivated.
using Routine = BasicTask<Work::Routine>;

// In game time.
Wait Delay(float seconds, CancelToken token = {});
// Frames go on while the time scale is 0.
Wait Frames(int count, CancelToken token = {});
inline Wait NextFrame(CancelToken token = {}) { return Frames(1, std::move(token)); }
// Begun at a frame's end, it waits for the end of the next.
Wait EndOfFrame(CancelToken token = {});

// Tests the condition once a frame.
template <class Condition>
Wait Until(Condition condition, CancelToken token = {}) {
  // GCC 12 destroys a lambda twice when it is written inside a co_await expression.
  static_assert(std::is_trivially_destructible_v<Condition>, "capture pointers or references only");
  return Wait(Wait::Kind::Condition, 0, std::move(token),
              [condition] { return condition() ? Wait::Outcome::Ready : Wait::Outcome::Pending; });
}

// Continues in the frame in which the tween completes. The token also kills the tween, and a
// killed tween ends the task. It takes a named tween so that no callback of the tween is ever
// written inside the co_await expression.
Wait Completion(Tween& tween, CancelToken token = {});

}  // namespace engine
