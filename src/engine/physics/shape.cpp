/*
 * Translates shapes to Box2D and answers overlap, penetration and ray questions about them. The
 * Box2D shapes are built anew for each question, already in world space, so the transforms passed
 * along are the identity. Flat boxes must be sorted out before ToPolygon, which divides by the
 * lengths of the half sides.
 */
#include "engine/physics/shape.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_polygon_shape.h>

#include <algorithm>
#include <iterator>

namespace engine {
namespace {

constexpr float kTinyArea = 1e-8f;

// Shapes are handed to Box2D in world space.
b2Transform Identity() {
  // The default constructor leaves the members unset.
  b2Transform identity;
  identity.SetIdentity();
  return identity;
}

b2Vec2 ToBox2D(Vec2 v) { return {v.x, v.y}; }

// Negative for a mirrored box.
float Winding(const Shape& box) { return b2Cross(ToBox2D(box.halfX), ToBox2D(box.halfY)); }

// The size of the winding is a quarter of a box's area: a 2 by 2 box has the halves (1, 0) and (0,
// 1), and so a winding of 1.
bool IsFlat(const Shape& shape) { return !shape.isCircle && std::abs(Winding(shape)) < kTinyArea; }

b2CircleShape ToCircle(const Shape& shape) {
  b2CircleShape circle;
  circle.m_p = ToBox2D(shape.center);
  circle.m_radius = shape.radius;
  return circle;
}

// Filled by hand: the library's own setter adds a skin and asserts on very thin boxes.
b2PolygonShape ToPolygon(const Shape& shape) {
  const Vec2 x = shape.halfX;
  // Box2D wants the corners counter-clockwise, so a mirrored box gets one half side turned round,
  // which leaves its outline the same. Each normal belongs to the side from its own corner to the
  // next: with halves (1, 0) and (0, 1), the first side runs from (-1, -1) to (1, -1) and faces
  // (0, -1).
  const Vec2 y = Winding(shape) < 0 ? -shape.halfY : shape.halfY;
  const Vec2 down = Vec2(x.y, -x.x) / x.Length();
  const Vec2 right = Vec2(y.y, -y.x) / y.Length();
  const Vec2 corners[] = {-x - y, x - y, x + y, y - x};
  const Vec2 normals[] = {down, right, -down, -right};

  b2PolygonShape polygon;
  polygon.m_radius = 0;
  polygon.m_centroid = ToBox2D(shape.center);
  polygon.m_count = std::size(corners);
  for (int i = 0; i < polygon.m_count; ++i) {
    polygon.m_vertices[i] = ToBox2D(shape.center + corners[i]);
    polygon.m_normals[i] = ToBox2D(normals[i]);
  }
  return polygon;
}

// The normal points from `a` to `b`. Of a box and a circle, the box comes first.
b2Manifold Collide(const Shape& a, const Shape& b) {
  const b2Transform identity = Identity();
  b2Manifold manifold;
  if (a.isCircle) {
    const b2CircleShape first = ToCircle(a), second = ToCircle(b);
    b2CollideCircles(&manifold, &first, identity, &second, identity);
  } else if (b.isCircle) {
    const b2PolygonShape first = ToPolygon(a);
    const b2CircleShape second = ToCircle(b);
    b2CollidePolygonAndCircle(&manifold, &first, identity, &second, identity);
  } else {
    const b2PolygonShape first = ToPolygon(a), second = ToPolygon(b);
    b2CollidePolygons(&manifold, &first, identity, &second, identity);
  }
  return manifold;
}

std::optional<float> CastAt(const b2Shape& shape, Vec2 from, Vec2 to) {
  // A Box2D ray that starts inside a shape reports no hit, so the start is tested first.
  if (shape.TestPoint(Identity(), ToBox2D(from))) return 0.f;
  b2RayCastOutput hit;
  if (!shape.RayCast(&hit, {ToBox2D(from), ToBox2D(to), 1}, Identity(), 0)) return std::nullopt;
  return hit.fraction;
}

Shape Parallelogram(Vec2 center, Vec2 halfX, Vec2 halfY) {
  // Halves of (3, 1) and (-1, 2) reach 4 to the side and 3 up.
  const Vec2 extent{std::abs(halfX.x) + std::abs(halfY.x), std::abs(halfX.y) + std::abs(halfY.y)};
  return {.center = center, .extent = extent, .halfX = halfX, .halfY = halfY};
}

}  // namespace

Shape Shape::Circle(Vec2 center, float radius) {
  return {.center = center, .extent = {radius, radius}, .isCircle = true, .radius = radius};
}

Shape Shape::Box(Vec2 center, Vec2 size) {
  return Parallelogram(center, {size.x / 2, 0}, {0, size.y / 2});
}

Shape Shape::Transformed(const Affine& pose) const {
  const Vec2 place = pose.Point(Vec3(center)).XY();
  if (isCircle) {
    // A circle stays a circle under uneven scale, and the longer axis sets its size: axes of
    // length 2 and 3 turn a radius of 1 into 3.
    return Circle(place, radius * std::sqrt(std::max(pose.x.Dot(pose.x), pose.y.Dot(pose.y))));
  }
  return Parallelogram(place, pose.Direction(Vec3(halfX)).XY(), pose.Direction(Vec3(halfY)).XY());
}

bool Overlaps(const Shape& a, const Shape& b) {
  if (!BoundsWithin(a, b) || IsFlat(a) || IsFlat(b)) return false;
  if (b.isCircle) return Collide(a, b).pointCount > 0;
  if (a.isCircle) return Collide(b, a).pointCount > 0;
  // Boxes that cross deeply can have no contact points, so they get the exact test.
  const b2PolygonShape first = ToPolygon(a), second = ToPolygon(b);
  return b2TestOverlap(&first, 0, &second, 0, Identity(), Identity());
}

Penetration Penetrate(const Shape& shape, const Shape& obstacle) {
  if (IsFlat(shape) || IsFlat(obstacle)) return {};
  // Collide wants the box first, so the question is turned round, and the normal with it. The
  // turned call has a circle as its shape and so does not turn again.
  if (obstacle.isCircle && !shape.isCircle) {
    const Penetration reverse = Penetrate(obstacle, shape);
    return {-reverse.normal, reverse.depth};
  }
  const b2Manifold manifold = Collide(obstacle, shape);
  if (manifold.pointCount == 0) return {};
  b2WorldManifold contact;
  contact.Initialize(&manifold, Identity(), obstacle.radius, Identity(), shape.radius);
  // Separations are negative where shapes overlap, so the smallest marks the deepest point: -0.2
  // and -0.05 give a depth of 0.2.
  return {{contact.normal.x, contact.normal.y},
          -*std::min_element(contact.separations, contact.separations + manifold.pointCount)};
}

std::optional<float> FirstHit(const Shape& shape, Vec2 from, Vec2 to) {
  if (IsFlat(shape)) return std::nullopt;
  return shape.isCircle ? CastAt(ToCircle(shape), from, to) : CastAt(ToPolygon(shape), from, to);
}

}  // namespace engine
