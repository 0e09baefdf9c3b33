/*
 * Works out where tweens and timelines stand from the time since they were made, not by adding up
 * steps. The runner seeks top-level tweens; Seek turns the time into a lap and an eased progress,
 * and Show passes that to the tween's function or, in a sequence, seeks the members. Callbacks can
 * kill a tween midway, so it is tested again between these stages.
 */
#include "engine/time/tween.h"

#include <algorithm>
#include <optional>

#include "engine/core/log.h"
#include "engine/time/clock.h"
#include "engine/time/runners.h"

namespace engine {

struct Tween::State : std::enable_shared_from_this<State> {
  struct Member {
    std::shared_ptr<State> tween;
    float start;
  };

  State(Ownership owner, float seconds) : owner(std::move(owner)), duration(seconds) {}

  bool IsAlive() const {
    return !ended && owner.Holds() && std::ranges::none_of(tokens, &CancelToken::IsCancelled);
  }
  // For the runner, which leaves a sequence's members to their sequence.
  bool IsRunning() const { return !isMember && IsAlive(); }
  // A member that its sequence has left behind will never move again.
  bool WillGoOn() const {
    // Asks each sequence above in turn, so members of a killed sequence count as stopped though
    // their own `ended` is still false.
    const auto above = sequence.lock();
    return IsAlive() && (!isMember || (above && above->WillGoOn()));
  }

  // Shows the tween as it is `elapsed` seconds after it was made.
  void Seek(double elapsed) {
    if (!IsAlive() || !Clock::Covers(elapsed, delay)) return;
    elapsed = std::max(elapsed - delay, 0.0);
    // At 5 s, a 2 s tween with 3 loops has laps 2.5: lap 2, t 0.5. At 6 s it is done with laps 3,
    // and taking one off keeps lap 2 with t 1, the end of the last loop and not the start of a
    // fourth. Without a duration it is done at once, even with kForever.
    const bool done = duration <= 0 || (loops >= 0 && Clock::Covers(elapsed, duration * loops));
    const double laps = done ? std::max(loops, 1) : elapsed / duration;
    const int lap = static_cast<int>(laps) - (done ? 1 : 0);
    float t = static_cast<float>(laps - lap);
    if (loop == Loop::Yoyo && lap % 2 == 1) t = 1 - t;
    t = curve ? curve->At(t) : Eased(ease, t);
    // Added after easing: lap 2 at an eased 0.5 shows 2.5.
    if (loop == Loop::Incremental) t += static_cast<float>(lap);

    Show(t, lap);
    if (onUpdate && IsAlive()) onUpdate();
    if (!done || !IsAlive()) return;
    ended = complete = true;
    if (onComplete) onComplete();
  }

  void Show(float t, int lap) {
    // Taking `begin` out makes it run once, so later loops reuse the first start value.
    if (begin) apply = std::exchange(begin, nullptr)();
    if (apply) return apply(t);
    if (std::exchange(shownLap, lap) != lap) {
      // A new lap first plays the members to their end, so that the last stretch and its callbacks
      // are not lost. Then completed members are revived, while those killed midway stay ended.
      SeekMembers(duration);
      for (const Member& member : members) member.tween->ended &= !member.tween->complete;
    }
    SeekMembers(t * duration);
  }

  void SeekMembers(float time) {
    for (size_t i = 0; i < members.size() && IsAlive(); ++i) {
      members[i].tween->Seek(time - members[i].start);
    }
  }

  void Adopt(const std::shared_ptr<State>& tween, float start) {
    tween->isMember = true;
    tween->sequence = weak_from_this();
    members.push_back({tween, start});
    // Fixed at this moment: a member at 1 s with a delay of 0.5 and a duration of 2 stretches the
    // sequence to at least 3.5.
    duration = std::max(duration, start + tween->delay + tween->duration);
  }

  Ownership owner;
  double madeAt = Clock::Now();
  float duration;
  float delay = 0;
  Ease ease = Ease::OutQuad;
  std::optional<Curve> curve;
  int loops = 1;
  Loop loop = Loop::Restart;
  std::vector<CancelToken> tokens;
  Begin begin;
  Apply apply;
  std::function<void()> onUpdate, onComplete;
  bool ended = false, complete = false, isMember = false;
  std::weak_ptr<State> sequence;

  // Only a sequence has members.
  std::vector<Member> members;
  float lastAppendAt = 0;
  int shownLap = 0;
};

Tween Tween::Start(const Object& owner, float seconds, Begin begin) {
  Tween tween;
  tween.m_State = std::make_shared<State>(Ownership(owner, Work::Tween), seconds);
  tween.m_State->begin = std::move(begin);
  Scene::Current().GetService<TweenRunner>().Add(tween.m_State);
  return tween;
}

Tween Tween::WithEase(Ease ease) const {
  if (m_State) m_State->ease = ease;
  return *this;
}

Tween Tween::WithEase(Curve curve) const {
  if (m_State) m_State->curve = std::move(curve);
  return *this;
}

Tween Tween::WithDelay(float seconds) const {
  if (m_State) m_State->delay = seconds;
  return *this;
}

Tween Tween::WithLoops(int count, Loop loop) const {
  if (m_State) m_State->loops = count, m_State->loop = loop;
  return *this;
}

Tween Tween::OnUpdate(std::function<void()> callback) const {
  if (m_State) m_State->onUpdate = std::move(callback);
  return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
  if (m_State) m_State->onComplete = std::move(callback);
  return *this;
}

Tween Tween::KillOn(CancelToken token) const {
  if (m_State) m_State->tokens.push_back(std::move(token));
  return *this;
}

bool Tween::IsRunning() const { return m_State && m_State->WillGoOn(); }
bool Tween::IsComplete() const { return m_State && m_State->complete; }

void Tween::Kill() const {
  if (m_State) m_State->ended = true;
}

Sequence::Sequence(const Object& owner) : Tween(Start(owner, 0, nullptr).WithEase(Ease::Linear)) {}

Sequence& Sequence::Append(const Tween& tween) {
  m_State->lastAppendAt = m_State->duration;
  return Join(tween);
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  // It has no length and is not given to the runner: it completes when the sequence reaches its
  // place. `lastAppendAt` stays, so a later Join still goes beside the last tween.
  auto moment = std::make_shared<State>(m_State->owner, 0);
  moment->onComplete = std::move(callback);
  m_State->Adopt(moment, m_State->duration);
  return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
  if (tween.m_State) m_State->Adopt(tween.m_State, m_State->lastAppendAt);
  return *this;
}

void TweenRunner::Run() {
  // The pass runs while time stands still too, since it also drops the tweens that were killed.
  RunPass([](Tween::State& tween) {
    if (tween.isMember || Clock::Delta() == 0) return;
    if (!Guarded([&] { tween.Seek(Clock::Now() - tween.madeAt); })) tween.ended = true;
  });
}

}  // namespace engine
