#pragma once

#include <vector>

#include "engine/physics/gapped_list.h"
#include "engine/scene/node.h"
#include "engine/time/tween.h"

namespace engine {

enum class BodyType {
  Kinematic,  // goes only where code puts it, and nothing pushes it
  Dynamic,
};

// Makes its node a physical body of mass 1 that never turns by itself. It carries the colliders
// of its node and of the nodes below. Setting the node's position places the body outright: it
// loses its fall speed and, if it is then inside something solid, comes out at the nearest free
// spot.
class Body : public Component {
 public:
  explicit Body(BodyType type = BodyType::Dynamic, float gravityScale = 1);

  Vec2 Velocity() const { return m_Velocity; }
  void SetVelocity(Vec2 velocity);
  // Clears the velocity; overlaps go on.
  void Halt() { SetVelocity({}); }
  void AddImpulse(Vec2 impulse) { SetVelocity(Velocity() + impulse); }

  float GravityScale() const { return m_GravityScale; }
  void SetGravityScale(float scale) { m_GravityScale = scale; }

  // A body that is not simulated neither moves by itself nor touches anything, and no query finds
  // its colliders. It keeps its velocity.
  bool IsSimulated() const { return m_Simulated; }
  void SetSimulated(bool simulated);

  // Moves the node by a world offset, stopping at and sliding along whatever the body's solid
  // colliders meet. The velocity is left alone.
  void MoveBy(Vec2 offset);
  // A tween of such moves, owned by the node. The body does not fall meanwhile, and is at rest
  // when the tween ends. An earlier such tween, and one whose body is not simulated, moves nothing
  // but still completes.
  Tween MoveTo(Vec2 position, float seconds);

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Collider;
  friend class PhysicsWorld;

  void Advance(float gravity);
  void Shift(Vec2 offset);

  BodyType m_Type;
  float m_GravityScale;
  bool m_Simulated = true;
  Vec2 m_Velocity;
  std::vector<Collider*> m_Colliders;  // the enabled ones

  // Where physics left the node; any other height means that it has been placed since.
  float m_KnownHeight = 0;
  bool m_VelocityIsFresh = false;  // set since the last step, so placing does not cancel it

  Tween m_Move;
  int m_MovesBegun = 0;
  size_t m_Place = kUnlisted;  // in the world's list
};

}  // namespace engine
