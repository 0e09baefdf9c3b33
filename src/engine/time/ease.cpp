/*
 * Shapes progress for animation, either by a fixed formula chosen by name or by a curve through
 * keys. Both give exact end values outside their range.
 */
#include "engine/time/ease.h"

#include "engine/core/math.h"

namespace engine {
namespace {

// One fall and three ever smaller hops, each a piece of the same parabola.
float Bounce(float t) {
  // In this scale the hops meet at x = 1, 2 and 2.5, where both neighbours give 1, for example 0.5
  // * 0.5 + 0.75 at x = 1.
  const float x = t * 2.75f;
  const auto hop = [x](float middle, float height) { return (x - middle) * (x - middle) + height; };
  if (x < 1) return hop(0, 0);
  if (x < 2) return hop(1.5f, 0.75f);
  if (x < 2.5f) return hop(2.25f, 0.9375f);
  return hop(2.625f, 0.984375f);
}

}  // namespace

float Eased(Ease ease, float t) {
  if (t <= 0) return 0;
  // This is also what brings Hold to 1.
  if (t >= 1) return 1;
  constexpr float kOvershoot = 1.7f;
  const float left = 1 - t;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - left * left;
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * left * left;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1 - left * left * left;
    case Ease::InOutSine: return (1 - std::cos(kPi * t)) / 2;
    case Ease::OutCirc: return std::sqrt(1 - left * left);
    // Rises above 1 once `left` is under 1.7 / 2.7; at t = 0.5 it gives 1.0875.
    case Ease::OutBack: return 1 - left * left * ((kOvershoot + 1) * left - kOvershoot);
    case Ease::OutBounce: return Bounce(t);
    case Ease::Hold: return 0;
  }
  return t;
}

float Curve::At(float time) const {
  if (m_Keys.empty()) return Clamp01(time);
  if (time <= m_Keys.front().time) return m_Keys.front().value;
  for (size_t i = 1; i < m_Keys.size(); ++i) {
    const Key& from = m_Keys[i - 1];
    const Key& to = m_Keys[i];
    // A pair is used only when the time lies before its second key, so two keys at the same time
    // make a jump and not a division by zero.
    if (time >= to.time) continue;
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    const float left = 1 - t;
    // A cubic Hermite curve: a smoothstep between the values plus a slope term that vanishes at
    // both keys. Slopes are per unit of time, hence the factor `span`. Keys (0, 0) and (2, 2) with
    // slopes of 1 give 0.3125 + 0.1875 = 0.5 at time 0.5, a straight line.
    return Lerp(from.value, to.value, t * t * (3 - 2 * t)) +
           span * t * left * (from.slope * left - to.slope * t);
  }
  return m_Keys.back().value;
}

}  // namespace engine
