#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/gapped_list.h"
#include "engine/physics/shape.h"
#include "engine/scene/node.h"

namespace engine {

class Body;

enum class ColliderKind {
  Solid,
  OneWay,   // a platform that holds only what came from above it
  Trigger,  // stops nothing and reports overlaps
};

// A shape on its node's layer that follows the node's position, rotation and scale. A solid one
// belongs to the nearest Body at or above its node, or else stands still in the world. Solids have
// no friction. When a trigger and any other collider overlap, and their layers meet, the running
// components on both colliders' nodes get OnContact; a trigger needs no Body for that. Colliders of
// one node or one Body never meet each other.
class Collider : public Component {
 public:
  ColliderKind Kind() const { return m_Kind; }
  void SetKind(ColliderKind kind);

  // The shape where the node is now.
  const Shape& WorldShape() const {
    const Affine& pose = GetNode().WorldTransform();
    if (m_Resized || pose.origin != m_Pose.origin || pose.x != m_Pose.x || pose.y != m_Pose.y) {
      RefreshShape();
    }
    return m_World;
  }

  void OnEnable() override;
  void OnDisable() override;

 protected:
  Collider(ColliderKind kind, const Shape& local) : m_Kind(kind), m_Local(local) {}

  const Shape& LocalShape() const { return m_Local; }
  void SetLocalShape(const Shape& local);

 private:
  friend class Body;
  friend class ContactTracker;
  friend class PhysicsWorld;
  friend struct ColliderLayer;

  void RefreshShape() const;
  void JoinBody(Body* body);
  void RefreshPresence();
  bool MayMeet(const Collider& other) const;

  ColliderKind m_Kind;
  Shape m_Local;
  mutable bool m_Resized = true;
  mutable Affine m_Pose;
  mutable Shape m_World;

  // New each time the collider enters the world, and 0 while it is out of it.
  uint32_t m_Serial = 0;
  int m_Layer = 0;
  size_t m_Place = kUnlisted, m_SolidPlace = kUnlisted;  // in the lists of its layer
  Handle<Body> m_Body;
  std::vector<Handle<Collider>> m_Ignored;
};

class CircleCollider : public Collider {
 public:
  CircleCollider(ColliderKind kind, float radius, Vec2 offset = {});

  float Radius() const { return LocalShape().radius; }
  // Overlaps that still hold go on. Cheap when nothing changes.
  void SetRadius(float radius);
};

class BoxCollider : public Collider {
 public:
  BoxCollider(ColliderKind kind, Vec2 size, Vec2 offset = {});

  Vec2 Size() const { return (LocalShape().halfX + LocalShape().halfY) * 2; }
};

}  // namespace engine
