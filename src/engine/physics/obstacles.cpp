#include "engine/physics/obstacles.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

// Overlaps no deeper than this are rounding: the shapes only touch.
constexpr float kTouchDepth = 1e-4f;
// Feet this little below a one-way platform's top still count as above it.
constexpr float kPlatformTolerance = 0.05f;
// How far a body's middle may hang over a one-way platform's end. It is short, so that whatever
// is held up also finds the platform when it feels for the ground.
constexpr float kLongestOverhang = 0.3f;

// The share of its half size that a shape moves between two looks, too little to skip anything.
constexpr float kStrideShare = 0.9f;
constexpr float kMostStrides = 1024;
// Enough to settle in a corner.
constexpr int kMostPushes = 4;

Penetration Landing(const Shape& own, const Shape& platform, Vec2 from, Vec2 to) {
  const float height = own.GetBounds().min.y - platform.GetBounds().max.y;
  const float overhang = std::abs(own.center.x + to.x - platform.center.x) - platform.extent.x;
  const bool fromAbove = to.y < from.y && height + from.y >= -kPlatformTolerance;
  if (!fromAbove || overhang > std::min(own.extent.x, kLongestOverhang)) return {};
  return {{0, 1}, -(height + to.y)};
}

Penetration Blocking(const Shape& own, const Shape& solid) {
  return BoundsWithin(own, solid, -kTouchDepth) ? Penetrate(own, solid) : Penetration{};
}

}  // namespace

Penetration Obstacles::Deepest(Vec2 from, Vec2 to) const {
  Penetration deepest;
  for (const auto& [own, obstacle, oneWay] : m_Pairs) {
    const Penetration found =
        oneWay ? Landing(own, obstacle, from, to) : Blocking(own.Shifted(to), obstacle);
    if (found.depth > std::max(deepest.depth, kTouchDepth)) deepest = found;
  }
  return deepest;
}

bool Obstacles::IsFree(Vec2 offset) const { return Deepest(offset, offset).depth == 0; }

Vec2 Obstacles::WayOut() const {
  const Penetration deepest = Deepest({}, {});
  Vec2 best = deepest.normal * deepest.depth;
  if (IsFree(best)) return best;

  // That way leads into a neighbour, as in a corner: try the spots that line up with the sides.
  std::vector<float> xs{0}, ys{0};
  for (const auto& [own, obstacle, oneWay] : m_Pairs) {
    if (oneWay) continue;
    const Vec2 between = obstacle.center - own.center, clearance = obstacle.extent + own.extent;
    xs.insert(xs.end(), {between.x - clearance.x, between.x + clearance.x});
    ys.insert(ys.end(), {between.y + clearance.y, between.y - clearance.y});
  }
  float shortest = std::numeric_limits<float>::infinity();
  for (float x : xs) {
    for (float y : ys) {
      const Vec2 spot{x, y};
      if (spot.Length() >= shortest || !IsFree(spot)) continue;
      best = spot;
      shortest = spot.Length();
    }
  }
  return best;
}

float Obstacles::SafeStride() const {
  float halfSize = std::numeric_limits<float>::infinity();
  for (const Pair& pair : m_Pairs) {
    halfSize = std::min({halfSize, pair.own.extent.x, pair.own.extent.y});
  }
  return std::max(halfSize * kStrideShare, kTouchDepth);
}

Vec2 Obstacles::Slide(Vec2 way, Vec2& velocity) const {
  if (m_Pairs.empty()) return way;
  const float strides = std::fmin(std::ceil(way.Length() / SafeStride()), kMostStrides);
  Vec2 offset;
  for (int stride = 0; stride < static_cast<int>(strides); ++stride) {
    const Vec2 from = offset;
    offset += way / strides;
    for (int push = 0; push < kMostPushes; ++push) {
      const auto [normal, depth] = Deepest(from, offset);
      if (depth == 0) break;
      offset += normal * depth;
      velocity -= normal * std::min(velocity.Dot(normal), 0.f);
    }
  }
  return offset;
}

}  // namespace engine
