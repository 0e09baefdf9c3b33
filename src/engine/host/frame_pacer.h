#pragma once

namespace engine {

// Keeps frames on a steady beat, whether or not the display holds them back too, and turns the
// uneven times at which they really begin into even frame times. All times are in seconds, on a
// clock that should only go forward; one that jumps back restarts the beat.
class FramePacer {
 public:
  // The first frame is due at `now`.
  FramePacer(int framesPerSecond, double now);

  double NextFrameDue() const { return m_Due; }
  // How long to wait from `now` for the next frame: never longer than one frame, so that a clock
  // that has jumped back cannot hold the loop, nor keep it from seeing a request to quit.
  double WaitFrom(double now) const;
  // Returns the time that the frame beginning at `now` should cover.
  float BeginFrame(double now);

 private:
  double m_Period;
  double m_Due;
  double m_LastBegin;
  double m_Average;
};

}  // namespace engine
