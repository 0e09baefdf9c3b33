/*
 * Answers queries about the running scene by handing PhysicsWorld::Find a callback. Find picks the
 * colliders by layer and bounds, and the callback makes the exact test and returns true to stop
 * there or false to go on. The settings go straight to the same world.
 */
#include "engine/physics/physics.h"

#include "engine/physics/physics_world.h"

namespace engine::Physics {
namespace {

Collider* FirstOverlap(const Shape& area, LayerMask layers) {
  return PhysicsWorld::Current().Find(
      area, layers, [&](const Collider& found) { return Overlaps(area, found.WorldShape()); });
}

}  // namespace

void SetGravity(float gravity) { PhysicsWorld::Current().SetGravity(gravity); }

void LetLayersMeet(std::string_view a, std::string_view b) {
  const int first = LayerId(a);
  PhysicsWorld::Current().LetLayersMeet(first, LayerId(b));
}

// Kept on the first one's side only: every flying enemy passes through each platform, and a
// platform that listed them all would search that growing list for each one that comes.
void IgnorePair(Collider& a, Collider& b, bool ignore) {
  PhysicsWorld::Ignore(a, b, ignore);
  // The pair may have been ignored with its colliders the other way round, so lifting that clears
  // both sides.
  if (!ignore) PhysicsWorld::Ignore(b, a, false);
}

Collider* OverlapBox(Vec2 center, Vec2 size, LayerMask layers) {
  return FirstOverlap(Shape::Box(center, size), layers);
}

Collider* OverlapCircle(Vec2 center, float radius, LayerMask layers) {
  return FirstOverlap(Shape::Circle(center, radius), layers);
}

std::vector<Collider*> OverlapCircleAll(Vec2 center, float radius, LayerMask layers) {
  const Shape area = Shape::Circle(center, radius);
  std::vector<Collider*> all;
  PhysicsWorld::Current().Find(area, layers, [&](Collider& found) {
    if (Overlaps(area, found.WorldShape())) all.push_back(&found);
    return false;
  });
  return all;
}

std::optional<RayHit> CastRay(Vec2 origin, Vec2 direction, float length, LayerMask layers) {
  const Vec2 way = direction.Normalized() * length;
  std::optional<RayHit> hit;
  float nearest = 0;
  // The box only encloses the ray, whichever way it points: a way of (-4, 2) gives an extent of
  // (2, 1).
  PhysicsWorld::Current().Find(Shape::Box(origin + way / 2, way), layers, [&](Collider& found) {
    const std::optional<float> share = FirstHit(found.WorldShape(), origin, origin + way);
    // Of two hits equally near, the first found stays.
    if (share && (!hit || *share < nearest)) {
      nearest = *share;
      hit = RayHit{&found, origin + way * nearest};
    }
    return false;
  });
  return hit;
}

}  // namespace engine::Physics
