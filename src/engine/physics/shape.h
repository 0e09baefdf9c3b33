#pragma once

#include <optional>

#include "engine/core/math.h"

namespace engine {

// A circle or a box, which a node's transform may have turned, mirrored or skewed. A box that has
// been scaled to nothing touches nothing.
struct Shape {
  static Shape Circle(Vec2 center, float radius);
  static Shape Box(Vec2 center, Vec2 size);

  Shape Transformed(const Affine& pose) const;
  Shape Shifted(Vec2 offset) const {
    Shape shifted = *this;
    shifted.center += offset;
    return shifted;
  }
  Bounds GetBounds() const { return {center - extent, center + extent}; }

  Vec2 center;
  Vec2 extent;  // half the size of the bounds
  bool isCircle = false;
  float radius = 0;
  Vec2 halfX, halfY;  // from a box's centre to the middles of two neighbouring sides
};

// Whether the shapes' bounds are no further apart than `gap`, which may be negative.
inline bool BoundsWithin(const Shape& a, const Shape& b, float gap = 0) {
  return std::abs(a.center.y - b.center.y) <= a.extent.y + b.extent.y + gap &&
         std::abs(a.center.x - b.center.x) <= a.extent.x + b.extent.x + gap;
}

bool Overlaps(const Shape& a, const Shape& b);

// The shortest way out of an obstacle. The depth is 0 for a shape that is clear of it.
struct Penetration {
  Vec2 normal;
  float depth = 0;
};
Penetration Penetrate(const Shape& shape, const Shape& obstacle);

// How far along the line the shape is first met, from 0 (also when it starts inside) to 1.
std::optional<float> FirstHit(const Shape& shape, Vec2 from, Vec2 to);

}  // namespace engine
