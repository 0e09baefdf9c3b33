#pragma once

#include "engine/scene/node.h"
#include "engine/time/tween.h"

namespace engine {

enum class BodyType {
  Static,
  Kinematic,  // goes only where code puts it, and nothing pushes it
  Dynamic,
};

// Makes its node a physical body of mass 1 that never turns by itself. It carries the colliders
// of its node and of the nodes below. Setting the node's position places the body outright.
class Body : public Component {
 public:
  explicit Body(BodyType type = BodyType::Dynamic, float gravityScale = 1);
  ~Body() override;

  Vec2 Velocity() const;
  void SetVelocity(Vec2 velocity);
  // Clears the velocity; overlaps go on.
  void Halt() { SetVelocity({}); }
  void AddImpulse(Vec2 impulse) { SetVelocity(Velocity() + impulse); }

  float GravityScale() const;
  void SetGravityScale(float scale);

  // A body that is not simulated neither moves by itself nor touches anything, and no query finds
  // its colliders. It keeps its velocity.
  bool IsSimulated() const;
  void SetSimulated(bool simulated);

  // Moves the node by a world offset, stopping at and sliding along whatever the body's solid
  // colliders meet. The velocity is left alone.
  void MoveBy(Vec2 offset);
  // A tween of such moves, owned by the node. The body does not fall meanwhile, and is at rest
  // when the tween ends.
  Tween MoveTo(Vec2 position, float seconds);
};

}  // namespace engine
