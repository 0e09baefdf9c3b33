#pragma once

#include <memory>
#include <vector>

#include "engine/scene/scene.h"
#include "engine/time/task.h"
#include "engine/time/timer.h"
#include "engine/time/tween.h"

// The scene's lists of running timers, tasks and tweens. Private to the engine.
namespace engine {

template <class State>
class Runner : public Service {
 public:
  void Add(std::shared_ptr<State> state) { m_Running.push_back(std::move(state)); }
  size_t Count() const { return m_Running.size(); }

 protected:
  // Oldest first. What is added meanwhile has its first turn in the next pass.
  template <class Advance>
  void RunPass(Advance advance) {
    for (size_t i = 0, count = m_Running.size(); i < count; ++i) advance(*m_Running[i]);
    std::erase_if(m_Running, [](const auto& state) { return !state->IsRunning(); });
  }

 private:
  std::vector<std::shared_ptr<State>> m_Running;
};

class TimerRunner : public Runner<Timer::State> {
 public:
  void Run();
};

class TweenRunner : public Runner<Tween::State> {
 public:
  void Run();
};

class TaskRunner : public Runner<TaskState> {
 public:
  enum class Phase { Frame, AfterTweens, EndOfFrame };
  void Run(Phase phase);
  int64_t FrameEnds() const { return m_FrameEnds; }

 private:
  int64_t m_FrameEnds = 0;
};

}  // namespace engine
