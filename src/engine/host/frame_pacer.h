#pragma once

namespace engine {

// Keeps frames on a steady beat, whether or not the display holds them back too, and turns the
// uneven times at which they really begin into even frame times. All times are in seconds.
class FramePacer {
 public:
  // The first frame is due at `now`.
  FramePacer(int framesPerSecond, double now);

  double NextFrameDue() const { return m_Due; }
  // Returns the time that the frame beginning at `now` should cover.
  float BeginFrame(double now);

 private:
  double m_Period;
  double m_Due;
  double m_LastBegin;
  double m_Average;
};

}  // namespace engine
