/*
 * Keeps a collider listed in the physics world just while it runs and its body, if it has one, is
 * simulated. Enabling and disabling go through JoinBody, which updates the body's own list and
 * then lets RefreshPresence add or remove the collider.
 */
#include "engine/physics/collider.h"

#include <algorithm>

#include "engine/physics/body.h"
#include "engine/physics/physics_world.h"

namespace engine {

void Collider::SetKind(ColliderKind kind) {
  m_Kind = kind;
  if (m_Serial) PhysicsWorld::Current().RefreshKind(*this);
}

void Collider::SetLocalShape(const Shape& local) {
  m_Local = local;
  m_Resized = true;
}

void Collider::RefreshShape() const {
  m_Pose = GetNode().WorldTransform();
  m_World = m_Local.Transformed(m_Pose);
  m_Resized = false;
}

void Collider::OnEnable() { JoinBody(GetNode().TryGetAbove<Body>()); }
void Collider::OnDisable() { JoinBody(nullptr); }

void Collider::JoinBody(Body* body) {
  // Leaving comes first, so joining the same body again does not list the collider twice.
  if (m_Body) std::erase(m_Body->m_Colliders, this);
  m_Body = body;
  if (body) body->m_Colliders.push_back(this);
  RefreshPresence();
}

void Collider::RefreshPresence() {
  const bool present = IsRunning() && (!m_Body || m_Body->IsSimulated());
  // A serial of zero means not listed, which makes repeated calls harmless.
  if (present && !m_Serial) PhysicsWorld::Current().Add(*this);
  if (!present && m_Serial) PhysicsWorld::Current().Remove(*this);
}

bool Collider::MayMeet(const Collider& other) const {
  // Without the null check, two colliders that have no body would count as parts of the same one.
  if (&GetNode() == &other.GetNode() || (m_Body && m_Body == other.m_Body)) return false;
  // A pair that is let through is listed on one of its two sides.
  return std::ranges::find(m_Ignored, &other, &Handle<Collider>::Get) == m_Ignored.end() &&
         std::ranges::find(other.m_Ignored, this, &Handle<Collider>::Get) == other.m_Ignored.end();
}

CircleCollider::CircleCollider(ColliderKind kind, float radius, Vec2 offset)
    : Collider(kind, Shape::Circle(offset, radius)) {}

void CircleCollider::SetRadius(float radius) {
  SetLocalShape(Shape::Circle(LocalShape().center, radius));
}

BoxCollider::BoxCollider(ColliderKind kind, Vec2 size, Vec2 offset)
    : Collider(kind, Shape::Box(offset, size)) {}

}  // namespace engine
