/*
 * Runs coroutines as tasks that the scene resumes frame by frame. Launch puts the coroutine in a
 * TaskState held by the TaskRunner, while TaskBase keeps only a weak reference. An await stores a
 * Wait in that state, and the runner polls it in the phase that suits its kind until it is ready
 * or abandoned. A task that finishes polls its waiters directly instead of leaving them to the
 * next pass.
 */
#include "engine/time/task.h"

#include <optional>

#include "engine/core/log.h"
#include "engine/time/clock.h"
#include "engine/time/runners.h"

namespace engine {

// Owns a coroutine's frame. Only the runner frees it, between turns, so a task that stops itself
// or destroys its owner safely runs on to its next wait.
struct TaskState : std::enable_shared_from_this<TaskState> {
  TaskState(Ownership owner, std::coroutine_handle<> frame)
      : owner(std::move(owner)), frame(frame) {}
  ~TaskState() { frame.destroy(); }

  bool IsRunning() const {
    // Worked out on demand, so a lost owner or a cancelled token needs no notice to the task: the
    // runner drops the state at the end of its next pass.
    return !ended && owner.Holds() && !(wait && wait->m_Token.IsCancelled());
  }

  void Poll() {
    if (!wait || !IsRunning()) return;
    // Starts as Abandoned so that a check that throws inside Guarded ends the task.
    Wait::Outcome outcome = Wait::Outcome::Abandoned;
    Guarded([&] { outcome = wait->Check(); });
    if (outcome == Wait::Outcome::Abandoned) ended = true;
    if (outcome != Wait::Outcome::Ready) return;
    // Must come before the resume, since the coroutine may store its next wait while it runs.
    wait.reset();
    frame.resume();
  }

  Ownership owner;
  std::coroutine_handle<> frame;
  std::optional<Wait> wait;
  std::vector<std::weak_ptr<TaskState>> waiters;
  // Shared with the TaskBase, which can thus tell that the task completed after this state is
  // freed.
  std::shared_ptr<bool> complete = std::make_shared<bool>(false);
  bool ended = false;
};

namespace {

TaskRunner& Tasks() { return Scene::Current().GetService<TaskRunner>(); }

TaskRunner::Phase PhaseOf(Wait::Kind kind) {
  switch (kind) {
    case Wait::Kind::Tween: return TaskRunner::Phase::AfterTweens;
    case Wait::Kind::EndOfFrame: return TaskRunner::Phase::EndOfFrame;
    default: return TaskRunner::Phase::Frame;
  }
}

Wait::Outcome ReadyIf(bool ready) { return ready ? Wait::Outcome::Ready : Wait::Outcome::Pending; }

template <class Awaited>
Wait::Poll UntilComplete(const Awaited& awaited) {
  return [awaited] {
    // Completion is asked first, because a completed task or tween need not be running any more.
    // One that stopped without completing ends its waiter too.
    if (awaited.IsComplete()) return Wait::Outcome::Ready;
    return awaited.IsRunning() ? Wait::Outcome::Pending : Wait::Outcome::Abandoned;
  };
}

}  // namespace

Wait::Outcome Wait::Check() const {
  switch (m_Kind) {
    case Kind::Time: return ReadyIf(Clock::Covers(Clock::Now(), m_Until));
    case Kind::Frames: return ReadyIf(Clock::Frames() >= m_Until);
    case Kind::EndOfFrame: return ReadyIf(Tasks().FrameEnds() >= m_Until);
    default: return m_Poll();
  }
}

bool Wait::Suspend(TaskState& task) {
  const bool mayBeOver = m_Kind == Kind::Task || m_Kind == Kind::Tween;
  // Only tasks and tweens can let the caller go straight on; even a Delay of 0 waits for a poll. A
  // stopped or cancelled task is suspended too, so it runs no further.
  if (mayBeOver && task.IsRunning() && !m_Token.IsCancelled() && Check() == Outcome::Ready) {
    return false;
  }
  // Registered before the move below, which takes m_Awaited along with the rest.
  if (const auto awaited = m_Awaited.lock()) awaited->waiters.push_back(task.weak_from_this());
  task.wait = std::move(*this);
  return true;
}

bool TaskBase::IsRunning() const {
  const auto state = m_State.lock();
  return state && state->IsRunning();
}

bool TaskBase::IsComplete() const { return m_Complete && *m_Complete; }

void TaskBase::Stop() {
  // Only marks the task. Its frame may be the one running now, so freeing it is left to the
  // runner.
  if (const auto state = m_State.lock()) state->ended = true;
}

Wait TaskBase::operator co_await() const {
  Wait wait(Wait::Kind::Task, 0, {}, UntilComplete(*this));
  wait.m_Awaited = m_State;
  return wait;
}

void TaskBase::Promise::Launch(TaskBase& task, std::coroutine_handle<> frame) {
  auto state = std::make_shared<TaskState>(m_Owner, frame);
  // A plain pointer will do, since the promise lives in the frame that this state owns.
  m_State = state.get();
  task.m_State = state;
  task.m_Complete = state->complete;
  Tasks().Add(std::move(state));
}

// Reached only by a normal return. After an exception or Stop the flag stays false, and waiters
// are abandoned.
void TaskBase::Promise::return_void() { *m_State->complete = true; }

void TaskBase::Promise::unhandled_exception() {
  Guarded([] { throw; });
}

// Whoever awaits this task goes on in the same frame.
void TaskBase::Promise::Finish::await_suspend(std::coroutine_handle<>) const noexcept {
  // Set before the waiters are polled; otherwise a task that failed would still look pending to
  // them.
  task.ended = true;
  for (const auto& waiter : std::exchange(task.waiters, {})) {
    if (const auto state = waiter.lock()) state->Poll();
  }
}

void TaskRunner::Run(Phase phase) {
  // Counted before the pass. With the count at 7, EndOfFrame waits for 8 and is ready in this
  // pass; a task that resumes here and asks again waits for 9, in the next frame.
  if (phase == Phase::EndOfFrame) ++m_FrameEnds;
  RunPass([phase](TaskState& task) {
    if (task.wait && PhaseOf(task.wait->m_Kind) == phase) task.Poll();
  });
}

Wait Delay(float seconds, CancelToken token) {
  // Measured in game time, so the wait stretches with the time scale and stands still at a scale
  // of 0.
  return {Wait::Kind::Time, Clock::Now() + seconds, std::move(token)};
}

Wait Frames(int count, CancelToken token) {
  return {Wait::Kind::Frames, static_cast<double>(Clock::Frames() + count), std::move(token)};
}

Wait EndOfFrame(CancelToken token) {
  return {Wait::Kind::EndOfFrame, static_cast<double>(Tasks().FrameEnds() + 1), std::move(token)};
}

Wait Completion(Tween& tween, CancelToken token) {
  tween.KillOn(token);
  return {Wait::Kind::Tween, 0, std::move(token), UntilComplete(tween)};
}

}  // namespace engine
