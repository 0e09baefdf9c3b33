/*
 * Runs callbacks after a span measured on either the game clock or the real one. Both factories
 * put the clock function and its present reading into one state, which Start hands to the current
 * scene's TimerRunner, while the returned Timer keeps only a weak reference. Each pass compares
 * the clock with the start, so no error builds up from adding frame times.
 */
#include "engine/time/timer.h"

#include "engine/core/log.h"
#include "engine/time/clock.h"
#include "engine/time/runners.h"

namespace engine {

struct Timer::State {
  Ownership owner;
  double (*now)();
  double start;
  float duration;
  Done done;
  Update update;
  bool ended = false;

  bool IsRunning() const { return !ended && owner.Holds(); }
};

Timer Timer::After(const Object& owner, float seconds, Done done, Update update) {
  return Start({{owner, Work::Timer},
                Clock::Now,
                Clock::Now(),
                seconds,
                std::move(done),
                std::move(update)});
}

Timer Timer::AfterRealTime(const Object& owner, float seconds, Done done, Update update) {
  return Start({{owner, Work::Timer},
                Clock::RealNow,
                Clock::RealNow(),
                seconds,
                std::move(done),
                std::move(update)});
}

Timer Timer::Start(State state) {
  auto shared = std::make_shared<State>(std::move(state));
  Timer timer;
  timer.m_State = shared;
  Scene::Current().GetService<TimerRunner>().Add(std::move(shared));
  return timer;
}

bool Timer::IsRunning() const {
  const auto state = m_State.lock();
  return state && state->IsRunning();
}

void Timer::Cancel() {
  if (const auto state = m_State.lock()) state->ended = true;
}

void TimerRunner::Run() {
  RunPass([](Timer::State& timer) {
    if (!timer.IsRunning()) return;
    const double elapsed = timer.now() - timer.start;
    const bool due = Clock::Covers(elapsed, timer.duration);
    if (timer.update) {
      Guarded([&] { timer.update(due ? timer.duration : static_cast<float>(elapsed)); });
    }
    // The update callback may have cancelled the timer, so it is checked again before it
    // completes.
    if (!due || !timer.IsRunning()) return;
    // Set first, so that the timer already reads as ended inside its own callback.
    timer.ended = true;
    if (timer.done) Guarded(timer.done);
  });
}

}  // namespace engine
