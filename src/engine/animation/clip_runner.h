#pragma once

#include <string_view>

#include "engine/animation/clip.h"

namespace engine {

// What clip players and state machines share: a place in one clip, which moves forward and fires
// each event that it passes exactly once.
class ClipRunner : public Component {
 public:
  // Goes on while the time scale is 0.
  bool realTime = false;

 protected:
  // Goes to the start of `clip`. Nothing is shown or fired yet.
  void Rewind(const Clip& clip);
  // Returns early when an event rewinds, interrupts, hides or destroys this runner.
  void Advance(float seconds);

  float FrameSeconds() const;
  const Clip& GetClip() const { return *m_Clip; }
  std::string_view ClipName() const;
  float Time() const { return static_cast<float>(m_Time); }
  // Since the rewind, counting every lap and the time spent on the last pose.
  float Elapsed() const { return static_cast<float>(m_LapStart + m_Time); }
  // Whether the last advance got to the clip's end or went past it.
  bool ReachedEnd() const { return m_ReachedEnd; }
  bool IsFinished() const { return m_ReachedEnd && !m_Clip->m_Looping; }

 private:
  // Writes the pose of Time().
  virtual void ShowPose() = 0;
  // Asked after each event.
  virtual bool IsInterrupted() const = 0;

  const Clip* m_Clip = nullptr;
  double m_LapStart = 0, m_Time = 0;
  size_t m_NextCue = 0;
  unsigned m_Rewinds = 0;
  bool m_ReachedEnd = false;
};

}  // namespace engine
