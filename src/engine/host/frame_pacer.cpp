#include "engine/host/frame_pacer.h"

#include <algorithm>

namespace engine {
namespace {

// The newest frame's share in the average frame time.
constexpr double kSmoothing = 0.1;
// A frame this many times longer than usual is a stall. Averaging it in would speed up the frames
// that follow.
constexpr double kStall = 3;

}  // namespace

FramePacer::FramePacer(int framesPerSecond, double now)
    : m_Period(1.0 / std::max(framesPerSecond, 1)),
      m_Due(now),
      m_LastBegin(now - m_Period),
      m_Average(m_Period) {}

double FramePacer::WaitFrom(double now) const { return std::clamp(m_Due - now, 0.0, m_Period); }

float FramePacer::BeginFrame(double now) {
  // A clock that went back tells nothing of how long the frame took: start the beat afresh.
  if (now < m_LastBegin) {
    m_Due = now;
    m_LastBegin = now - m_Period;
  }
  // Counting from the beat makes up for waking late, but missed beats are not run after.
  m_Due = std::max(m_Due + m_Period, now);
  const double measured = now - m_LastBegin;
  m_LastBegin = now;
  if (measured > kStall * m_Average) return static_cast<float>(measured);
  m_Average += (measured - m_Average) * kSmoothing;
  return static_cast<float>(m_Average);
}

}  // namespace engine
