#pragma once

#include <functional>
#include <memory>

#include "engine/core/object.h"

namespace engine {

// A callback that runs once after a while, unless cancelled or its owner goes first. Dropping
// the Timer does not cancel it, and a default Timer can be cancelled harmlessly.
class Timer {
 public:
  using Done = std::function<void()>;
  // Runs every frame with the seconds elapsed, the last time with the whole duration.
  using Update = std::function<void(float)>;

  static Timer After(const Object& owner, float seconds, Done done, Update update = {});
  static Timer AfterRealTime(const Object& owner, float seconds, Done done, Update update = {});

  bool IsRunning() const;
  // May be called from the timer's own callbacks.
  void Cancel();

  struct State;

 private:
  static Timer Start(State state);

  std::weak_ptr<State> m_State;
};

}  // namespace engine
