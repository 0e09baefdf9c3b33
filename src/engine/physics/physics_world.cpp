/*
 * Keeps the colliders in lists by layer, moves bodies past the solid ones and runs the physics
 * step. A slide gathers the solids within reach into m_Obstacles, which each gathering refills,
 * and has the offset worked out there. The step first closes the gaps in the lists, then advances
 * the bodies, and looks for contacts last, so that these match where the bodies ended up.
 */
#include "engine/physics/physics_world.h"

#include <limits>

namespace engine {
namespace {

// Looking a little further than a move goes also finds a platform that the feet have just passed.
constexpr float kSpareReach = 0.1f;

}  // namespace

void PhysicsWorld::LetLayersMeet(int a, int b) {
  m_Layers[a].meets |= LayerMask{1} << b;
  m_Layers[b].meets |= LayerMask{1} << a;
}

void PhysicsWorld::Ignore(Collider& collider, Collider& other, bool ignore) {
  // Dead handles go too, and so does an entry for the same collider, so that ignoring it twice
  // lists it once.
  std::erase_if(collider.m_Ignored,
                [&](const Handle<Collider>& known) { return !known || known.Get() == &other; });
  if (ignore) collider.m_Ignored.emplace_back(other);
}

void PhysicsWorld::Add(Collider& collider) {
  collider.m_Serial = ++m_LastSerial;
  // Kept so that Remove finds the right lists even if the node's layer has changed since.
  collider.m_Layer = collider.GetNode().Layer();
  ColliderLayer& layer = m_Layers[collider.m_Layer];
  layer.colliders.Add(collider);
  if (collider.Kind() != ColliderKind::Trigger) layer.solids.Add(collider);
}

void PhysicsWorld::Remove(Collider& collider) {
  collider.m_Serial = 0;
  ColliderLayer& layer = m_Layers[collider.m_Layer];
  layer.colliders.Remove(collider);
  if (layer.solids.Holds(collider)) layer.solids.Remove(collider);
}

void PhysicsWorld::RefreshKind(Collider& collider) {
  auto& solids = m_Layers[collider.m_Layer].solids;
  if (solids.Holds(collider)) solids.Remove(collider);
  if (collider.Kind() != ColliderKind::Trigger) solids.Add(collider);
}

void PhysicsWorld::GatherObstacles(const Body& body, Vec2 offset, float reach) {
  m_Obstacles.Clear();
  for (const Collider* own : body.m_Colliders) {
    if (own->Kind() != ColliderKind::Solid || !own->m_Serial || !own->IsRunning()) continue;
    const Shape shape = own->WorldShape().Shifted(offset);
    // Each round clears the lowest set bit: 0b0110 gives layer 1, and then 0b0100 gives layer 2.
    for (LayerMask layers = m_Layers[own->m_Layer].meets; layers != 0; layers &= layers - 1) {
      for (const Collider* other : m_Layers[std::countr_zero(layers)].solids.Items()) {
        if (!other) continue;
        const Shape& obstacle = other->WorldShape();
        if (BoundsWithin(shape, obstacle, reach) && other->IsRunning() && own->MayMeet(*other)) {
          m_Obstacles.Add(shape, obstacle, other->Kind() == ColliderKind::OneWay);
        }
      }
    }
  }
}

Vec2 PhysicsWorld::Slide(const Body& body, Vec2 way, Vec2& velocity) {
  const float reach = way.Length() + kSpareReach;
  Vec2 wayOut;
  GatherObstacles(body, {}, reach);
  if (!m_Obstacles.IsFree({})) {
    // The way out may lead far off, so every solid that the body may meet counts here, however
    // distant. The slide then starts from that spot and needs the neighbours there, hence the
    // third gathering with the shapes shifted by wayOut.
    GatherObstacles(body, {}, std::numeric_limits<float>::infinity());
    wayOut = m_Obstacles.WayOut();
    GatherObstacles(body, wayOut, reach);
  }
  return wayOut + m_Obstacles.Slide(way, velocity);
}

void PhysicsWorld::OnPhysicsSolve() {
  m_Bodies.Close();
  for (ColliderLayer& layer : m_Layers) {
    layer.colliders.Close();
    layer.solids.Close();
  }
  // Only the bodies that were there at the start.
  for (size_t i = 0, count = m_Bodies.Items().size(); i < count; ++i) {
    // Read anew each time, since a body removed meanwhile leaves a null.
    if (Body* body = m_Bodies.Items()[i]) body->Advance(m_Gravity);
  }
  m_Contacts.Step(m_Layers);
}

}  // namespace engine
