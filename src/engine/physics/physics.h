#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/physics/collider.h"
#include "engine/scene/layers.h"

// The running scene's physics settings and queries. Queries see solids and triggers alike where
// their nodes are now, skip what is disabled, inactive or destroyed, and answer in an order that
// is the same in every run. A returned pointer is good until the frame's end.
namespace engine::Physics {

// The downward acceleration.
void SetGravity(float gravity);
// No two layers collide or report contacts until they are told to meet.
void LetLayersMeet(std::string_view a, std::string_view b);
// Lets one pair of colliders pass through each other, or stops that again.
void IgnorePair(Collider& a, Collider& b, bool ignore);

Collider* OverlapBox(Vec2 center, Vec2 size, LayerMask layers);
Collider* OverlapCircle(Vec2 center, float radius, LayerMask layers);
std::vector<Collider*> OverlapCircleAll(Vec2 center, float radius, LayerMask layers);

struct RayHit {
  Collider* collider;
  Vec2 point;
};
// The nearest hit. A ray that starts inside a collider hits it at once.
std::optional<RayHit> CastRay(Vec2 origin, Vec2 direction, float length, LayerMask layers);

}  // namespace engine::Physics
