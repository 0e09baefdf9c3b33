#pragma once

#include "engine/scene/node.h"

namespace engine {

enum class ColliderKind {
  Solid,
  OneWay,   // a platform that holds only what came from above it
  Trigger,  // stops nothing and reports overlaps
};

// A shape on its node's layer that follows the node's position, rotation and scale. A solid one
// belongs to the nearest Body at or above its node, or else stands still in the world. Solids have
// no friction. When a trigger and any other collider overlap, and their layers meet, the running
// components on both colliders' nodes get OnContact; a trigger needs no Body for that.
class Collider : public Component {
 public:
  ~Collider() override;

  ColliderKind Kind() const;
  void SetKind(ColliderKind kind);
  // The shape's centre in the node's space.
  Vec2 Offset() const;
  void SetOffset(Vec2 offset);

 protected:
  Collider(ColliderKind kind, Vec2 offset);
};

class CircleCollider : public Collider {
 public:
  CircleCollider(ColliderKind kind, float radius, Vec2 offset = {});

  float Radius() const;
  // Overlaps that still hold go on. Cheap when nothing changes.
  void SetRadius(float radius);
};

class BoxCollider : public Collider {
 public:
  BoxCollider(ColliderKind kind, Vec2 size, Vec2 offset = {});

  Vec2 Size() const;
  void SetSize(Vec2 size);
};

}  // namespace engine
