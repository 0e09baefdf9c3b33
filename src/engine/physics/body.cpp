#include "engine/physics/body.h"

#include <utility>

#include "engine/physics/physics_world.h"
#include "engine/time/clock.h"

namespace engine {

Body::Body(BodyType type, float gravityScale) : m_Type(type), m_GravityScale(gravityScale) {}

void Body::OnCreate() {
  // A body added to a finished node takes over the colliders that are already there.
  for (Collider* collider : GetNode().GetAllBelow<Collider>()) {
    if (collider->IsRunning()) collider->JoinBody(collider->GetNode().TryGetAbove<Body>());
  }
}

void Body::OnEnable() {
  m_KnownHeight = GetNode().Position().y;
  PhysicsWorld::Current().Add(*this);
}

void Body::OnDisable() { PhysicsWorld::Current().Remove(*this); }

void Body::SetVelocity(Vec2 velocity) {
  m_Velocity = velocity;
  m_VelocityIsFresh = true;
}

void Body::SetSimulated(bool simulated) {
  m_Simulated = simulated;
  for (Collider* collider : m_Colliders) collider->RefreshPresence();
}

void Body::MoveBy(Vec2 offset) {
  Vec2 unaffected;
  Shift(PhysicsWorld::Current().Slide(*this, offset, unaffected));
}

Tween Body::MoveTo(Vec2 position, float seconds) {
  // Each frame adds only its own share of the way, so what a wall took is not made up in a leap.
  m_Move = Tween::Start(GetNode(), seconds, [this, position]() -> Tween::Apply {
    const Vec2 way = position - GetNode().Position().XY();
    return [this, way, move = ++m_MovesBegun, done = 0.f](float t) mutable {
      const float share = t - std::exchange(done, t);
      if (move != m_MovesBegun || !m_Simulated) return;
      Halt();
      MoveBy(way * share);
    };
  });
  return m_Move;
}

void Body::Advance(float gravity) {
  if (!m_Simulated || IsDestroyed()) return;
  const float height = GetNode().Position().y;
  const bool placed = std::exchange(m_KnownHeight, height) != height;
  const bool launched = std::exchange(m_VelocityIsFresh, false);
  if (m_Move.IsRunning()) return;

  if (m_Type == BodyType::Kinematic) return Shift(m_Velocity * Clock::kPhysicsStep);
  if (placed && !launched && m_Velocity.y <= 0) {
    m_Velocity.y = 0;
  } else {
    m_Velocity.y -= gravity * m_GravityScale * Clock::kPhysicsStep;
  }
  Shift(PhysicsWorld::Current().Slide(*this, m_Velocity * Clock::kPhysicsStep, m_Velocity));
}

void Body::Shift(Vec2 offset) {
  // What is left of a fully blocked move is rounding, which must not make a resting body creep.
  if (std::abs(offset.x) < kTinyLength) offset.x = 0;
  if (std::abs(offset.y) < kTinyLength) offset.y = 0;
  if (offset == Vec2{}) return;
  Node& node = GetNode();
  const bool placed = node.Position().y != m_KnownHeight;
  node.Translate(Vec3(offset));
  if (!placed) m_KnownHeight = node.Position().y;
}

}  // namespace engine
