/*
 * Stores a node's pose relative to its parent and works out the world transform when it is next
 * read. The setters mark the subtree stale, and WorldTransform refreshes from the parent down.
 * Moves made in a physics step also record where they began, and the Drawn methods use that to
 * blend between the last two poses.
 */
#include "engine/scene/node.h"
#include "engine/time/clock.h"

namespace engine {
namespace {

// A turn of more than about 50 degrees in one step is a change of facing, not a motion.
constexpr float kSmoothableTurn = 0.9f;

}  // namespace

void Node::RefreshWorld() const {
  const Affine local = Affine::From(m_Position, m_Rotation, m_Scale);
  // The root stays at the origin, so a top-level node's local transform is already its world
  // transform.
  m_World = m_Parent && m_Parent->m_Parent ? m_Parent->WorldTransform() * local : local;
  m_WorldStale = false;
}

void Node::MarkWorldStale() {
  // Refreshing a node refreshes its parent first, so below the root nothing fresh sits under a
  // stale node and the walk can stop here.
  if (m_WorldStale) return;
  m_WorldStale = true;
  for (const auto& child : m_Children) child->MarkWorldStale();
}

// Returns whether a move made now is part of a physics step, noting the pose that it starts from.
bool Node::BeginSmoothedMove() {
  if (!Clock::InPhysicsStep() || m_Building) return false;
  if (m_MovedInStep != Clock::PhysicsSteps()) {
    m_MovedInStep = Clock::PhysicsSteps();
    m_StepShift = {};
    m_RotationBeforeStep = m_Rotation;
  }
  return true;
}

void Node::SetLocalPosition(Vec3 position) {
  // Several moves in one step add up: from 0 to 1 and then to 3 gives a shift of 3, drawn at 0.75
  // when progress is 0.25. A move outside a step clears the shift.
  m_StepShift = BeginSmoothedMove() ? m_StepShift + (position - m_Position) : Vec3{};
  m_Position = position;
  MarkWorldStale();
}

void Node::SetLocalRotation(const Quat& rotation) {
  // The absolute value is needed because a quaternion and its negative are the same rotation.
  // Overwriting the earlier rotation leaves nothing to blend.
  if (!BeginSmoothedMove() || std::abs(rotation.Dot(m_RotationBeforeStep)) < kSmoothableTurn) {
    m_RotationBeforeStep = rotation;
  }
  m_Rotation = rotation;
  MarkWorldStale();
}

void Node::SetLocalScale(Vec3 scale) {
  m_Scale = scale;
  MarkWorldStale();
}

Quat Node::Rotation() const { return m_Parent ? m_Parent->Rotation() * m_Rotation : m_Rotation; }

void Node::SetPosition(Vec3 position) {
  const bool nested = m_Parent && m_Parent->m_Parent;
  SetLocalPosition(nested ? m_Parent->WorldTransform().InversePoint(position) : position);
}

void Node::SetRotation(const Quat& rotation) {
  SetLocalRotation((m_Parent ? m_Parent->Rotation().Inverse() * rotation : rotation).Normalized());
}

void Node::Place(Vec3 position) {
  SetPosition(position);
  // Inside a physics step SetPosition has just added to the shift, which would draw the jump as a
  // glide.
  m_StepShift = {};
}

void Node::Translate(Vec3 offset) {
  const Vec3 shift = m_StepShift;
  SetPosition(Position() + offset);
  // Outside a step SetPosition has cleared the shift, so it is put back. Inside one the offset
  // belongs to the step's motion and stays in it.
  if (!Clock::InPhysicsStep()) m_StepShift = shift;
}

Affine Node::DrawnLocalTransform(float progress) const {
  // A node that did not move in the latest step has a shift left over from an older one, which
  // must not be applied.
  if (m_MovedInStep != Clock::PhysicsSteps()) return Affine::From(m_Position, m_Rotation, m_Scale);
  const bool turned = m_RotationBeforeStep != m_Rotation;
  return Affine::From(m_Position - m_StepShift * (1 - progress),
                      turned ? Blend(m_RotationBeforeStep, m_Rotation, progress) : m_Rotation,
                      m_Scale);
}

Affine Node::DrawnWorldTransform(float progress) const {
  const Affine local = DrawnLocalTransform(progress);
  return m_Parent && m_Parent->m_Parent ? m_Parent->DrawnWorldTransform(progress) * local : local;
}

Vec3 Node::DrawnPosition() const { return DrawnWorldTransform(Clock::PhysicsProgress()).origin; }

}  // namespace engine
