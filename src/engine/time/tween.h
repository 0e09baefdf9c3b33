#pragma once

#include <functional>
#include <memory>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/time/cancel.h"
#include "engine/time/ease.h"

namespace engine {

enum class Loop {
  Restart,
  Yoyo,
  Incremental,  // each loop goes on from where the last one ended
};

inline constexpr int kForever = -1;

// A value moving over game time. It starts by itself, reads its start value after its delay, and
// ends silently with its owner. Tweens advance oldest first, so of two that move the same value
// the newer one shows. A Tween is only a reference: dropping it changes nothing, and everything
// may be called on a default or finished one. The ready-made kinds are in tweens.h.
class Tween {
 public:
  // Shows the eased progress, 0 at the start and 1 at the end.
  using Apply = std::function<void(float)>;
  // Runs once after the delay: reads the start value and returns what moves it.
  using Begin = std::function<Apply()>;

  Tween() {}
  static Tween Start(const Object& owner, float seconds, Begin begin);

  // The default ease is OutQuad.
  Tween WithEase(Ease ease) const;
  Tween WithEase(Curve curve) const;
  Tween WithDelay(float seconds) const;
  Tween WithLoops(int count, Loop loop = Loop::Restart) const;
  Tween OnUpdate(std::function<void()> callback) const;
  Tween OnComplete(std::function<void()> callback) const;
  // Kills the tween as soon as the token is cancelled.
  Tween KillOn(CancelToken token) const;

  bool IsRunning() const;
  bool IsComplete() const;
  // Stops it where it stands; its completion does not run.
  void Kill() const;

  struct State;

 private:
  friend class Sequence;
  std::shared_ptr<State> m_State;
};

// Tweens and callbacks on one timeline, itself a tween whose default ease is Linear. Fill it in
// the frame in which it is made, with tweens that are fresh and do not loop.
class Sequence : public Tween {
 public:
  explicit Sequence(const Object& owner);

  // Runs after everything so far.
  Sequence& Append(const Tween& tween);
  Sequence& AppendCallback(std::function<void()> callback);
  // Runs beside the tween appended last.
  Sequence& Join(const Tween& tween);
};

// Moves any value that can be scaled and added, from what `get` returns to `to`.
template <class T, class Get, class Set>
Tween TweenValue(const Object& owner, Get get, Set set, T to, float seconds) {
  return Tween::Start(owner, seconds, [get, set, to]() -> Tween::Apply {
    return [from = T(get()), set, to](float t) { set(Lerp(from, to, t)); };
  });
}

// The same for a variable that lives at least as long as the owner.
template <class T>
Tween TweenValue(const Object& owner, T& value, std::type_identity_t<T> to, float seconds) {
  return TweenValue(
      owner, [&value] { return value; }, [&value](const T& now) { value = now; }, to, seconds);
}

}  // namespace engine
