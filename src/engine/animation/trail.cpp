#include "engine/animation/trail.h"

#include "engine/render/painter.h"
#include "engine/scene/node.h"
#include "engine/time/clock.h"

namespace engine {
namespace {

// Closer points would give the ribbon no steady direction.
constexpr float kPointSpacing = 0.03f;

}  // namespace

Trail::Trail(float width, float seconds, Color color)
    : Drawable(color), width(width), seconds(seconds) {}

float Trail::Freshness(const Point& point) const {
  return seconds > 0 ? 1 - static_cast<float>(Clock::Now() - point.time) / seconds : 0;
}

void Trail::OnAnimate() {
  // One faded point stays, so that the tail can slide along its segment instead of jumping.
  while (m_Points.size() > 1 && Freshness(m_Points[1]) <= 0) m_Points.erase(m_Points.begin());

  const Vec3 position = GetNode().DrawnPosition();
  if (m_Points.empty() || Distance(position, m_Points.back().position) >= kPointSpacing) {
    m_Points.push_back({position, Clock::Now()});
  } else if (m_Points.size() == 1) {
    m_Points.back().time = Clock::Now();
  }
}

void Trail::Draw(Painter& painter) {
  if (m_Points.size() < 2 || Freshness(m_Points[1]) <= 0) return;
  // Shared by all trails, so that drawing allocates nothing.
  static std::vector<Painter::RibbonPoint> ribbon;
  ribbon.clear();
  const auto add = [&](Vec3 position, float freshness) {
    ribbon.push_back({position, width * freshness, color.WithAlpha(color.a * freshness)});
  };

  for (const Point& point : m_Points) add(point.position, Clamp01(Freshness(point)));
  if (const float tail = Freshness(m_Points[0]); tail < 0) {
    const float faded = tail / (tail - Freshness(m_Points[1]));
    ribbon.front().position = Lerp(m_Points[0].position, m_Points[1].position, faded);
  }
  // A constraint may have moved the node since its last point was laid.
  const Vec3 head = painter.Transform().origin;
  if (Distance(head, m_Points.back().position) >= kPointSpacing) add(head, 1);

  painter.SetTransform({});
  painter.DrawRibbon(ribbon);
}

}  // namespace engine
