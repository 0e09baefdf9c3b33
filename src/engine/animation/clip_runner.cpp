/*
 * Moves a clip's playhead by one time step in pieces: to each cue in turn, showing its pose before
 * its event fires, then over the lap's end. Rewind must come before Advance, which dereferences
 * the clip.
 */
#include "engine/animation/clip_runner.h"

#include "engine/core/log.h"
#include "engine/time/clock.h"

namespace engine {

void ClipRunner::Rewind(const Clip& clip) {
  m_Clip = &clip;
  m_LapStart = m_Time = 0;
  m_NextCue = 0;
  m_ReachedEnd = false;
  ++m_Rewinds;
}

void ClipRunner::Advance(float seconds) {
  const Clip& clip = *m_Clip;
  // An event may rewind, even to the same clip, and only the count tells.
  const unsigned rewinds = m_Rewinds;
  double target = m_Time + seconds;
  m_ReachedEnd = false;
  while (true) {
    while (m_NextCue < clip.m_Cues.size() && Clock::Covers(target, clip.m_Cues[m_NextCue].time)) {
      const Clip::Cue& cue = clip.m_Cues[m_NextCue++];
      m_Time = cue.time;
      ShowPose();
      Guarded(cue.event);
      if (m_Rewinds != rewinds || !IsRunning() || IsInterrupted()) return;
    }
    if (!Clock::Covers(target, clip.m_Length)) break;
    m_ReachedEnd = true;
    // Length 1, time 0.9, step 0.3, not looping: adds 0.2, so Elapsed() gives 1.2.
    m_LapStart += clip.m_Looping ? clip.m_Length : target - clip.m_Length;
    if (!clip.m_Looping) {
      target = clip.m_Length;
      break;
    }
    target -= clip.m_Length;
    m_NextCue = 0;
  }
  m_Time = target;
  ShowPose();
}

float ClipRunner::FrameSeconds() const { return realTime ? Clock::RealDelta() : Clock::Delta(); }

std::string_view ClipRunner::ClipName() const {
  return m_Clip ? std::string_view(m_Clip->Name()) : std::string_view();
}

}  // namespace engine
